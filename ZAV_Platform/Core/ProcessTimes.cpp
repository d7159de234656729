/*
 * Keeps a registry of simulated processes, each with a function that reports its processor-time
 * counters, and of which window belongs to which process. Foreign windows, and process ids not in
 * the registry, go to the foreign layer. A handle to such a process carries the system's handle in
 * `system`. A handle to a registered process carries 0 there and looks its process up again on
 * every read. Handles are heap objects that the caller owns until CloseHandle deletes them.
 */
#include "ZAV_Platform/Core/ProcessTimes.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "ZAV_Platform/Core/ForeignWindows.h"

namespace platform {

struct ProcessHandleObject {
  DWORD processId = 0;
  // This is desiredAccess as given; GetProcessTimes requires one of the query rights in it.
  DWORD access = 0;
  std::uintptr_t system = 0;  // another program's process, opened through the system
};

namespace {

// One mutex guards both maps and nextId. Sources are shared_ptr so a reader can copy one out and
// call it unlocked, even if UnregisterProcess drops it meanwhile.
struct Registry {
  std::mutex mutex;
  DWORD nextId = 1000;
  std::map<DWORD, std::shared_ptr<const ProcessTimesSource>> processes;
  std::map<HWND, DWORD> windows;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

FILETIME Split(std::uint64_t time) {
  // For example, 0x1'0000'0002 splits into low 2 and high 1.
  return FILETIME{static_cast<DWORD>(time & 0xFFFFFFFFu), static_cast<DWORD>(time >> 32)};
}

}  // namespace

DWORD GetWindowThreadProcessId(HWND window, DWORD* processId) {
  if (foreign::IsForeign(window)) {
    return foreign::GetWindowThreadProcessId(window, processId);
  }
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto found = registry.windows.find(window);
  // A window never attached, or detached since, yields process 0 and thread 0.
  const DWORD id = found != registry.windows.end() ? found->second : 0;
  if (processId != nullptr) {
    *processId = id;
  }
  // One thread per simulated process; its id is derived from the process's.
  return id == 0 ? 0 : id + 1;
}

// inheritHandle is ignored. The foreign layer is asked only for ids that are not registered, and
// its 0 means no such process, hence null.
HPROCESS OpenProcess(DWORD desiredAccess, BOOL /*inheritHandle*/, DWORD processId) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  if (registry.processes.count(processId) == 0) {
    const std::uintptr_t system = foreign::OpenProcess(processId);
    return system != 0 ? new ProcessHandleObject{processId, desiredAccess, system} : nullptr;
  }
  return new ProcessHandleObject{processId, desiredAccess};
}

BOOL GetProcessTimes(HPROCESS process, FILETIME* creationTime, FILETIME* exitTime, FILETIME* kernelTime,
                     FILETIME* userTime) {
  // Fails for a null handle, or one opened with neither query right.
  if (process == nullptr || (process->access & (PROCESS_QUERY_INFORMATION | PROCESS_QUERY_LIMITED_INFORMATION)) == 0) {
    return 0;
  }
  ProcessTimeCounters counters;
  if (process->system != 0) {
    if (!foreign::GetProcessTimes(process->system, &counters.kernel, &counters.user)) {
      return 0;
    }
  } else {
    // The source is copied under the lock and called after it is released, as the header promises.
    std::shared_ptr<const ProcessTimesSource> source;
    {
      Registry& registry = TheRegistry();
      std::lock_guard lock(registry.mutex);
      auto found = registry.processes.find(process->processId);
      if (found == registry.processes.end()) {
        return 0;
      }
      source = found->second;
    }
    counters = (*source)();
  }
  // Creation and exit times are always reported as zero.
  if (creationTime != nullptr) {
    *creationTime = FILETIME{};
  }
  if (exitTime != nullptr) {
    *exitTime = FILETIME{};
  }
  if (kernelTime != nullptr) {
    *kernelTime = Split(counters.kernel);
  }
  if (userTime != nullptr) {
    *userTime = Split(counters.user);
  }
  return 1;
}

BOOL CloseHandle(HPROCESS process) {
  if (process == nullptr) {
    return 0;
  }
  foreign::CloseProcess(process->system);
  // The handle object is freed here; the caller must not use it afterwards.
  delete process;
  return 1;
}

DWORD RegisterProcess(ProcessTimesSource source) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  const DWORD id = registry.nextId;
  // Ids go 1000, 1004, 1008 and onward, and none is handed out twice.
  registry.nextId += 4;
  registry.processes[id] = std::make_shared<const ProcessTimesSource>(std::move(source));
  return id;
}

void UnregisterProcess(DWORD processId) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.processes.erase(processId);
  // Erasing while iterating detaches every window of the process. Handles already open stay valid
  // objects, but their reads fail because the lookup misses.
  for (auto it = registry.windows.begin(); it != registry.windows.end();) {
    it = it->second == processId ? registry.windows.erase(it) : std::next(it);
  }
}

void AttachWindowToProcess(HWND window, DWORD processId) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  // Attaching again moves the window to the new process.
  registry.windows[window] = processId;
}

void DetachWindowFromProcess(HWND window) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.windows.erase(window);
}

}  // namespace platform

/*
 * Windows versions of the process, thread and time services: waits on an address, processor
 * affinity, debugger checks and local time, each a thin pass to the system call.
 */
#include "ZAV_Platform/Core/OperatingSystem.h"

#include "ZAV_Platform/Win32/WindowsApi.h"

namespace platform::os {

DWORD CurrentProcessId() { return ::GetCurrentProcessId(); }

// Blocks while word still holds value; it can also return without a wake, so callers recheck the
// word.
void WaitWhileEqual(std::atomic<std::uint32_t>& word, std::uint32_t value) {
  ::WaitOnAddress(&word, &value, sizeof value, INFINITE);
}

void WakeOne(std::atomic<std::uint32_t>* word) { ::WakeByAddressSingle(word); }

std::optional<int> CurrentProcessor() { return static_cast<int>(::GetCurrentProcessorNumber()); }

std::optional<ProcessorSet> ThreadProcessors() {
  // Windows reads a thread's mask only by setting one: set the process's and put the old one back.
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system) == 0) {
    return std::nullopt;
  }
  // SetThreadAffinityMask returns the thread's old mask, or 0 on failure, in which case the
  // thread's mask is unchanged.
  const DWORD_PTR previous = ::SetThreadAffinityMask(::GetCurrentThread(), process);
  if (previous == 0) {
    return std::nullopt;
  }
  ::SetThreadAffinityMask(::GetCurrentThread(), previous);
  return ProcessorSet(static_cast<unsigned long long>(previous));
}

bool SetThreadProcessors(const ProcessorSet& processors) {
  DWORD_PTR mask = 0;
  // Only the first pointer-width processors fit in a mask, so higher ones are dropped; an empty
  // mask returns false without touching the thread.
  for (std::size_t i = 0; i < sizeof(DWORD_PTR) * 8; ++i) {
    if (processors[i]) {
      mask |= DWORD_PTR{1} << i;
    }
  }
  return mask != 0 && ::SetThreadAffinityMask(::GetCurrentThread(), mask) != 0;
}

bool IsDebuggerPresent() { return ::IsDebuggerPresent() != 0; }

void BreakIntoDebugger() { ::DebugBreak(); }

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  localtime_s(&local, &time);
  return local;
}

std::string DumpFolder() { return "C:\\temp\\Ornavel\\"; }

}  // namespace platform::os

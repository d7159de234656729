#pragma once
// Another process's processor times, as the throttle thread reads them to see
// that the simulator has taken in a key: the window's process, a handle to it,
// its kernel and user times. A simulated process (the built-in simulator)
// registers a source of times and attaches its windows to itself.

#include <cstdint>
#include <functional>

#include "ZAV_Platform/Core/Types.h"

namespace platform {

using BOOL = int;

// 100-nanosecond units split into two 32-bit words.
struct FILETIME {
  DWORD dwLowDateTime = 0;
  DWORD dwHighDateTime = 0;
};

struct ProcessHandleObject;
using HPROCESS = ProcessHandleObject*;

inline constexpr DWORD PROCESS_QUERY_INFORMATION = 0x0400;
inline constexpr DWORD PROCESS_QUERY_LIMITED_INFORMATION = 0x1000;

// The id of the thread that owns the window (0 when the window belongs to no
// known process); *processId receives the process id, or 0.
DWORD GetWindowThreadProcessId(HWND window, DWORD* processId);
// Null when no such process runs.
HPROCESS OpenProcess(DWORD desiredAccess, BOOL inheritHandle, DWORD processId);
// FALSE when the handle is null, lacks query access or its process has ended.
BOOL GetProcessTimes(HPROCESS process, FILETIME* creationTime, FILETIME* exitTime, FILETIME* kernelTime,
                     FILETIME* userTime);
BOOL CloseHandle(HPROCESS process);

// The simulated process's side.
struct ProcessTimeCounters {
  std::uint64_t kernel = 0;  // 100 ns units
  std::uint64_t user = 0;
};
using ProcessTimesSource = std::function<ProcessTimeCounters()>;

// Returns the new process's id (never 0). The source is called on the
// reading thread, outside any lock of this registry.
DWORD RegisterProcess(ProcessTimesSource source);
// The process ends: its windows are detached and GetProcessTimes fails for it.
void UnregisterProcess(DWORD processId);
void AttachWindowToProcess(HWND window, DWORD processId);
void DetachWindowFromProcess(HWND window);

}  // namespace platform

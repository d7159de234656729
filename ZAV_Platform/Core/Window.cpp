/*
 * Window records live in the kernel's window map, each tied to its owner's thread identifier, and
 * every lookup takes the kernel lock. IsWindow, PostMessage and GetWindowThreadId hand foreign
 * handles to the foreign-window code before the map is consulted. DestroyWindow removes the record
 * with its timers and queued messages and then, with the lock released, runs the procedure.
 */
#include "ZAV_Platform/Core/Window.h"

#include <algorithm>
#include <vector>

#include "ZAV_Platform/Core/ForeignWindows.h"
#include "ZAV_Platform/Core/Kernel.h"

namespace platform {

using detail::Kernel;
using detail::ThreadRecord;

namespace {

const detail::WindowRecord* FindWindow(Kernel& kernel, HWND window) {
  const auto found = kernel.windows.find(window);
  return found != kernel.windows.end() ? &found->second : nullptr;
}

}  // namespace

HWND CreateWindow(WNDPROC windowProc, std::string_view windowName, DWORD style, HWND parent, DWORD threadId) {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  // Thread 0 means the caller; an unknown or ended thread gets no window, and the result is 0.
  const ThreadRecord* owner = threadId == 0 ? &kernel.Current() : kernel.Find(threadId);
  if (owner == nullptr || owner->ended) {
    return 0;
  }
  const HWND window = kernel.NewWindowHandle();
  detail::WindowRecord record;
  record.threadId = owner->id;
  if (windowProc) {
    // The procedure sits behind a shared pointer so DestroyWindow can still call it after the
    // record has been erased.
    record.proc = std::make_shared<const WNDPROC>(std::move(windowProc));
  }
  record.name = std::string(windowName);
  record.style = style;
  record.parent = parent;
  kernel.windows.emplace(window, std::move(record));
  return window;
}

bool DestroyWindow(HWND window) {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  const auto found = kernel.windows.find(window);
  if (found == kernel.windows.end()) {
    return false;
  }
  // The owner test and the procedure copy are both taken before the record is erased, since the
  // iterator is invalid afterwards.
  const bool onOwner = found->second.threadId == kernel.Current().id;
  const std::shared_ptr<const WNDPROC> proc = found->second.proc;
  if (ThreadRecord* owner = kernel.Find(found->second.threadId); owner != nullptr) {
    std::erase_if(owner->timers, [&](const detail::TimerRecord& timer) { return timer.window == window; });
    std::erase_if(owner->queue, [&](const MSG& msg) { return msg.hwnd == window; });
  }
  kernel.windows.erase(found);
  if (kernel.foreground == window) {
    kernel.foreground = 0;
  }
  // The lock is released before the procedure runs, because the procedure may call platform
  // functions that take the same non-recursive mutex.
  lock.unlock();
  // The owner's procedure hears of it at once, as on Windows.
  if (onOwner && proc) {
    (*proc)(window, WM_DESTROY, 0, 0);
  }
  return true;
}

void DestroyThreadWindows() {
  std::vector<HWND> owned;
  {
    Kernel& kernel = Kernel::Get();
    std::unique_lock lock(kernel.mutex);
    const DWORD self = kernel.Current().id;
    // Handles are collected under the lock and destroyed after it is released, since DestroyWindow
    // takes the lock itself.
    for (const auto& [window, record] : kernel.windows) {
      if (record.threadId == self) {
        owned.push_back(window);
      }
    }
  }
  // Destruction goes in ascending handle order; each call runs on the owning thread, so each
  // procedure gets WM_DESTROY.
  std::sort(owned.begin(), owned.end());
  for (HWND window : owned) {
    DestroyWindow(window);
  }
}

bool IsWindow(HWND window) {
  if (window == kDesktopWindowHandle) {
    return true;
  }
  if (foreign::IsForeign(window)) {
    return foreign::IsWindow(window);
  }
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  return FindWindow(kernel, window) != nullptr;
}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (foreign::IsForeign(window)) {
    return foreign::PostMessage(window, message, wParam, lParam);
  }
  Kernel& kernel = Kernel::Get();
  std::function<void()> waker;
  {
    std::unique_lock lock(kernel.mutex);
    const detail::WindowRecord* record = FindWindow(kernel, window);
    if (record == nullptr) {
      return false;
    }
    ThreadRecord* owner = kernel.Find(record->threadId);
    // Post fails when the owner's queue is full and fills in the owner's waker, which is called
    // only after the lock is released.
    if (owner == nullptr || !kernel.Post(*owner, MSG{window, message, wParam, lParam}, waker)) {
      return false;
    }
  }
  if (waker) {
    waker();
  }
  return true;
}

DWORD GetWindowThreadId(HWND window) {
  if (foreign::IsForeign(window)) {
    return foreign::GetWindowThreadProcessId(window, nullptr);
  }
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  const detail::WindowRecord* record = FindWindow(kernel, window);
  return record != nullptr ? record->threadId : 0;
}

HWND GetParent(HWND window) {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  const detail::WindowRecord* record = FindWindow(kernel, window);
  return record != nullptr ? record->parent : 0;
}

DWORD GetWindowStyle(HWND window) {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  const detail::WindowRecord* record = FindWindow(kernel, window);
  return record != nullptr ? record->style : 0;
}

std::string GetWindowText(HWND window) {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  const detail::WindowRecord* record = FindWindow(kernel, window);
  return record != nullptr ? record->name : std::string();
}

bool SetForegroundWindow(HWND window) {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  // Only a handle in the kernel's map is accepted; DestroyWindow clears the foreground again.
  if (FindWindow(kernel, window) == nullptr) {
    return false;
  }
  kernel.foreground = window;
  return true;
}

HWND GetForegroundWindow() {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  return kernel.foreground;
}

}  // namespace platform

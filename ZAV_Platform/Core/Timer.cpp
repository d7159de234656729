/*
 * Timers live on the owning thread's record: SetTimer finds or adds the (window, id) entry under
 * the kernel lock, sets its period and next due time, wakes the owner, and calls the owner's waker
 * after unlocking; KillTimer removes the entry.
 */
#include "ZAV_Platform/Core/Timer.h"

#include <algorithm>

#include "ZAV_Platform/Core/Kernel.h"

namespace platform {

using detail::Kernel;
using detail::ThreadRecord;

namespace {

// The thread a timer of `window` belongs to; null if the window does not exist.
ThreadRecord* TimerOwner(Kernel& kernel, HWND window) {
  if (window == 0) {
    return &kernel.Current();
  }
  const auto found = kernel.windows.find(window);
  return found != kernel.windows.end() ? kernel.Find(found->second.threadId) : nullptr;
}

}  // namespace

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC timerProc) {
  Kernel& kernel = Kernel::Get();
  std::function<void()> waker;
  UINT_PTR result = 0;
  {
    std::unique_lock lock(kernel.mutex);
    ThreadRecord* owner = TimerOwner(kernel, window);
    if (owner == nullptr || owner->ended) {
      return 0;
    }
    if (window == 0) {
      // For a thread timer the id passed in is ignored: ids come from a kernel-wide counter,
      // skipping any the owner's thread timers already use.
      do {
        id = kernel.nextThreadTimerId++;
      } while (std::any_of(owner->timers.begin(), owner->timers.end(),
                           [&](const detail::TimerRecord& t) { return t.window == 0 && t.id == id; }));
    }
    // In nanoseconds: 5 ms is raised to 10 and becomes 10,000,000.
    const std::int64_t period = static_cast<std::int64_t>(std::max(milliseconds, USER_TIMER_MINIMUM)) * 1'000'000;
    auto timer = std::find_if(owner->timers.begin(), owner->timers.end(),
                              [&](const detail::TimerRecord& t) { return t.window == window && t.id == id; });
    if (timer == owner->timers.end()) {
      owner->timers.push_back(detail::TimerRecord{window, id, 0, 0, nullptr});
      timer = owner->timers.end() - 1;
    }
    // Replacing an existing timer restarts it, so its next tick is one period from now.
    timer->period = period;
    timer->due = kernel.Now() + period;
    timer->proc = timerProc;
    // A thread waiting without a deadline must learn of the new one.
    kernel.Wake(*owner);
    waker = owner->waker;
    result = id != 0 ? id : 1;
  }
  if (waker) {
    waker();
  }
  return result;
}

bool KillTimer(HWND window, UINT_PTR id) {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  ThreadRecord* owner = TimerOwner(kernel, window);
  if (owner == nullptr) {
    return false;
  }
  // True only if an entry was removed; an unknown window gives false.
  return std::erase_if(owner->timers, [&](const detail::TimerRecord& t) { return t.window == window && t.id == id; }) !=
         0;
}

}  // namespace platform

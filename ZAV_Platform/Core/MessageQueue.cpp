/*
 * Implements per-thread message queues on the kernel's thread records. Posts append under the
 * kernel lock. GetMessage and PeekMessage share TakeMessage, which picks the first matching posted
 * message, then a pending quit, then the earliest due matching timer. GetMessage blocks through
 * the kernel's clock until a wake or the next matching timer's due time, then tries again.
 * Dispatch finds the timer or window procedure under the lock and calls it unlocked, because the
 * non-recursive mutex would deadlock a callee that posts or takes messages.
 */
#include "ZAV_Platform/Core/MessageQueue.h"

#include <algorithm>

#include "ZAV_Platform/Core/Kernel.h"
#include "ZAV_Platform/Core/Timer.h"

namespace platform {

using detail::Kernel;
using detail::ThreadRecord;

namespace {

// The window (HWND)-1 of PeekMessage: thread messages only.
constexpr HWND kThreadMessagesOnly = 0xFFFFFFFFu;

// Bounds are inclusive; WM_TIMER..WM_TIMER, for example, matches timers alone.
bool InRange(UINT message, UINT filterMin, UINT filterMax) {
  return (filterMin == 0 && filterMax == 0) || (message >= filterMin && message <= filterMax);
}

// The thread-only filter matches messages whose hwnd is 0.
bool WindowMatches(HWND messageWindow, HWND filter) {
  if (filter == 0) {
    return true;
  }
  if (filter == kThreadMessagesOnly) {
    return messageWindow == 0;
  }
  return messageWindow == filter;
}

// The next message of `self` that matches, in taking order. `nextTimer` gets
// the earliest due time of the matching timers that are not due yet.
bool TakeMessage(ThreadRecord& self, std::int64_t now, MSG* msg, HWND window, UINT filterMin, UINT filterMax,
                 bool remove, std::int64_t* nextTimer) {
  // Earlier messages that do not match stay queued in their order.
  const auto posted = std::find_if(self.queue.begin(), self.queue.end(), [&](const MSG& queued) {
    return WindowMatches(queued.hwnd, window) && InRange(queued.message, filterMin, filterMax);
  });
  if (posted != self.queue.end()) {
    *msg = *posted;
    if (remove) {
      self.queue.erase(posted);
    }
    return true;
  }
  // WM_QUIT carries no window, so it is reported only under a window filter of 0 or thread-only.
  // It lives outside the deque, so every matching posted message comes first.
  if (self.quitPosted && (window == 0 || window == kThreadMessagesOnly) && InRange(WM_QUIT, filterMin, filterMax)) {
    *msg = MSG{0, WM_QUIT, static_cast<WPARAM>(self.quitCode), 0};
    if (remove) {
      self.quitPosted = false;
    }
    return true;
  }
  *nextTimer = kNoDeadline;
  if (!InRange(WM_TIMER, filterMin, filterMax)) {
    return false;
  }
  detail::TimerRecord* due = nullptr;
  for (detail::TimerRecord& timer : self.timers) {
    if (!WindowMatches(timer.window, window)) {
      continue;
    }
    // Picks the earliest due time among matching timers; on a tie, the first in the vector wins.
    if (due == nullptr || timer.due < due->due) {
      due = &timer;
    }
  }
  if (due == nullptr) {
    return false;
  }
  if (due->due > now) {
    *nextTimer = due->due;
    return false;
  }
  *msg = MSG{due->window, WM_TIMER, due->id, 0};
  if (remove) {
    // This advances by one period, or restarts from now if the thread fell behind, so missed
    // periods collapse into one WM_TIMER. With a period of 10 ms, due 100 and now 135, 110 is not
    // past now, so due becomes 145. A peek without removal leaves due unchanged.
    due->due += due->period;
    if (due->due <= now) {
      due->due = now + due->period;
    }
  }
  return true;
}

}  // namespace

bool PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
  Kernel& kernel = Kernel::Get();
  std::function<void()> waker;
  {
    std::unique_lock lock(kernel.mutex);
    ThreadRecord* thread = kernel.Find(threadId);
    if (thread == nullptr || !kernel.Post(*thread, MSG{0, message, wParam, lParam}, waker)) {
      return false;
    }
  }
  if (waker) {
    waker();
  }
  return true;
}

void PostQuitMessage(int exitCode) {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  ThreadRecord& self = kernel.Current();
  self.quitPosted = true;
  self.quitCode = exitCode;
}

bool GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  ThreadRecord& self = kernel.Current();
  for (;;) {
    std::int64_t nextTimer = kNoDeadline;
    if (TakeMessage(self, kernel.Now(), msg, window, filterMin, filterMax, true, &nextTimer)) {
      // A taken WM_QUIT is still written to *msg; only the return value marks it.
      return msg->message != WM_QUIT;
    }
    // With no matching timer, nextTimer is kNoDeadline and only a wake ends the wait. The loop
    // retakes after each return.
    kernel.Block(lock, self, nextTimer);
  }
}

bool PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  std::int64_t nextTimer = kNoDeadline;
  // Never blocks, so the timer deadline it computes is discarded.
  return TakeMessage(kernel.Current(), kernel.Now(), msg, window, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0,
                     &nextTimer);
}

namespace detail {

// Searches only the calling thread's timers, matching both window and id. The time argument is
// clock milliseconds cut to 32 bits; for example, 1'000'000'000'000 ns gives 1'000'000.
bool DispatchTimerProc(const MSG& msg) {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  ThreadRecord& self = kernel.Current();
  const auto timer = std::find_if(self.timers.begin(), self.timers.end(), [&](const detail::TimerRecord& t) {
    return t.window == msg.hwnd && t.id == msg.wParam;
  });
  if (timer == self.timers.end() || timer->proc == nullptr) {
    return false;
  }
  const TIMERPROC proc = timer->proc;
  const DWORD time = static_cast<DWORD>(static_cast<std::uint64_t>(kernel.Now() / 1'000'000));
  lock.unlock();
  proc(msg.hwnd, WM_TIMER, msg.wParam, time);
  return true;
}

}  // namespace detail

LRESULT DispatchMessage(const MSG* msg) {
  // A WM_TIMER without its own procedure falls through to the window procedure.
  if (msg->message == WM_TIMER && detail::DispatchTimerProc(*msg)) {
    return 0;
  }
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  const auto window = kernel.windows.find(msg->hwnd);
  if (window == kernel.windows.end() || !window->second.proc) {
    return 0;
  }
  // The shared_ptr copy keeps the procedure alive even if the window is removed while it runs
  // unlocked.
  const std::shared_ptr<const WNDPROC> proc = window->second.proc;
  lock.unlock();
  return (*proc)(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

double GetNextTimerTime() {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  const ThreadRecord& self = kernel.Current();
  std::int64_t earliest = kNoDeadline;
  for (const detail::TimerRecord& timer : self.timers) {
    // Covers all of the thread's timers, whatever their window. For example, a due time of
    // 1'000'500'000'000 ns gives 1000.5 seconds.
    earliest = std::min(earliest, timer.due);
  }
  return earliest == kNoDeadline ? 0.0 : static_cast<double>(earliest) * 1e-9;
}

}  // namespace platform

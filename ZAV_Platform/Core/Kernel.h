#pragma once
// The platform's shared state behind one lock: threads with their queues and
// timers, windows. Internal to the platform layer.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/Timer.h"
#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Core/Window.h"

namespace platform::detail {

struct TimerRecord {
  HWND window = 0;
  UINT_PTR id = 0;
  std::int64_t period = 0;  // nanoseconds
  std::int64_t due = 0;
  TIMERPROC proc = nullptr;
};

struct ThreadRecord {
  DWORD id = 0;
  bool platformThread = false;  // made by the platform, not given a queue on first use
  std::condition_variable wakeUp;
  // Counts the real clock's wakes, so that a waiter can watch for one
  // without the lock.
  std::atomic<std::uint32_t> wakes{0};

  std::deque<MSG> queue;
  std::vector<TimerRecord> timers;
  bool quitPosted = false;
  int quitCode = 0;
  std::function<void()> waker;

  int suspendCount = 0;
  bool ended = false;
  bool granted = false;  // released by the event it waits on

  // The simulated clock's bookkeeping.
  enum class SimState { Outside, Runnable, Running, Blocked };
  SimState simState = SimState::Outside;
  std::int64_t simDeadline = kNoDeadline;
  // Counts the turns given to it: a thread waits for its turn on this
  // counter alone, without the lock, so that taking the turn costs one
  // wake and no fight over the lock.
  std::atomic<std::uint32_t> turns{0};
  std::atomic<std::uint32_t> sleepingForTurn{0};  // asleep on `turns`: a notify must wake it
};

struct WindowRecord {
  DWORD threadId = 0;
  std::shared_ptr<const WNDPROC> proc;
  std::string name;
  DWORD style = 0;
  HWND parent = 0;
};

class Kernel {
 public:
  static Kernel& Get();

  std::mutex mutex;

  // The calling thread's record, made on first use for threads the platform
  // did not make. `mutex` held.
  ThreadRecord& Current();
  // Binds a platform thread's record to its system thread.
  void SetCurrent(ThreadRecord& record);
  ThreadRecord* Find(DWORD threadId);
  // A new platform thread's record. `mutex` held.
  ThreadRecord& NewThread();
  // The thread's end, on its own system thread: its windows go, waiters of
  // thread ends re-check, the clock hands on, the record is freed. `mutex` held.
  void EndThread(ThreadRecord& thread);

  void Block(std::unique_lock<std::mutex>& lock, ThreadRecord& self, std::int64_t deadline);
  void Wake(ThreadRecord& thread);
  std::int64_t Now();
  // The clock time `milliseconds` from now; kNoDeadline for INFINITE.
  std::int64_t DeadlineAfter(DWORD milliseconds);

  // Appends to a queue and wakes its thread; the waker to call after
  // unlocking into `waker`. False if the queue is full.
  bool Post(ThreadRecord& thread, const MSG& msg, std::function<void()>& waker);

  std::unordered_map<HWND, WindowRecord> windows;
  HWND foreground = 0;
  // Threads waiting for other threads to end.
  std::vector<ThreadRecord*> endWaiters;
  DWORD processId = 0;
  UINT_PTR nextThreadTimerId = 0x7FF0;

  // A fresh window handle, never one in use.
  HWND NewWindowHandle();
  // Starts thread identifiers, window handles and thread timer ids from the
  // beginning again, so that a simulated run numbers them the same way every
  // time. Numbers still in use are skipped.
  void RestartNumbering();

 private:
  Kernel();
  std::unordered_map<DWORD, std::unique_ptr<ThreadRecord>> threads_;
  static constexpr DWORD kFirstThreadId = 0x100;
  static constexpr HWND kFirstWindow = kDesktopWindowHandle + 0x10;
  DWORD nextThreadId_ = kFirstThreadId;
  HWND nextWindow_ = kFirstWindow;
};

// How long a waiter watches for its wake before it sleeps: a post and its
// answer between two running threads then never go through the scheduler.
inline constexpr std::chrono::microseconds kSpinTime{20};
// After this many watches in a row that saw nothing (a busy machine, where
// watching only keeps the other thread off the processor), a thread watches
// only once in kRetryEvery waits until a watch succeeds again.
inline constexpr int kMissesBeforeBackingOff = 4;
inline constexpr unsigned kRetryEvery = 32;

// Busy-waits, without the lock, until done() or kSpinTime has passed; true
// when done() came true. On one processor, or while backing off, it only
// asks once.
template <class Done>
bool SpinBriefly(Done done) {
  static const bool worthIt = std::thread::hardware_concurrency() > 1;
  thread_local int misses = 0;
  thread_local unsigned waits = 0;
  if (!worthIt || (misses >= kMissesBeforeBackingOff && ++waits % kRetryEvery != 0)) {
    return done();
  }
  const auto until = std::chrono::steady_clock::now() + kSpinTime;
  for (unsigned n = 1;; ++n) {
    if (done()) {
      misses = 0;
      return true;
    }
    if (n % 64 == 0 && std::chrono::steady_clock::now() >= until) {
      misses = std::min(misses + 1, kMissesBeforeBackingOff);
      return false;
    }
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
}

// Takes the lock after a watch saw its wake: the waker still holds it for a
// moment, and sleeping on it would cost what the watch saved.
inline void RelockAfterSpin(std::unique_lock<std::mutex>& lock) {
  for (int attempt = 0; attempt < 256; ++attempt) {
    if (lock.try_lock()) {
      return;
    }
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
  lock.lock();
}

// Calls the timer procedure of a WM_TIMER taken by the calling thread; false
// if the timer has none (or is gone).
bool DispatchTimerProc(const MSG& msg);

// A platform thread's record, made in its creator's context (so that the
// simulated clock orders threads by creation) and told to the clock.
// `mutex` held.
ThreadRecord& CreatePlatformThread(bool suspended);
// The body of a platform thread's system thread: waits for its turn and for
// resumption, runs `body`, then ends the thread.
void RunPlatformThread(ThreadRecord& record, const std::function<void()>& body);

}  // namespace platform::detail

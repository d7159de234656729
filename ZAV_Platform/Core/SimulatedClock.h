#pragma once
// Virtual time for headless runs and tests.
//
// The taking-part threads (every platform thread, one-shot timer threads, and
// the thread that installed the clock) run one at a time. The running one
// keeps running until it blocks (message wait, Sleep, timed wait, Beep, wait
// for threads); then the next runnable thread after it, in the order the
// threads were made, runs. A post, an event or a thread's end makes a waiting
// thread runnable. When no thread is runnable, time jumps to the earliest
// deadline (timer, sleep, timed wait, beep) and the threads due then become
// runnable. Time moves only in those jumps, so the same scenario always takes
// the same steps: a run is reproducible to the byte.
//
// A handoff is one notify on the turn counter of the thread taking over,
// made only if that thread sleeps on it: a single wake.
//
// The threads of a run take turns, so they share one processor: the one the
// installer was on when the clock was installed. A turn handed to a thread
// on the same processor is a switch there; one handed to a thread asleep on
// another processor costs a wake across processors and cold caches, more
// than most turns take. The installer gets its own processors back when the
// clock is taken away. Where a thread may not be put there, the run goes on
// where the system puts it, and a waiter watches for its turn a little while
// before it sleeps, so a quick handoff costs no context switch.
//
// If every thread waits with nothing due, the run can never go on: the clock
// says so on standard error and ends the process rather than hang.

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/OperatingSystem.h"

namespace platform {

class SimulatedClock final : public Clock {
 public:
  // Virtual time starts at 1000 s.
  SimulatedClock();
  std::int64_t NowNanoseconds() override { return now_.load(std::memory_order_relaxed); }
  void Sleep(std::uint32_t milliseconds) override;
  double Rate() const override { return 0.0; }

  // Handoffs between threads, and jumps of time, so far (for benchmarks).
  std::uint64_t Handoffs() const { return handoffs_.load(std::memory_order_relaxed); }
  std::uint64_t TimeJumps() const { return jumps_.load(std::memory_order_relaxed); }

  void Block(std::unique_lock<std::mutex>& lock, detail::ThreadRecord& self, std::int64_t deadline) override;
  void Wake(detail::ThreadRecord& thread) override;
  void ThreadCreated(detail::ThreadRecord& thread) override;
  void ThreadStarting(std::unique_lock<std::mutex>& lock, detail::ThreadRecord& thread) override;
  void ThreadEnded(detail::ThreadRecord& thread) override;
  void Installed(detail::ThreadRecord& installer) override;
  void Uninstalled(detail::ThreadRecord& installer) override;

 private:
  // Hands the run to the next runnable thread after position `from`. The
  // wake it needs is made now, or returned for the caller to make once it
  // has let go of the lock, which the woken thread takes first thing.
  std::atomic<std::uint32_t>* RunNext(std::size_t from, bool wakeNow);
  std::size_t PositionOf(const detail::ThreadRecord& thread) const;
  [[noreturn]] void Stuck() const;
  // Returns once `self` is the running thread, sleeping on its turn counter
  // (off the run's processor, after a brief watch); first makes the wake
  // toWake that RunNext left to it.
  void AwaitTurn(std::unique_lock<std::mutex>& lock, detail::ThreadRecord& self,
                 std::atomic<std::uint32_t>* toWake = nullptr);
  // Puts the calling thread on the run's processor; false if not allowed.
  bool ShareTheProcessor() const;

  std::atomic<std::int64_t> now_;
  std::vector<detail::ThreadRecord*> threads_;  // in the order they were made
  // Written under the platform's lock; read without it only by AwaitTurn.
  std::atomic<detail::ThreadRecord*> running_{nullptr};
  std::optional<int> processor_;  // the run's, when its threads could be put there
  std::optional<os::ProcessorSet> installerProcessors_;
  std::atomic<std::uint64_t> handoffs_{0};
  std::atomic<std::uint64_t> jumps_{0};
};

}  // namespace platform

#include "ZAV_Platform/Core/SimulatedClock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ZAV_Platform/Core/Kernel.h"
#include "ZAV_Platform/Core/OperatingSystem.h"

namespace platform {

using detail::ThreadRecord;
using SimState = ThreadRecord::SimState;

namespace {
constexpr std::int64_t kStartNanoseconds = 1000'000'000'000;

// The turn counter's sleep and wake: the wake needs only the counter's
// address, so it can be made after the lock is let go (see AwaitTurn), and
// it is made only for a thread asleep.
void SleepWhile(std::atomic<std::uint32_t>& counter, std::uint32_t value) { os::WaitWhileEqual(counter, value); }

void WakeOne(std::atomic<std::uint32_t>* counter) { os::WakeOne(counter); }

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "Simulated clock: %s\n", what);
  std::fflush(stderr);
  std::abort();
}
}  // namespace

SimulatedClock::SimulatedClock() : now_(kStartNanoseconds) {}

void SimulatedClock::Sleep(std::uint32_t milliseconds) {
  detail::Kernel& kernel = detail::Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  ThreadRecord& self = kernel.Current();
  if (milliseconds == 0) {
    // Let the others that can run go first.
    if (self.simState != SimState::Running) {
      Fail("a thread outside the simulation sleeps");
    }
    self.simState = SimState::Runnable;
    AwaitTurn(lock, self, RunNext(PositionOf(self), false));
    return;
  }
  const std::int64_t deadline = NowNanoseconds() + static_cast<std::int64_t>(milliseconds) * 1'000'000;
  while (NowNanoseconds() < deadline) {
    Block(lock, self, deadline);
  }
}

void SimulatedClock::Block(std::unique_lock<std::mutex>& lock, ThreadRecord& self, std::int64_t deadline) {
  if (self.simState != SimState::Running || running_ != &self) {
    Fail("a thread outside the simulation waits");
  }
  self.simState = SimState::Blocked;
  self.simDeadline = deadline;
  AwaitTurn(lock, self, RunNext(PositionOf(self), false));
}

void SimulatedClock::AwaitTurn(std::unique_lock<std::mutex>& lock, ThreadRecord& self,
                               std::atomic<std::uint32_t>* toWake) {
  if (running_.load(std::memory_order_relaxed) == &self) {
    return;
  }
  lock.unlock();
  if (toWake != nullptr) {
    // Only the address goes to the kernel: the thread woken may, in the
    // meantime, have woken by itself, run and ended.
    WakeOne(toWake);
  }
  // On the run's one processor watching would only keep the thread it
  // waits for off it.
  if (!processor_ && detail::SpinBriefly([&] { return running_.load(std::memory_order_acquire) == &self; })) {
    detail::RelockAfterSpin(lock);
    return;
  }
  // RunNext makes the thread running before it counts the turn, so a count
  // read before a look that finds another thread running is one the wait
  // sees change.
  for (;;) {
    const std::uint32_t turns = self.turns.load();
    if (running_.load() == &self) {
      break;
    }
    // Said before the sleep checks the count: a notify either sees it or
    // comes after the count the sleep finds changed.
    self.sleepingForTurn.store(1);
    SleepWhile(self.turns, turns);
    self.sleepingForTurn.store(0);
  }
  detail::RelockAfterSpin(lock);
}

void SimulatedClock::Wake(ThreadRecord& thread) {
  if (thread.simState == SimState::Blocked) {
    thread.simState = SimState::Runnable;
  }
}

void SimulatedClock::ThreadCreated(ThreadRecord& thread) {
  thread.simState = SimState::Runnable;
  threads_.push_back(&thread);
}

void SimulatedClock::ThreadStarting(std::unique_lock<std::mutex>& lock, ThreadRecord& thread) {
  if (processor_) {
    ShareTheProcessor();
  }
  AwaitTurn(lock, thread);
}

void SimulatedClock::ThreadEnded(ThreadRecord& thread) {
  if (thread.simState == SimState::Outside) {
    return;
  }
  const std::size_t position = PositionOf(thread);
  threads_.erase(threads_.begin() + static_cast<std::ptrdiff_t>(position));
  thread.simState = SimState::Outside;
  if (running_ == &thread) {
    running_ = nullptr;
    // The thread after it now stands at its position.
    RunNext(position == 0 ? threads_.size() - 1 : position - 1, true);
  }
}

void SimulatedClock::Installed(ThreadRecord& installer) {
  if (!threads_.empty()) {
    Fail("installed twice");
  }
  now_.store(kStartNanoseconds, std::memory_order_relaxed);
  detail::Kernel::Get().RestartNumbering();
  installer.simState = SimState::Running;
  threads_.push_back(&installer);
  running_ = &installer;
  // The run's processor: the one the installer is on now.
  processor_.reset();
  installerProcessors_.reset();
  const std::optional<int> processor = os::CurrentProcessor();
  const std::optional<os::ProcessorSet> mine = os::ThreadProcessors();
  if (processor && mine) {
    processor_ = processor;
    if (ShareTheProcessor()) {
      installerProcessors_ = mine;
    } else {
      processor_.reset();  // not allowed here: the threads go where the system puts them
    }
  }
}

bool SimulatedClock::ShareTheProcessor() const {
  os::ProcessorSet one;
  if (*processor_ < 0 || static_cast<std::size_t>(*processor_) >= one.size()) {
    return false;
  }
  one.set(static_cast<std::size_t>(*processor_));
  return os::SetThreadProcessors(one);
}

void SimulatedClock::Uninstalled(ThreadRecord& installer) {
  if (threads_.size() != 1 || threads_.front() != &installer) {
    Fail("threads are still running while the clock is taken away");
  }
  threads_.clear();
  installer.simState = SimState::Outside;
  running_ = nullptr;
  if (installerProcessors_) {
    os::SetThreadProcessors(*installerProcessors_);
  }
  processor_.reset();
  installerProcessors_.reset();
}

std::size_t SimulatedClock::PositionOf(const ThreadRecord& thread) const {
  const auto found = std::find(threads_.begin(), threads_.end(), &thread);
  if (found == threads_.end()) {
    Fail("a thread outside the simulation takes part");
  }
  return static_cast<std::size_t>(found - threads_.begin());
}

std::atomic<std::uint32_t>* SimulatedClock::RunNext(std::size_t from, bool wakeNow) {
  if (threads_.empty()) {
    running_ = nullptr;
    return nullptr;
  }
  const std::size_t n = threads_.size();
  auto firstRunnable = [&]() -> ThreadRecord* {
    for (std::size_t step = 1; step <= n; ++step) {
      ThreadRecord* candidate = threads_[(from + step) % n];
      if (candidate->simState == SimState::Runnable) {
        return candidate;
      }
    }
    return nullptr;
  };
  ThreadRecord* next = firstRunnable();
  if (next == nullptr) {
    std::int64_t earliest = kNoDeadline;
    for (const ThreadRecord* thread : threads_) {
      if (thread->simState == SimState::Blocked) {
        earliest = std::min(earliest, thread->simDeadline);
      }
    }
    if (earliest == kNoDeadline) {
      Stuck();
    }
    if (earliest > NowNanoseconds()) {
      now_.store(earliest, std::memory_order_relaxed);
      jumps_.fetch_add(1, std::memory_order_relaxed);
    }
    for (ThreadRecord* thread : threads_) {
      if (thread->simState == SimState::Blocked && thread->simDeadline <= earliest) {
        thread->simState = SimState::Runnable;
      }
    }
    next = firstRunnable();
  }
  const ThreadRecord* previous = running_.load(std::memory_order_relaxed);
  next->simState = SimState::Running;
  running_.store(next, std::memory_order_release);
  if (next != previous) {
    handoffs_.fetch_add(1, std::memory_order_relaxed);
    next->turns.fetch_add(1);
    if (next->sleepingForTurn.load() != 0) {
      if (!wakeNow) {
        return &next->turns;
      }
      WakeOne(&next->turns);
    }
  }
  return nullptr;
}

void SimulatedClock::Stuck() const {
  std::fprintf(stderr, "Simulated clock: at %.3f s every thread waits and nothing is due:",
               static_cast<double>(now_.load()) * 1e-9);
  for (const ThreadRecord* thread : threads_) {
    std::fprintf(stderr, " %u", thread->id);
  }
  std::fprintf(stderr, "\n");
  std::fflush(stderr);
  std::abort();
}

}  // namespace platform

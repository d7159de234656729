#include "ZAV_Platform/Core/SimulatedClock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ZAV_Platform/Core/Kernel.h"

namespace platform {

using detail::ThreadRecord;
using SimState = ThreadRecord::SimState;

namespace {
constexpr std::int64_t kStartNanoseconds = 1000'000'000'000;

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
    RunNext(PositionOf(self));
    AwaitTurn(lock, self);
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
  RunNext(PositionOf(self));
  AwaitTurn(lock, self);
}

void SimulatedClock::AwaitTurn(std::unique_lock<std::mutex>& lock, ThreadRecord& self) {
  if (running_.load(std::memory_order_relaxed) == &self) {
    return;
  }
  lock.unlock();
  if (detail::SpinBriefly([&] { return running_.load(std::memory_order_acquire) == &self; })) {
    detail::RelockAfterSpin(lock);
    return;
  }
  lock.lock();
  while (running_.load(std::memory_order_relaxed) != &self) {
    self.wakeUp.wait(lock);
  }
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
    RunNext(position == 0 ? threads_.size() - 1 : position - 1);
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
}

void SimulatedClock::Uninstalled(ThreadRecord& installer) {
  if (threads_.size() != 1 || threads_.front() != &installer) {
    Fail("threads are still running while the clock is taken away");
  }
  threads_.clear();
  installer.simState = SimState::Outside;
  running_ = nullptr;
}

std::size_t SimulatedClock::PositionOf(const ThreadRecord& thread) const {
  const auto found = std::find(threads_.begin(), threads_.end(), &thread);
  if (found == threads_.end()) {
    Fail("a thread outside the simulation takes part");
  }
  return static_cast<std::size_t>(found - threads_.begin());
}

void SimulatedClock::RunNext(std::size_t from) {
  if (threads_.empty()) {
    running_ = nullptr;
    return;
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
    next->wakeUp.notify_one();
  }
}

void SimulatedClock::Stuck() const {
  std::fprintf(stderr, "Simulated clock: at %.3f s every thread waits and nothing is due:", static_cast<double>(now_.load()) * 1e-9);
  for (const ThreadRecord* thread : threads_) {
    std::fprintf(stderr, " %u", thread->id);
  }
  std::fprintf(stderr, "\n");
  std::fflush(stderr);
  std::abort();
}

}  // namespace platform

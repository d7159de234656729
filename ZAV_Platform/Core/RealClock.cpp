/*
 * A clock that reads the steady clock from a fixed start, scaled by its rate and shifted by a
 * constant offset. A thread blocks on its record's condition variable. Wake bumps the record's
 * wake counter and notifies it; Block first watches that counter without the lock, then sleeps
 * under the lock. Deadlines in clock nanoseconds are turned back into wall time by dividing by the
 * rate. The local time of day is read once at start and then advanced by clock time.
 */
#include "ZAV_Platform/Core/RealClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

#include "ZAV_Platform/Core/Kernel.h"
#include "ZAV_Platform/Core/OperatingSystem.h"

namespace platform {

namespace {
// Offset so that no reading is ever 0.
constexpr std::int64_t kEpochNanoseconds = 1000'000'000'000;

std::chrono::steady_clock::time_point Start() {
  // The first call fixes the origin; a static local is initialised once, even with racing threads.
  static const auto start = std::chrono::steady_clock::now();
  return start;
}

// The system's local time of day, in seconds after midnight, at Start().
double TimeOfDayAtStart() {
  static const double seconds = [] {
    // Fixes Start first, so the time of day is read right after the origin it is measured from.
    Start();
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    const std::tm local = os::LocalTime(whole);
    const std::chrono::duration<double> fraction = now - std::chrono::system_clock::from_time_t(whole);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction.count();
  }();
  return seconds;
}
}  // namespace

// A rate of zero or less is taken as 1.
RealClock::RealClock(double rate) : rate_(rate > 0.0 ? rate : 1.0) { TimeOfDayAtStart(); }

double RealClock::TimeOfDay() {
  const double elapsed = static_cast<double>(NowNanoseconds() - kEpochNanoseconds) / 1e9;
  // At rate 2, for example, 30 wall seconds add 60. The fmod wraps past midnight, so 86390 + 20
  // gives 10.
  return std::fmod(TimeOfDayAtStart() + elapsed, kSecondsPerDay);
}

std::int64_t RealClock::NowNanoseconds() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - Start());
  // At rate 1 the count stays in exact integer nanoseconds, with no trip through double.
  if (rate_ == 1.0) {
    return kEpochNanoseconds + elapsed.count();
  }
  return kEpochNanoseconds + static_cast<std::int64_t>(static_cast<double>(elapsed.count()) * rate_);
}

void RealClock::Sleep(std::uint32_t milliseconds) {
  // 100 ms at rate 2, for example, sleeps 50 ms of wall time.
  std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds / rate_));
}

void RealClock::Block(std::unique_lock<std::mutex>& lock, detail::ThreadRecord& self, std::int64_t deadline) {
  // Wakes come under the lock, so one seen after relocking is not lost, and
  // one after that finds this thread in its wait.
  const std::uint32_t seen = self.wakes.load(std::memory_order_relaxed);
  // The lock is released so the waker can take it while this thread watches.
  lock.unlock();
  const bool woken = detail::SpinBriefly([&] {
    return self.wakes.load(std::memory_order_acquire) != seen ||
           (deadline != kNoDeadline && NowNanoseconds() >= deadline);
  });
  // A wake or a passed deadline seen while watching returns at once; the caller looks at its state
  // again.
  if (woken) {
    detail::RelockAfterSpin(lock);
    return;
  }
  lock.lock();
  // A wake may land between the end of the watch and the relock.
  if (self.wakes.load(std::memory_order_relaxed) != seen) {
    return;
  }
  if (deadline == kNoDeadline) {
    // A spurious return only makes the caller look again, as GetMessage's loop does.
    self.wakeUp.wait(lock);
    return;
  }
  // For example, a deadline 3 s past the epoch at rate 2 lies 1.5 s of wall time after Start. The
  // extra nanosecond offsets the truncation, so the wait does not end just short of the deadline.
  const double wallNanoseconds = static_cast<double>(deadline - kEpochNanoseconds) / rate_;
  const auto wallDeadline =
      Start() + std::chrono::nanoseconds(static_cast<std::int64_t>(wallNanoseconds)) + std::chrono::nanoseconds(1);
  self.wakeUp.wait_until(lock, wallDeadline);
}

void RealClock::Wake(detail::ThreadRecord& thread) {
  // The release order pairs with the watcher's acquire load, so a watcher that sees the new count
  // also sees what was written before it.
  thread.wakes.fetch_add(1, std::memory_order_release);
  thread.wakeUp.notify_one();
}

}  // namespace platform

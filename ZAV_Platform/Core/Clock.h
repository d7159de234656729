#pragma once
// Every time reading and every wait of the program goes through the clock
// chosen at start: the real clock, or a simulated one for headless runs.
// Time stamps, Sleep, timers, timed waits, waits for threads and beeps all ask
// it, so a simulated clock can run an hour of flying in seconds.

#include <cmath>
#include <cstdint>
#include <mutex>

#include "ZAV_Platform/Core/Types.h"

namespace platform {

namespace detail {
struct ThreadRecord;
}

// A deadline that never comes.
inline constexpr std::int64_t kNoDeadline = INT64_MAX;

class Clock {
 public:
  virtual ~Clock() = default;

  // Monotonic nanoseconds; the first reading is 1000 s, never 0, so that 0
  // can mean "never set".
  virtual std::int64_t NowNanoseconds() = 0;
  double Now() { return static_cast<double>(NowNanoseconds()) / 1e9; }
  // Blocks the calling thread for the time on this clock.
  virtual void Sleep(std::uint32_t milliseconds) = 0;
  // Clock seconds per wall second; 0 for a clock that has no relation to
  // wall time (the simulated one).
  virtual double Rate() const = 0;
  // The local time of day in seconds after midnight, running with the clock.
  // Without wall time (the simulated clock) it is the clock's own time, so a
  // run shows the same times every time: its first reading is 00:16:40.
  virtual double TimeOfDay() { return std::fmod(Now(), kSecondsPerDay); }
  static constexpr double kSecondsPerDay = 86400.0;

  // The platform's scheduling hooks, called with `lock` (the platform's one
  // lock) held. Not for the program's own use.
  //
  // Blocks `self`, the calling thread, until Wake(self) or until the clock
  // reads `deadline`; may return early, so callers re-check their condition.
  virtual void Block(std::unique_lock<std::mutex>& lock, detail::ThreadRecord& self, std::int64_t deadline) = 0;
  // Makes a blocked thread re-check its condition.
  virtual void Wake(detail::ThreadRecord& thread) = 0;
  // A platform thread was made (in its creator's context) / begins running on
  // its own system thread / has ended (on its own system thread).
  virtual void ThreadCreated(detail::ThreadRecord& /*thread*/) {}
  virtual void ThreadStarting(std::unique_lock<std::mutex>& /*lock*/, detail::ThreadRecord& /*thread*/) {}
  virtual void ThreadEnded(detail::ThreadRecord& /*thread*/) {}
  // The clock becomes / stops being the process's clock, on `installer`'s thread.
  virtual void Installed(detail::ThreadRecord& /*installer*/) {}
  virtual void Uninstalled(detail::ThreadRecord& /*installer*/) {}
};

// The clock of the process; the real clock until another is installed.
Clock& CurrentClock();
// Install before any platform thread is made; with a simulated clock the
// installing thread takes part in the simulation.
void InstallClock(Clock& clock);

// Installs a clock for a scope (a test, a headless run) and puts the previous
// one back. Every platform thread made under it must have ended by then.
class ScopedClock {
 public:
  explicit ScopedClock(Clock& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock* previous_;
};

inline double Now() { return CurrentClock().Now(); }
inline double TimeOfDay() { return CurrentClock().TimeOfDay(); }
inline void Sleep(std::uint32_t milliseconds) { CurrentClock().Sleep(milliseconds); }
// Milliseconds on the clock, wrapping like the 32-bit counter it stands for.
DWORD GetTickCount();

}  // namespace platform

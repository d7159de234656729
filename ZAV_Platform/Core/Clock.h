#pragma once
// Every time reading and every wait of the program goes through the clock
// chosen at start: the real clock, or a simulated one for headless runs.

#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic seconds; never 0, so that 0 can mean "never set".
  virtual double Now() = 0;
  virtual void Sleep(std::uint32_t milliseconds) = 0;
};

// The clock of the process; the real clock until another is installed.
Clock& CurrentClock();
void InstallClock(Clock& clock);

inline double Now() { return CurrentClock().Now(); }
inline void Sleep(std::uint32_t milliseconds) { CurrentClock().Sleep(milliseconds); }

}  // namespace platform

#pragma once
// Virtual time for the control-law tests: the simulated clock, moved on by
// whole milliseconds, so step times are exact.

#include <cmath>
#include <cstdint>

#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/SimulatedClock.h"

class ControlLawsTestClock {
 public:
  void Advance(double seconds) {
    const auto milliseconds = static_cast<std::uint32_t>(std::lround(seconds * 1000));
    if (milliseconds > 0) {
      platform::Sleep(milliseconds);
    }
  }

 private:
  platform::SimulatedClock clock_;
  platform::ScopedClock scoped_{clock_};
};

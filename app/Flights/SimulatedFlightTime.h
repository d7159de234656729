#pragma once
// A flight flown inside a simulated clock of its own, with the wall time it
// took: call it from a thread with no clock installed and no platform
// threads running.

#include <chrono>
#include <functional>

#include "ZAV_Platform/Core/RealClock.h"
#include "ZAV_Platform/Core/SimulatedClock.h"

namespace ornavel {

// Seconds of wall time fly took, the clock installed around it.
inline double FlyOnSimulatedClock(const std::function<void(platform::SimulatedClock& clock)>& fly) {
  const auto wallStart = std::chrono::steady_clock::now();
  {
    platform::SimulatedClock clock;
    platform::ScopedClock scope(clock);
    fly(clock);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
}

// The same on the real clock, for a simulator in another process that keeps real time.
inline double FlyOnRealClock(const std::function<void()>& fly) {
  const auto wallStart = std::chrono::steady_clock::now();
  {
    platform::RealClock clock;
    platform::ScopedClock scope(clock);
    fly();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
}

}  // namespace ornavel

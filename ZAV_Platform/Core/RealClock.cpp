#include "ZAV_Platform/Core/RealClock.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {
// Offset so that no reading is ever 0.
constexpr double kEpochSeconds = 1000.0;
}  // namespace

RealClock::RealClock(double rate) : rate_(rate) {}

double RealClock::Now() {
  static const auto start = std::chrono::steady_clock::now();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return kEpochSeconds + elapsed.count() * rate_;
}

void RealClock::Sleep(std::uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds / rate_));
}

}  // namespace platform

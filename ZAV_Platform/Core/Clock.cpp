#include "ZAV_Platform/Core/Clock.h"

#include <atomic>

#include "ZAV_Platform/Core/RealClock.h"

namespace platform {

namespace {
RealClock& DefaultClock() {
  static RealClock clock;
  return clock;
}
std::atomic<Clock*> installed{nullptr};
}  // namespace

Clock& CurrentClock() {
  Clock* clock = installed.load(std::memory_order_acquire);
  return clock != nullptr ? *clock : DefaultClock();
}

void InstallClock(Clock& clock) { installed.store(&clock, std::memory_order_release); }

}  // namespace platform

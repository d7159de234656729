/*
 * Holds the process clock as an atomic pointer, falling back to a real clock made on first use
 * while it is null.
 */
#include "ZAV_Platform/Core/Clock.h"

#include <atomic>

#include "ZAV_Platform/Core/Kernel.h"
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

void InstallClock(Clock& clock) {
  detail::Kernel& kernel = detail::Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  detail::ThreadRecord& self = kernel.Current();
  // Under the kernel lock, the outgoing clock is told first, then the new one.
  CurrentClock().Uninstalled(self);
  installed.store(&clock, std::memory_order_release);
  clock.Installed(self);
}

ScopedClock::ScopedClock(Clock& clock) : previous_(&CurrentClock()) { InstallClock(clock); }

ScopedClock::~ScopedClock() { InstallClock(*previous_); }

DWORD GetTickCount() {
  // Example: the first reading, 1000 s, gives 1,000,000; the cast keeps the low 32 bits.
  return static_cast<DWORD>(static_cast<std::uint64_t>(CurrentClock().NowNanoseconds() / 1'000'000));
}

}  // namespace platform

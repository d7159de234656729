#pragma once

#include "ZAV_Platform/Core/Clock.h"

namespace platform {

// Wall time from the steady clock, optionally running faster than life
// (rate 2 = two clock seconds per wall second).
class RealClock final : public Clock {
 public:
  explicit RealClock(double rate = 1.0);
  std::int64_t NowNanoseconds() override;
  void Sleep(std::uint32_t milliseconds) override;
  double Rate() const override { return rate_; }
  // The system's local time of day when the clock started, and on at its rate.
  double TimeOfDay() override;

  void Block(std::unique_lock<std::mutex>& lock, detail::ThreadRecord& self, std::int64_t deadline) override;
  void Wake(detail::ThreadRecord& thread) override;

 private:
  double rate_;
};

}  // namespace platform

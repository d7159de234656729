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

  void Block(std::unique_lock<std::mutex>& lock, detail::ThreadRecord& self, std::int64_t deadline) override;
  void Wake(detail::ThreadRecord& thread) override;

 private:
  double rate_;
};

}  // namespace platform

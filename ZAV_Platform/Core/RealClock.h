#pragma once

#include "ZAV_Platform/Core/Clock.h"

namespace platform {

// Wall time from the steady clock, optionally running faster than life.
class RealClock final : public Clock {
 public:
  explicit RealClock(double rate = 1.0);
  double Now() override;
  void Sleep(std::uint32_t milliseconds) override;

 private:
  double rate_;
};

}  // namespace platform

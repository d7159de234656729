#pragma once
// Lets clock time pass on the calling thread in steps, taking its messages before the first step,
// after each and so after the last: on the simulated clock the other threads run in the steps.

#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/Types.h"
#include "tests/Support/DispatchWaiting.h"

namespace test_support {

inline void RunFor(double seconds, platform::DWORD stepMilliseconds = 10) {
  // A sum of steps may land a hair short of the end; that is no reason for one more.
  const double end = platform::Now() + seconds - 1e-9;
  DispatchWaiting();
  while (platform::Now() < end) {
    platform::Sleep(stepMilliseconds);
    DispatchWaiting();
  }
}

}  // namespace test_support

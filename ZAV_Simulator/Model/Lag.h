#pragma once
// A first-order lag: how an engine spools and a roll rate builds.

#include <cmath>

namespace simulator {

// The value after dt seconds of moving towards a target with a time
// constant; no time constant takes the target at once.
inline double Lag(double value, double target, double timeConstantS, double dt) {
  if (timeConstantS <= 0.0) {
    return target;
  }
  return value + (target - value) * (1.0 - std::exp(-dt / timeConstantS));
}

}  // namespace simulator

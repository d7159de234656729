#pragma once
// Small arithmetic shared by the control laws.

#include <cmath>

// The wrapping scales step a value one turn at a time until it passes a
// bound. An unwrapped heading history drifts a turn further with every circle
// flown, so stepping turn by turn would cost more and more; these skip all
// but the last whole turns at once. With whole-number turns and values below
// 2^53 every step is exact, so the result is the very value the one-by-one
// loop gives. Beyond 1e12 turns only an end matters: the remainder is taken,
// and an infinite value becomes NaN for the callers' checks.

// value -= modulo while value > bound.
inline void ZAV_SubtractTurnsWhileAbove(double& value, double bound, double modulo) {
  if (value - bound > 2 * modulo) {
    const double turns = (value - bound) / modulo;
    if (turns > 1e12) {
      value = bound + std::fmod(value - bound, modulo);
    } else {
      value -= (std::floor(turns) - 1) * modulo;
    }
  }
  while (value > bound) {
    value -= modulo;
  }
}

// value += modulo while value < bound.
inline void ZAV_AddTurnsWhileBelow(double& value, double bound, double modulo) {
  if (bound - value > 2 * modulo) {
    const double turns = (bound - value) / modulo;
    if (turns > 1e12) {
      value = bound - std::fmod(bound - value, modulo);
    } else {
      value += (std::floor(turns) - 1) * modulo;
    }
  }
  while (value < bound) {
    value += modulo;
  }
}

// -1 for x < 0, +1 otherwise: zero counts as positive.
template <typename T>
constexpr int ZAV_SIGN(T x) {
  return x < 0 ? -1 : 1;
}

#pragma once
// Small arithmetic shared by the control laws.

#include <cmath>

// The wrapping loops step one turn at a time. A value many turns away (or an
// infinite one) would keep them going for ever, so such a value is first
// brought within one turn; NaN and infinity come out as NaN, which the
// callers' checks then catch. Ordinary values are left to the loops.
inline double ZAV_ReduceFarTurns(double value, double modulo) {
  if (!(std::fabs(value) <= 1000.0 * modulo)) {
    return std::fmod(value, modulo);
  }
  return value;
}

// -1 for x < 0, +1 otherwise: zero counts as positive.
template <typename T>
constexpr int ZAV_SIGN(T x) {
  return x < 0 ? -1 : 1;
}

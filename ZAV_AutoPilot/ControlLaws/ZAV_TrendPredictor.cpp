/*
 * Keeps the last capacity samples in a ring buffer and extrapolates linearly from the oldest
 * sample to the newest. ZAV_AddValue writes at next and wraps it. ZAV_Predict finds the oldest and
 * newest slots. On a wrapping scale it first rewrites the newest sample relative to the one before
 * it, then brings the prediction back into min..max.
 */
#include "ZAV_AutoPilot/ControlLaws/ZAV_TrendPredictor.h"

#include <cmath>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_ControlLawMath.h"

namespace {}

ZAV_TrendPredictor::ZAV_TrendPredictor(int capacity_) : capacity(capacity_) {
  ZAV_CHECK(capacity > 0);
  values.assign(static_cast<std::size_t>(capacity), 0.0);
  ZAV_min.ZAV_Set(0);
  ZAV_max.ZAV_Set(0);
  ZAV_modulo.ZAV_Set(0);
}

void ZAV_TrendPredictor::ZAV_SetRange(int min, int max) {
  ZAV_min.ZAV_Set(min);
  ZAV_max.ZAV_Set(max);
  // Integer subtraction: (0, 360) gives 360 and (-180, 180) also gives 360.
  ZAV_modulo.ZAV_Set(max - min);
  ZAV_CHECK(ZAV_modulo.ZAV_GetTheValue() > 0);
}

void ZAV_TrendPredictor::ZAV_AddValue(double value) {
  values[static_cast<std::size_t>(next)] = value;
  next += 1;
  if (next == capacity) {
    next = 0;
  }
  if (count < capacity) {
    count += 1;
  }
}

void ZAV_TrendPredictor::ZAV_FindOldestAndNewest() {
  // Once full, next is the oldest slot. With capacity 10, next 3 gives oldest 3 and newest 2, and
  // next 0 gives newest 9.
  if (count >= capacity) {
    oldest = next;
    newest = (next != 0 ? next : capacity) - 1;
  } else {
    oldest = 0;
    // Before the buffer fills, samples run from slot 0 up to next - 1.
    newest = next - 1;
  }
}

// Rewrites the newest sample as the previous one plus the short way round, so
// that 358, 359, 1 is held as 358, 359, 361.
void ZAV_TrendPredictor::ZAV_UnwrapNewest() {
  const int modulo = ZAV_modulo.ZAV_GetTheValue();
  // Only called with at least two samples, so before the buffer is full newest is at least 1 and
  // this slot holds a real sample.
  const int previous = (newest != 0 ? newest : capacity) - 1;
  double& newestValue = values[static_cast<std::size_t>(newest)];
  const double previousValue = values[static_cast<std::size_t>(previous)];
  double d = newestValue - previousValue;
  // Integer halving, 180 for 360. With previous 359 and newest 1, d is -358; adding a turn gives
  // 2, and 361 is stored.
  if (std::fabs(d) > modulo / 2) {
    ZAV_SubtractTurnsWhileAbove(d, modulo / 2, modulo);
    ZAV_AddTurnsWhileBelow(d, (-modulo) / 2, modulo);
    newestValue = previousValue + d;
  }
}

double ZAV_TrendPredictor::ZAV_Predict(double horizon) {
  if (count == 0) {
    // Empty history gives 0 even on a wrapping scale, before any range is applied.
    return 0.0;
  }
  ZAV_FindOldestAndNewest();
  const int modulo = ZAV_modulo.ZAV_GetTheValue();
  if (modulo != 0 && count >= 2) {
    ZAV_UnwrapNewest();
  }
  const double newestValue = values[static_cast<std::size_t>(newest)];
  const double oldestValue = values[static_cast<std::size_t>(oldest)];
  // Divided by the samples held, not by the intervals between them: the
  // trend is deliberately damped.
  double prediction = (newestValue - oldestValue) / count * horizon + newestValue;
  if (modulo != 0) {
    const double min = ZAV_min.ZAV_GetTheValue();
    const double max = ZAV_max.ZAV_GetTheValue();
    if (prediction <= max) {
      ZAV_AddTurnsWhileBelow(prediction, min, modulo);
    } else {
      ZAV_SubtractTurnsWhileAbove(prediction, max, modulo);
    }
  }
  return prediction;
}

double ZAV_TrendPredictor::ZAV_AddAndPredict(double value, double horizon) {
  ZAV_AddValue(value);
  return ZAV_Predict(horizon);
}

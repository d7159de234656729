/*
 * Returns a copy whose numbers are brought into fixed ranges: a value that is not finite becomes 0
 * (height above ground becomes 1000), the heading and runway heading are wrapped into 0 .. 360,
 * bank into -180 .. 180, and everything else is clamped.
 */
#include "ZAV_Simulator/Render/HudValues.h"

#include <algorithm>
#include <cmath>

namespace simulator {

namespace {

double Finite(double v, double lo, double hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : 0.0; }

// std::fmod keeps the sign of its first argument, so a negative remainder is lifted by 360. For
// example, a bank of 190 with lo -180 gives fmod(370, 360) = 10, which returns -170, and a heading
// of -30 gives -30 + 360 = 330.
double Wrapped(double degrees, double lo) {
  if (!std::isfinite(degrees)) return 0.0;
  double d = std::fmod(degrees - lo, 360.0);
  if (d < 0) d += 360.0;
  return d + lo;
}

}  // namespace

HudValues HudValues::Sanitised() const {
  HudValues v = *this;
  v.altitudeFt = Finite(altitudeFt, -99999.0, 999999.0);
  v.speedKt = Finite(speedKt, -9999.0, 99999.0);
  v.headingDeg = Wrapped(headingDeg, 0.0);
  v.bankDeg = Wrapped(bankDeg, -180.0);
  v.pitchDeg = Finite(pitchDeg, -90.0, 90.0);
  v.verticalSpeedFpm = Finite(verticalSpeedFpm, -99999.0, 99999.0);
  v.throttle = Finite(throttle, 0.0, 1000.0);
  v.elevator = Finite(elevator, -1.0, 1.0);
  // Unlike the others, a height that is not finite falls back to the field's default of 1000
  // rather than 0, and it never goes below 4.
  v.heightAboveGroundFt = std::isfinite(heightAboveGroundFt) ? std::clamp(heightAboveGroundFt, 4.0, 1e7) : 1000.0;
  v.northFt = Finite(northFt, -1e12, 1e12);
  v.eastFt = Finite(eastFt, -1e12, 1e12);
  // v is a copy of *this, so v.runway is engaged exactly when runway is and can be written through
  // directly.
  if (runway) {
    v.runway->alongFt = Finite(runway->alongFt, -1e9, 1e9);
    v.runway->acrossFt = Finite(runway->acrossFt, -1e9, 1e9);
    v.runway->headingDeg = Wrapped(runway->headingDeg, 0.0);
    v.runway->lengthFt = Finite(runway->lengthFt, 0.0, 1e6);
    v.runway->widthFt = Finite(runway->widthFt, 0.0, 1e4);
  }
  return v;
}

}  // namespace simulator

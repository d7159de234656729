/*
 * Plain arithmetic with no state; the circuit calls ZAV_NextCircuitFraction before each
 * ZAV_CircuitHeading.
 */
#include "ZAV_AutoPilot/Flying/ZAV_SequenceMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kClimbAboveTakeOff = 2500.0;
constexpr double kGoldenRatioFraction = 0.6180339887498949;
constexpr double kSlowestGroundSpeed = 0.001;

}  // namespace

double ZAV_TakeOffAltitude(double takeOffPointAltitude) {
  // Adding 99.999 before truncation rounds up: 1234 + 2500 + 99.999 gives 3833, then 3800; an
  // exact 1300 gives 3899, so 3800 and not 3900.
  const auto feet = static_cast<long long>(std::trunc(takeOffPointAltitude + kClimbAboveTakeOff + 99.999));
  return static_cast<double>(feet / 100 * 100);
}

double ZAV_NextCircuitFraction(double fraction) {
  fraction += kGoldenRatioFraction;
  // Kept in 0 ... 1 by a single subtraction, which suffices because both the input and the step
  // are below 1.
  if (fraction >= 1.0) {
    fraction -= 1.0;
  }
  return fraction;
}

double ZAV_CircuitHeading(double runwayHeading, double fraction) {
  // Runway 90 with fraction 0 gives -170, brought round to 190; fraction near 1 gives -10, so 350.
  const auto degrees = static_cast<long long>(std::trunc(runwayHeading - 80.0 - 180.0 + 160.0 * fraction));
  // The remainder keeps the sign of a negative sum: brought round into 0 ... 359.
  const long long heading = degrees % 360;
  return static_cast<double>(heading < 0 ? heading + 360 : heading);
}

double ZAV_TimeToGo(double distance, double speed) { return distance / std::max(speed, kSlowestGroundSpeed) * 3600.0; }

int ZAV_WholeSeconds(double seconds) {
  constexpr double kLongest = std::numeric_limits<int>::max();
  // Clamping first keeps the conversion to int defined for huge times.
  return static_cast<int>(std::trunc(std::clamp(seconds, -kLongest, kLongest)));
}

/*
 * Computes one steering heading from an offset and a course, without keeping state. The distance
 * along the course picks the gain and the aim point. The bearing to that aim is then corrected by
 * the gain times how far it is off the course, clamped to 30 degrees.
 */
#include "ZAV_AutoPilot/Flying/ZAV_CourseGuidance.h"

#include <algorithm>
#include <cmath>

#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"

namespace {

constexpr double kFarGain = 2.0;
constexpr double kNearGain = 0.1;
constexpr double kFadeStartFeet = 2000.0;  // the gain starts to fall here before the point
constexpr double kLookAheadFeet = 500.0;   // inside this the aim is this far ahead on the line
constexpr double kLargestCorrection = 30.0;

}  // namespace

ZAV_CourseGuidanceResult ZAV_CourseGuidance(double x, double y, double course) {
  const double theta = course * ZAV_RadiansPerDegree;
  const double r = std::sqrt(x * x + y * y);
  const double along = x * std::sin(theta) + y * std::cos(theta);

  double aimX = -x;
  double aimY = -y;
  double gain = kFarGain;
  const double before = -along;
  // Example: 1250 feet before the point, the gain is 0.1 + 750 × 1.9 / 1500 = 1.05.
  if (before <= kFadeStartFeet) {
    if (before <= kLookAheadFeet) {
      gain = kNearGain;
      aimX += (along + kLookAheadFeet) * std::sin(theta);
      aimY += (along + kLookAheadFeet) * std::cos(theta);
    } else {
      gain = kNearGain + (before - kLookAheadFeet) * (kFarGain - kNearGain) / (kFadeStartFeet - kLookAheadFeet);
    }
  }

  // Converts atan2's angle, counter-clockwise from east, into a bearing clockwise from north.
  double bearing = 90.0 - std::atan2(aimY, aimX) * ZAV_DegreesPerRadian;
  if (bearing < 0.0) {
    bearing += 360.0;
  }
  // remainder keeps the difference within ±180, so a bearing of 350 against a course of 10 gives
  // -20, not 340.
  const double offCourse = std::remainder(bearing - course, 360.0);
  const double correction = std::clamp(offCourse * gain, -kLargestCorrection, kLargestCorrection);
  double heading = std::fmod(bearing + correction, 360.0);
  if (heading < 0.0) {
    heading += 360.0;
  }
  return {heading, along, r};
}

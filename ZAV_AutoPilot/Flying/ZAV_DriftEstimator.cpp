#include "ZAV_AutoPilot/Flying/ZAV_DriftEstimator.h"

#include <algorithm>
#include <cmath>

#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"

namespace {

// Fixes closer than this in time are too near for the HUD's readings to
// tell the wind: the sample waits for a later fix.
constexpr double kShortestSampleSeconds = 4.0;
// Farther apart than this (readings lost) the reckoning has drifted too far.
constexpr double kLongestSampleSeconds = 60.0;
// Each sample moves the wind this share of the way: the readings' noise
// averaged over a few fixes.
constexpr double kSampleWeight = 0.5;
// The steepest angle into the wind, as the sine of it.
constexpr double kMostIntoWind = 0.8;

double FeetNorth(double fromLatitude, double toLatitude) {
  return (toLatitude - fromLatitude) * ZAV_RadiansPerDegree * ZAV_EarthRadiusFeet;
}
double FeetEast(double latitude, double fromLongitude, double toLongitude) {
  return (toLongitude - fromLongitude) * ZAV_RadiansPerDegree * ZAV_EarthRadiusFeet *
         std::cos(latitude * ZAV_RadiansPerDegree);
}

}  // namespace

void ZAV_DriftEstimator::ZAV_ReckonTo(double time) {
  const double dt = time - ZAV_ReckonedUntil;
  if (!ZAV_HasMotion || dt <= 0.0) {
    return;
  }
  // Between two motions the mean of their velocities: in a turn the way
  // bends between them.
  const double north = 0.5 * (ZAV_PreviousVelocityNorth + ZAV_VelocityNorth) * dt;
  const double east = 0.5 * (ZAV_PreviousVelocityEast + ZAV_VelocityEast) * dt;
  ZAV_PreviousVelocityNorth = ZAV_VelocityNorth;
  ZAV_PreviousVelocityEast = ZAV_VelocityEast;
  ZAV_SinceFixNorth += north;
  ZAV_SinceFixEast += east;
  ZAV_SinceReferenceNorth += north;
  ZAV_SinceReferenceEast += east;
  if (!ZAV_OnGround) {
    ZAV_AirborneSinceFix += dt;
  }
  ZAV_ReckonedUntil = time;
}

void ZAV_DriftEstimator::ZAV_Motion(double time, double heading, double speed, double verticalSpeed, bool onGround) {
  ZAV_OnGround = onGround;
  const double v = speed * ZAV_FeetPerSecondPerKnot;
  const double w = verticalSpeed / 60.0;
  const double h = std::abs(w) <= v ? std::sqrt(v * v - w * w) : 0.0;
  ZAV_VelocityNorth = h * std::cos(heading * ZAV_RadiansPerDegree);
  ZAV_VelocityEast = h * std::sin(heading * ZAV_RadiansPerDegree);
  if (!ZAV_HasMotion) {
    ZAV_HasMotion = true;
    ZAV_ReckonedUntil = ZAV_HasFix ? ZAV_FixTime : time;
    ZAV_PreviousVelocityNorth = ZAV_VelocityNorth;
    ZAV_PreviousVelocityEast = ZAV_VelocityEast;
  }
  ZAV_ReckonTo(time);
}

void ZAV_DriftEstimator::ZAV_Fix(double time, double latitude, double longitude, bool onGround) {
  if (ZAV_HasFix && time <= ZAV_FixTime) {
    return;  // the same reading again
  }
  ZAV_ReckonTo(time);
  // Reckoned past the fix already (its reading came late): that much of the way is after it.
  const double lateNorth = ZAV_HasMotion ? ZAV_VelocityNorth * (ZAV_ReckonedUntil - time) : 0.0;
  const double lateEast = ZAV_HasMotion ? ZAV_VelocityEast * (ZAV_ReckonedUntil - time) : 0.0;

  const double interval = time - ZAV_ReferenceTime;
  if (ZAV_HasReference && ZAV_HasMotion && interval >= kShortestSampleSeconds) {
    if (!onGround && interval <= kLongestSampleSeconds) {
      const double airNorth = ZAV_SinceReferenceNorth - lateNorth;
      const double airEast = ZAV_SinceReferenceEast - lateEast;
      const double groundNorth = FeetNorth(ZAV_ReferenceLatitude, latitude);
      const double groundEast = FeetEast(latitude, ZAV_ReferenceLongitude, longitude);
      const double north = (groundNorth - airNorth) / interval / ZAV_FeetPerSecondPerKnot;
      const double east = (groundEast - airEast) / interval / ZAV_FeetPerSecondPerKnot;
      const double weight = ZAV_NWindSamples == 0 ? 1.0 : kSampleWeight;
      ZAV_WindNorthKnots += weight * (north - ZAV_WindNorthKnots);
      ZAV_WindEastKnots += weight * (east - ZAV_WindEastKnots);
      ++ZAV_NWindSamples;
    }
    ZAV_HasReference = false;
  }
  if (onGround) {
    ZAV_HasReference = false;
  } else if (!ZAV_HasReference) {
    ZAV_HasReference = true;
    ZAV_ReferenceTime = time;
    ZAV_ReferenceLatitude = latitude;
    ZAV_ReferenceLongitude = longitude;
    ZAV_SinceReferenceNorth = lateNorth;
    ZAV_SinceReferenceEast = lateEast;
  }

  ZAV_HasFix = true;
  ZAV_FixTime = time;
  ZAV_FixLatitude = latitude;
  ZAV_FixLongitude = longitude;
  ZAV_SinceFixNorth = lateNorth;
  ZAV_SinceFixEast = lateEast;
  ZAV_AirborneSinceFix = ZAV_OnGround ? 0.0 : std::max(0.0, ZAV_ReckonedUntil - time);
  if (!ZAV_HasMotion) {
    ZAV_ReckonedUntil = time;
  }
}

double ZAV_DriftEstimator::ZAV_GetLatitude() const {
  const double north = ZAV_SinceFixNorth + ZAV_WindNorthKnots * ZAV_FeetPerSecondPerKnot * ZAV_AirborneSinceFix;
  return ZAV_FixLatitude + north / ZAV_EarthRadiusFeet / ZAV_RadiansPerDegree;
}

double ZAV_DriftEstimator::ZAV_GetLongitude() const {
  const double east = ZAV_SinceFixEast + ZAV_WindEastKnots * ZAV_FeetPerSecondPerKnot * ZAV_AirborneSinceFix;
  return ZAV_FixLongitude +
         east / (ZAV_EarthRadiusFeet * std::cos(ZAV_FixLatitude * ZAV_RadiansPerDegree)) / ZAV_RadiansPerDegree;
}

double ZAV_HeadingForTrack(double track, double airspeed, double windNorth, double windEast) {
  const double t = track * ZAV_RadiansPerDegree;
  // The wind's part across the track, toward its right.
  const double across = -windNorth * std::sin(t) + windEast * std::cos(t);
  const double sine = airspeed > 0.0 ? std::clamp(-across / airspeed, -kMostIntoWind, kMostIntoWind) : 0.0;
  double heading = std::fmod(track + std::asin(sine) * ZAV_DegreesPerRadian, 360.0);
  if (heading < 0.0) {
    heading += 360.0;
  }
  return heading;
}

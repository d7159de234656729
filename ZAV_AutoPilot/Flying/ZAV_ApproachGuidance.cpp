/*
 * Turns an estimated position and the current approach phase into one step's orders. The offset
 * from the threshold goes through course guidance, which gives the heading and the distance along
 * the centre line, and that distance picks the marker zone. Before the threshold, the glide-path
 * altitude, the angle to the aim point and a vertical course-guidance angle feed the phase step,
 * and the angle it returns becomes feet per minute at the measured speed. The phase is the only
 * state, so the caller must pass each step's returned phase into the next.
 */
#include "ZAV_AutoPilot/Flying/ZAV_ApproachGuidance.h"

#include <cmath>

#include "ZAV_AutoPilot/Flying/ZAV_CourseGuidance.h"
#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceMath.h"

namespace {

// The marker bounds are written in metres but stored in feet, so the zone tests compare directly
// with the feet that ZAV_ApproachStep passes.
constexpr double Feet(double metres) { return metres / ZAV_MetresPerFoot; }
constexpr double kOuterMarkerFrom = Feet(6600.0);
constexpr double kOuterMarkerTo = Feet(7800.0);
constexpr double kMiddleMarkerFrom = Feet(800.0);
constexpr double kMiddleMarkerTo = Feet(1400.0);
constexpr double kInnerMarkerTo = Feet(300.0);

// The aim point is this high over the threshold.
constexpr double kAimHeight = 50.0;
constexpr double kGlidePathDegrees = 3.0;
// 3 degrees in radians, standing in for its tangent.
constexpr double kGlidePathSlope = 0.052359877559816664;
// Closer to the glide path than this, its own angle is flown.
constexpr double kOnGlidePathFeet = 50.0;
// Past the threshold the aircraft sinks onto the runway at this rate.
constexpr double kTouchDownVerticalSpeed = -50.0;
// The approach speed reaches the initial speed this far out.
constexpr double kInitialSpeedDistance = 95492.96585516131;

}  // namespace

// Each band is open below and closed above, so exactly 6600 m before the threshold is no zone
// while 7800 m is outer. Zero and negative distances fall through to none.
int ZAV_MarkerZone(double d) {
  if (d > kOuterMarkerFrom && d <= kOuterMarkerTo) {
    return ZAV_MARKER_OUTER;
  }
  if (d > kMiddleMarkerFrom && d <= kMiddleMarkerTo) {
    return ZAV_MARKER_MIDDLE;
  }
  if (d > 0.0 && d <= kInnerMarkerTo) {
    return ZAV_MARKER_INNER;
  }
  return ZAV_MARKER_NONE;
}

// On a flat earth, latitude differences become feet along the earth's radius. Longitude
// differences are shortened by the cosine of the runway's latitude, so at 60 degrees they count
// half as much as at the equator.
ZAV_RunwayOffset ZAV_OffsetFromRunway(const ZAV_Runway& runway, double latitude, double longitude) {
  const double east = (longitude - runway.ZAV_Longitude) * ZAV_RadiansPerDegree * ZAV_EarthRadiusFeet *
                      std::cos(runway.ZAV_Latitude * ZAV_RadiansPerDegree);
  const double north = (latitude - runway.ZAV_Latitude) * ZAV_RadiansPerDegree * ZAV_EarthRadiusFeet;
  return {east, north};
}

// Example: 10,000 feet out, the path is 50 + 10000 × 0.05236 ≈ 574 feet above the threshold
// elevation.
double ZAV_GlidePathAltitude(double runwayAltitude, double distance) {
  return runwayAltitude + kAimHeight + distance * kGlidePathSlope;
}

// Example: 574 feet above the threshold at 10,000 feet gives atan2(-524, 10000) ≈ -3.0 degrees.
double ZAV_AngleToAimPoint(double altitude, double runwayAltitude, double distance) {
  return std::atan2(-(altitude - runwayAltitude - kAimHeight), distance) * ZAV_DegreesPerRadian;
}

// The vertical plane is handed to course guidance as if it were the ground: height as x, minus the
// distance as y, and -3 degrees as the course. Headings just under 360 therefore become small
// negative flight-path angles.
double ZAV_DescentAngle(double heightAboveRunway, double distance) {
  return ZAV_CourseGuidance(heightAboveRunway, -distance, -kGlidePathDegrees).ZAV_Heading - 360.0;
}

// Phases only move from start to above or below, and then to on the glide path. The default branch
// keeps on the glide path whatever the altitude does, so later drift is corrected by the doubled
// angle and never by re-entering above or below.
ZAV_ApproachVertical ZAV_ApproachPhaseStep(int phase, double altitude, double glidePathAltitude, double angleToAimPoint,
                                           double descentAngle) {
  const auto onGlidePath = [&]() -> ZAV_ApproachVertical {
    // Example: 100 feet high with the aim point 3.5 degrees down, the order is -(2 × 0.5 + 3) = -4
    // degrees.
    if (std::abs(altitude - glidePathAltitude) <= kOnGlidePathFeet) {
      return {ZAV_APPROACH_ON_GLIDE_PATH, false, angleToAimPoint};
    }
    // Twice as far off the 3-degree line as the aircraft is: steeper above it, shallower below.
    return {ZAV_APPROACH_ON_GLIDE_PATH, false, -(2.0 * (-angleToAimPoint - kGlidePathDegrees) + kGlidePathDegrees)};
  };
  switch (phase) {
    case ZAV_APPROACH_START:
      // Exactly on the glide path at the start counts as below: the start altitude is held until
      // the descending path meets it.
      return altitude <= glidePathAltitude ? ZAV_ApproachVertical{ZAV_APPROACH_BELOW, true, 0.0}
                                           : ZAV_ApproachVertical{ZAV_APPROACH_ABOVE, false, descentAngle};
    case ZAV_APPROACH_ABOVE:
      return altitude > glidePathAltitude ? ZAV_ApproachVertical{ZAV_APPROACH_ABOVE, false, descentAngle}
                                          : onGlidePath();
    case ZAV_APPROACH_BELOW:
      return altitude < glidePathAltitude ? ZAV_ApproachVertical{ZAV_APPROACH_BELOW, true, 0.0} : onGlidePath();
    default:
      return onGlidePath();
  }
}

// Speed in feet per second times the angle in radians, times 60. Example: 130 knots at -3 degrees
// gives about -690 feet per minute.
double ZAV_VerticalSpeedForAngle(double speed, double angle) {
  return speed * ZAV_FeetPerSecondPerKnot * (angle * ZAV_RadiansPerDegree) * 60.0;
}

ZAV_ApproachOrders ZAV_ApproachStep(const ZAV_Runway& runway, const ZAV_ApproachPosition& position, int phase) {
  const ZAV_RunwayOffset offset = ZAV_OffsetFromRunway(runway, position.ZAV_Latitude, position.ZAV_Longitude);
  const ZAV_CourseGuidanceResult guidance = ZAV_CourseGuidance(offset.ZAV_East, offset.ZAV_North, runway.ZAV_Heading);
  ZAV_ApproachOrders orders{};
  orders.ZAV_Heading = guidance.ZAV_Heading;
  // Course guidance counts negative before the threshold, so the sign is flipped to give the feet
  // still to go.
  orders.ZAV_BeforeThreshold = -guidance.ZAV_Along;
  orders.ZAV_MarkerZone = ZAV_MarkerZone(orders.ZAV_BeforeThreshold);
  orders.ZAV_Phase = phase;
  // Past the threshold the phase is returned unchanged, ZAV_Hold stays false from the zeroed
  // orders, and the fixed sink rate is the only vertical order.
  if (orders.ZAV_BeforeThreshold < 0.0) {
    orders.ZAV_PastThreshold = true;
    orders.ZAV_VerticalSpeed = kTouchDownVerticalSpeed;
    return orders;
  }
  const double r = guidance.ZAV_Distance;
  // The glide path and the aim angle use the estimated altitude, while the vertical course
  // guidance uses the HUD's measured altitude. r is the straight-line distance to the threshold,
  // not the distance along the centre line.
  const ZAV_ApproachVertical vertical =
      ZAV_ApproachPhaseStep(phase, position.ZAV_Altitude, ZAV_GlidePathAltitude(runway.ZAV_Altitude, r),
                            ZAV_AngleToAimPoint(position.ZAV_Altitude, runway.ZAV_Altitude, r),
                            ZAV_DescentAngle(position.ZAV_MeasuredAltitude - runway.ZAV_Altitude, r));
  orders.ZAV_Phase = vertical.ZAV_Phase;
  orders.ZAV_Hold = vertical.ZAV_Hold;
  // While holding, the vertical speed stays zero from the zeroed orders.
  if (!vertical.ZAV_Hold) {
    orders.ZAV_VerticalSpeed = ZAV_VerticalSpeedForAngle(position.ZAV_MeasuredSpeed, vertical.ZAV_FlightPathAngle);
  }
  return orders;
}

// The speed is linear between the threshold and kInitialSpeedDistance, so halfway out it is the
// mean of the two speeds.
double ZAV_ApproachSpeed(double d, double finalSpeed, double initialSpeed) {
  if (d < 0.0) {
    return finalSpeed;
  }
  if (d > kInitialSpeedDistance) {
    return initialSpeed;
  }
  return finalSpeed + (initialSpeed - finalSpeed) * d / kInitialSpeedDistance;
}

// A speed of zero or less, or a distance not before the threshold, gives -1. Exactly at the
// threshold the seconds are 0, which also gives -1.
int ZAV_SecondsToThreshold(double d, double speed) {
  const double seconds = speed > 0.0 ? d / (speed * ZAV_FeetPerSecondPerKnot) : -1.0;
  return seconds > 0.0 ? ZAV_WholeSeconds(seconds) : -1;
}

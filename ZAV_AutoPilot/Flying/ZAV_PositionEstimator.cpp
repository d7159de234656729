/*
 * Keeps a dead-reckoned position: COM fixes overwrite it, and each HUD record stores the latest
 * motion and advances the position from the last estimate time to the record's time.
 */
#include "ZAV_AutoPilot/Flying/ZAV_PositionEstimator.h"

#include <cmath>

#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"

bool ZAV_PositionEstimator::ZAV_COMUpdate(const ZAV_APIValues& values) {
  if (!values.HasAPIAltitude || !values.HasAPILatitude || !values.HasAPILongitude) {
    return false;
  }
  ZAV_HasFix = true;
  // The fix's time becomes the base from which the next HUD record measures elapsed time.
  ZAV_EstimateTime = values.TimeOfReading;
  ZAV_Altitude = values.APIAltitude;
  ZAV_Latitude = values.APILatitude;
  ZAV_Longitude = values.APILongitude;
  return true;
}

bool ZAV_PositionEstimator::ZAV_HUDUpdate(const ZAV_Thread_HUD_Stuff& record) {
  if (!record.ZAV_HasAltitude || !record.ZAV_HasHeading || !record.ZAV_HasSpeed || !record.ZAV_HasVerticalSpeed) {
    return false;
  }
  ZAV_Heading = record.ZAV_Measured_HUD_Heading;
  ZAV_Speed = record.ZAV_Measured_HUD_Speed;
  ZAV_VerticalSpeed = record.ZAV_Measured_HUD_VerticalSpeed;
  // Before the first fix the motion is stored but there is nothing to move yet.
  if (ZAV_HasFix) {
    ZAV_MoveTo(record.ZAV_MeasurementTimer);
  }
  return true;
}

void ZAV_PositionEstimator::ZAV_MoveTo(double time) {
  const double dt = time - ZAV_EstimateTime;
  const double v = ZAV_Speed * ZAV_FeetPerNauticalMile / 3600.0;  // feet per second
  const double w = ZAV_VerticalSpeed / 60.0;                      // feet per second
  // The HUD speed is taken as the total along the flight path, so the ground-plane part is what
  // remains after the vertical part; if the vertical part exceeds it, none is left.
  const double h = std::abs(w) <= v ? std::sqrt(v * v - w * w) : 0.0;
  const double heading = ZAV_Heading * ZAV_RadiansPerDegree;
  const double northKnots = std::cos(heading) * h * 3600.0 / ZAV_FeetPerNauticalMile;
  const double eastKnots = std::sin(heading) * h * 3600.0 / ZAV_FeetPerNauticalMile;
  // One minute of latitude per nautical mile: 120 knots north for 30 s is 1 nautical mile, or 1/60
  // degree.
  ZAV_Latitude += northKnots * dt / 3600.0 / 60.0;
  // A degree of longitude shrinks with the cosine of the already updated latitude.
  ZAV_Longitude += eastKnots * dt / 3600.0 / 60.0 / std::cos(ZAV_Latitude * ZAV_RadiansPerDegree);
  ZAV_Altitude += w * dt;
  ZAV_EstimateTime = time;
}

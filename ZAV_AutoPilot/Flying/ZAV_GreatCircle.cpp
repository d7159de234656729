/*
 * Distance is the central angle from the spherical law of cosines scaled by the Earth's radius,
 * and the course is the standard initial-bearing formula; both take degrees and convert with the
 * shared constants.
 */
#include "ZAV_AutoPilot/Flying/ZAV_GreatCircle.h"

#include <algorithm>
#include <cmath>

#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"

double ZAV_GreatCircleDistanceNM(double fromLatitude, double fromLongitude, double toLatitude, double toLongitude) {
  const double colatitude1 = (90.0 - fromLatitude) * ZAV_RadiansPerDegree;
  const double colatitude2 = (90.0 - toLatitude) * ZAV_RadiansPerDegree;
  const double dLongitude = (toLongitude - fromLongitude) * ZAV_RadiansPerDegree;
  const double cosAngle = std::cos(colatitude1) * std::cos(colatitude2) +
                          std::sin(colatitude1) * std::sin(colatitude2) * std::cos(dLongitude);
  // Rounding can take the cosine of two close points just past 1.
  const double angle = std::acos(std::clamp(cosAngle, -1.0, 1.0));
  // The angle in radians times the radius in feet gives the arc in feet, then divided into
  // nautical miles.
  return angle * ZAV_EarthRadiusFeet / ZAV_FeetPerNauticalMile;
}

double ZAV_InitialGreatCircleCourse(double fromLatitude, double fromLongitude, double toLatitude, double toLongitude) {
  const double latitude1 = fromLatitude * ZAV_RadiansPerDegree;
  const double latitude2 = toLatitude * ZAV_RadiansPerDegree;
  const double dLongitude = (toLongitude - fromLongitude) * ZAV_RadiansPerDegree;
  double course = std::atan2(std::sin(dLongitude),
                             std::cos(latitude1) * std::tan(latitude2) - std::sin(latitude1) * std::cos(dLongitude)) *
                  ZAV_DegreesPerRadian;
  // atan2 gives -180 ... 180; from (0, 0) to (0, -1) it gives -90, which becomes 270.
  if (course < 0.0) {
    course += 360.0;
  }
  return course;
}

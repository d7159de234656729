#include "ZAV_Simulator/Model/Runway.h"

#include <algorithm>
#include <cmath>

#include "ZAV_Simulator/Model/Earth.h"

namespace simulator {

Vec3 Runway::Threshold() const { return UnitVector(thresholdLatitude, thresholdLongitude); }

Runway::Offset Runway::OffsetOf(Vec3 unit) const {
  const Vec3 threshold = Threshold();
  const Vec3 along = HorizontalDirection(LocalFrameAt(threshold), headingDeg);
  // The centreline's great circle has the normal threshold x along, which points left.
  const Vec3 left = Cross(threshold, along);
  const double acrossAngle = std::asin(std::clamp(Dot(unit, left), -1.0, 1.0));
  const double alongAngle = std::atan2(Dot(unit, along), Dot(unit, threshold));
  return {alongAngle * kEarthRadiusFt, -acrossAngle * kEarthRadiusFt};
}

Vec3 Runway::PointAt(double alongFt, double acrossFt) const {
  const Vec3 onCentreline = MoveAlong(Threshold(), headingDeg, alongFt);
  // Step sideways at right angles to the centreline's great circle.
  const Vec3 threshold = Threshold();
  const Vec3 along = HorizontalDirection(LocalFrameAt(threshold), headingDeg);
  const Vec3 left = Normalised(Cross(threshold, along));
  const double angle = -acrossFt / kEarthRadiusFt;
  return Normalised(std::cos(angle) * onCentreline + std::sin(angle) * left);
}

}  // namespace simulator

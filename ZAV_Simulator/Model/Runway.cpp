#include "ZAV_Simulator/Model/Runway.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ZAV_Simulator/Model/Earth.h"

namespace simulator {

namespace {

// "EGLL 27" -> "EGLL 09". A name without a designator of 01 to 36 after its
// last space gets " reciprocal" added, so that the two ends still differ.
std::string ReciprocalName(const std::string& name) {
  const std::size_t space = name.rfind(' ');
  if (space != std::string::npos) {
    const char* first = name.data() + space + 1;
    const char* last = name.data() + name.size();
    int designator = 0;
    const auto [end, error] = std::from_chars(first, last, designator);
    if (error == std::errc() && end == last && last - first == 2 && designator >= 1 && designator <= 36) {
      const int reciprocal = (designator + 17) % 36 + 1;
      return name.substr(0, space + 1) + static_cast<char>('0' + reciprocal / 10) +
             static_cast<char>('0' + reciprocal % 10);
    }
  }
  return name + " reciprocal";
}

}  // namespace

Vec3 Runway::Threshold() const { return UnitVector(thresholdLatitude, thresholdLongitude); }

Runway::Centreline Runway::CentrelineFrame() const {
  const Vec3 threshold = Threshold();
  const Vec3 along = HorizontalDirection(LocalFrameAt(threshold), headingDeg);
  return {threshold, along, Cross(threshold, along)};
}

Runway::Offset Runway::Centreline::OffsetOf(Vec3 unit) const {
  // The centreline's great circle has the normal threshold x along, which points left.
  const double acrossAngle = std::asin(std::clamp(Dot(unit, left), -1.0, 1.0));
  const double alongAngle = std::atan2(Dot(unit, along), Dot(unit, threshold));
  return {alongAngle * kEarthRadiusFt, -acrossAngle * kEarthRadiusFt};
}

Runway::Offset Runway::OffsetOf(Vec3 unit) const { return CentrelineFrame().OffsetOf(unit); }

Vec3 Runway::PointAt(double alongFt, double acrossFt) const {
  const Vec3 onCentreline = MoveAlong(Threshold(), headingDeg, alongFt);
  // Step sideways at right angles to the centreline's great circle.
  const Centreline centreline = CentrelineFrame();
  const Vec3 left = Normalised(centreline.left);
  const double angle = -acrossFt / kEarthRadiusFt;
  return Normalised(std::cos(angle) * onCentreline + std::sin(angle) * left);
}

Runway Runway::Reciprocal() const {
  const LatLon farEnd = ToLatLon(PointAt(lengthFt, 0.0));
  return {ReciprocalName(name),
          farEnd.latitude,
          farEnd.longitude,
          elevationFt,
          WrapDegrees360(headingDeg + 180.0),
          lengthFt,
          widthFt};
}

}  // namespace simulator

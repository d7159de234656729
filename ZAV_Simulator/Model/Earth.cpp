/*
 * Geometry on a sphere: points as earth-centred unit vectors converted to and from latitude and
 * longitude, north-east-up frames at a point, headings in those frames, great-circle distances,
 * and moves along a heading.
 */
#include "ZAV_Simulator/Model/Earth.h"

#include <cmath>

namespace simulator {

double WrapDegrees360(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) {
    wrapped += 360.0;
  }
  // A tiny negative input plus 360 can round to exactly 360, which this maps to 0.
  return wrapped >= 360.0 ? 0.0 : wrapped;
}

double WrapDegrees180(double degrees) {
  double wrapped = WrapDegrees360(degrees);
  // Both 180 and -180 come out as 180.
  return wrapped > 180.0 ? wrapped - 360.0 : wrapped;
}

Vec3 UnitVector(double latitudeDeg, double longitudeDeg) {
  const double lat = Radians(latitudeDeg);
  const double lon = Radians(longitudeDeg);
  return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

LatLon ToLatLon(Vec3 unit) {
  const double horizontal = std::hypot(unit.x, unit.y);
  // atan2 against the horizontal length gives the latitude even for a vector slightly off unit
  // length.
  return {Degrees(std::atan2(unit.z, horizontal)), Degrees(std::atan2(unit.y, unit.x))};
}

LocalFrame LocalFrameAt(Vec3 unit) {
  const Vec3 up = Normalised(unit);
  const Vec3 pole{0.0, 0.0, 1.0};
  Vec3 east = Cross(pole, up);
  if (Length(east) < 1e-12) {
    // At a pole every direction is south (or north); take the 0 degree
    // meridian's side as the frame's reference.
    east = {0.0, 1.0, 0.0};
  }
  east = Normalised(east);
  // Up and east are perpendicular unit vectors, so their cross product is the unit north of a
  // right-handed frame.
  const Vec3 north = Cross(up, east);
  return {north, east, up};
}

Vec3 HorizontalDirection(const LocalFrame& frame, double headingDeg) {
  const double heading = Radians(headingDeg);
  return std::cos(heading) * frame.north + std::sin(heading) * frame.east;
}

double HeadingOf(const LocalFrame& frame, Vec3 direction) {
  return WrapDegrees360(Degrees(std::atan2(Dot(direction, frame.east), Dot(direction, frame.north))));
}

// The angle from atan2 of the cross and dot products stays accurate for both tiny and
// near-opposite separations.
double SurfaceDistanceFt(Vec3 a, Vec3 b) { return kEarthRadiusFt * std::atan2(Length(Cross(a, b)), Dot(a, b)); }

Vec3 MoveAlong(Vec3 start, double headingDeg, double distanceFt) {
  const Vec3 direction = HorizontalDirection(LocalFrameAt(start), headingDeg);
  const double angle = distanceFt / kEarthRadiusFt;
  // Rotates start towards the horizontal direction by the arc angle, distance over radius.
  return Normalised(std::cos(angle) * start + std::sin(angle) * direction);
}

}  // namespace simulator

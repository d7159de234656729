#pragma once
// The world's sphere and the units the simulator talks in: feet, knots,
// feet per minute, degrees.

#include "ZAV_Platform/Units/Units.h"
#include "ZAV_Simulator/Model/Vec3.h"

namespace simulator {

using platform::kEarthRadiusFt;
using platform::kFeetPerNauticalMile;
using platform::kFeetPerSecondPerKnot;
using platform::kMetresPerFoot;
using platform::kPi;
inline constexpr double kGravityFtPerS2 = 32.174;
inline constexpr double kSecondsPerMinute = 60.0;

constexpr double Radians(double degrees) { return degrees * kPi / 180.0; }
constexpr double Degrees(double radians) { return radians * 180.0 / kPi; }
// Into 0 <= angle < 360.
double WrapDegrees360(double degrees);
// Into -180 < angle <= 180.
double WrapDegrees180(double degrees);

struct LatLon {
  double latitude = 0.0;   // degrees, -90 .. 90
  double longitude = 0.0;  // degrees, -180 .. 180
};

// The unit vector of a point of the sphere, and back.
Vec3 UnitVector(double latitudeDeg, double longitudeDeg);
LatLon ToLatLon(Vec3 unit);

// The local horizontal directions at a point (unit vectors). At a pole, north
// is taken along the 0 degree meridian's continuation.
struct LocalFrame {
  Vec3 north;
  Vec3 east;
  Vec3 up;
};
LocalFrame LocalFrameAt(Vec3 unit);

// Horizontal direction of a heading (degrees true) at a point, and back.
Vec3 HorizontalDirection(const LocalFrame& frame, double headingDeg);
double HeadingOf(const LocalFrame& frame, Vec3 direction);

// Great-circle distance on the sphere's surface, in feet.
double SurfaceDistanceFt(Vec3 a, Vec3 b);
// The point a distance along a heading from a start point, on the surface.
Vec3 MoveAlong(Vec3 start, double headingDeg, double distanceFt);

}  // namespace simulator

/*
 * Places a camera at the aircraft, looking ahead along its heading and down to a focus point on
 * the sea-level sphere, and describes that view as focus, range, tilt and azimuth. Its forward,
 * right and up vectors let RayDirection build a ray for a point of the picture. PointOnTerrain
 * follows that ray to the ground.
 */
#include "ZAV_Simulator/Model/AutomationCamera.h"

#include <algorithm>
#include <cmath>

#include "ZAV_Simulator/Model/Earth.h"

namespace simulator {

AutomationCamera::AutomationCamera(const Terrain& terrain, const TruthSnapshot& aircraft) : terrain_(terrain) {
  const Vec3 here = UnitVector(aircraft.latitude, aircraft.longitude);
  camera_ = (kEarthRadiusFt + aircraft.altitudeFt) * here;
  // The higher the aircraft, the farther ahead the focus lies, so the look-down angle holds; below
  // sea level only the least distance is used.
  const double ahead = kLeastFocusDistanceFt + std::max(aircraft.altitudeFt, 0.0) / std::tan(Radians(kLookDownDeg));
  const Vec3 focus = MoveAlong(here, aircraft.headingDeg, ahead);
  const Vec3 focusPoint = kEarthRadiusFt * focus;
  const Vec3 toCamera = camera_ - focusPoint;
  const double range = Length(toCamera);

  const LatLon focusWhere = ToLatLon(focus);
  view_.focusLatitude = focusWhere.latitude;
  view_.focusLongitude = focusWhere.longitude;
  view_.rangeFt = range;
  // The angle between the vertical at the focus and the line to the camera: 0 when the camera is
  // straight above the focus.
  view_.tiltDeg = Degrees(std::acos(std::clamp(Dot(focus, toCamera) / range, -1.0, 1.0)));
  view_.azimuthDeg = WrapDegrees180(HeadingOf(LocalFrameAt(focus), focusPoint - camera_));

  forward_ = (1.0 / range) * (focusPoint - camera_);
  right_ = Normalised(Cross(forward_, here));
  up_ = Cross(right_, forward_);
}

Vec3 AutomationCamera::RayDirection(double x, double y) const {
  // x and y of ±1 reach the edges of the view.
  return Normalised(forward_ + (x * std::tan(Radians(kHalfViewWidthDeg))) * right_ +
                    (y * std::tan(Radians(kHalfViewHeightDeg))) * up_);
}

TerrainPoint AutomationCamera::PointOnTerrain(double x, double y) const {
  const Vec3 direction = RayDirection(x, y);
  auto clearance = [&](double t) {
    const Vec3 point = camera_ + t * direction;
    return Length(point) - kEarthRadiusFt - terrain_.ElevationFt(Normalised(point));
  };
  // March along the ray in steps a fraction of the height above the ground
  // (the terrain is gentle), then close in on the crossing by halving.
  const double highest = terrain_.HighestElevationFt();
  // The bound on how far the ray is followed: four times the summed horizon distances for the
  // camera's height and the highest terrain, each at least 1000 ft.
  const double farthest = 4.0 * std::sqrt(2.0 * kEarthRadiusFt * std::max(Length(camera_) - kEarthRadiusFt, 1000.0) +
                                          2.0 * kEarthRadiusFt * std::max(highest, 1000.0));
  double gap = clearance(0.0);
  if (gap <= 0.0) {
    // The camera is at or under the ground itself: the ground is right here.
    const LatLon where = ToLatLon(camera_);
    return {true, where.latitude, where.longitude, terrain_.ElevationFt(Normalised(camera_))};
  }
  double t = 0.0;
  for (int i = 0; i < 100000 && t < farthest; ++i) {
    // Half the clearance, at least 1 ft. A crossing is then narrowed by 60 halvings.
    const double step = std::max(1.0, 0.5 * gap);
    const double next = t + step;
    const double nextGap = clearance(next);
    if (nextGap <= 0.0) {
      double low = t;
      double high = next;
      for (int k = 0; k < 60; ++k) {
        const double middle = 0.5 * (low + high);
        (clearance(middle) > 0.0 ? low : high) = middle;
      }
      const Vec3 hit = Normalised(camera_ + high * direction);
      const LatLon where = ToLatLon(hit);
      return {true, where.latitude, where.longitude, terrain_.ElevationFt(hit)};
    }
    t = next;
    gap = nextGap;
    // Above every hill and climbing away: sky.
    const Vec3 point = camera_ + t * direction;
    if (Length(point) - kEarthRadiusFt > highest && Dot(direction, point) >= 0.0) {
      break;
    }
  }
  return {};
}

}  // namespace simulator

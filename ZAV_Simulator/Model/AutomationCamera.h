#pragma once
// What the automation interface reports of the view: a camera at the
// aircraft, looking along its heading and down at a fixed angle, described as
// Google Earth describes a camera (a focus point on the sphere, the range to
// it, the tilt and azimuth seen from it); and the terrain under a point of
// the view. Consistent with the aircraft, so that the autopilot's position
// estimate finds the aircraft again.

#include "ZAV_Simulator/Model/Terrain.h"
#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "ZAV_Simulator/Model/Vec3.h"

namespace simulator {

struct CameraView {
  double focusLatitude = 0.0;  // degrees, on the sphere (altitude 0)
  double focusLongitude = 0.0;
  double rangeFt = 0.0;     // camera to focus point
  double tiltDeg = 0.0;     // at the focus point, 0 = looking straight down
  double azimuthDeg = 0.0;  // -180 .. 180, the direction looked in, at the focus point
};

struct TerrainPoint {
  bool hit = false;  // false: the point of the view shows sky
  double latitude = 0.0;
  double longitude = 0.0;
  double altitudeFt = 0.0;  // the terrain's elevation there; 0 for sky
};

class AutomationCamera {
 public:
  static constexpr double kLookDownDeg = 30.0;
  static constexpr double kHalfViewHeightDeg = 40.0;
  static constexpr double kHalfViewWidthDeg = 48.0;
  // The focus point lies at least this far ahead, so that the camera's
  // direction is defined even on the ground.
  static constexpr double kLeastFocusDistanceFt = 500.0;

  AutomationCamera(const Terrain& terrain, const TruthSnapshot& aircraft);

  CameraView View() const { return view_; }
  // x and y in -1 .. 1 across the view, y = 1 at its top.
  TerrainPoint PointOnTerrain(double x, double y) const;
  // Where a ray of the view starts and goes (unit), earth-centred, in feet.
  Vec3 CameraPosition() const { return camera_; }
  Vec3 RayDirection(double x, double y) const;

 private:
  const Terrain& terrain_;
  Vec3 camera_;
  Vec3 forward_;
  Vec3 right_;
  Vec3 up_;
  CameraView view_;
};

}  // namespace simulator

/*
 * Checks AutomationCamera's terrain probes against the shared test Earth for several aircraft
 * positions. The positions include one a thousandth of a degree short of the antimeridian and one
 * only 87 ft up. Each probe down the centre line of the view must hit the terrain at its true
 * elevation, lie on that view point's ray and be farther away the higher it sits in the view. The
 * top of the view must miss.
 */
#include "ZAV_Simulator/Model/AutomationCamera.h"

#include <gtest/gtest.h>

#include <memory>

#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/World.h"
#include "tests/Support/AircraftAt.h"
#include "tests/Support/Earth.h"

namespace simulator {
namespace {

using test_support::AircraftAt;
using test_support::Earth;

TEST(AutomationCameraTest, TerrainProbesFindTheTerrainUnderThePointOfTheView) {
  const Terrain& terrain = Earth()->terrain;
  const TruthSnapshot cases[] = {AircraftAt(51.4775, -0.4617, 2000, 270), AircraftAt(39.9, -104.67, 9000, 175),
                                 AircraftAt(47.0, 8.0, 12000, 45), AircraftAt(-17.7, 179.999, 3000, 90),
                                 AircraftAt(51.4775, -0.4617, 87, 270)};
  for (const TruthSnapshot& aircraft : cases) {
    const AutomationCamera camera(terrain, aircraft);
    double previousDistance = 0;
    // y runs from -1 at the bottom of the view upward; previousDistance starts at 0, so the first
    // hit only has to be farther than zero.
    for (double y : {-1.0, -0.8, -0.6}) {
      const TerrainPoint point = camera.PointOnTerrain(0.0, y);
      ASSERT_TRUE(point.hit) << y;
      const Vec3 where = UnitVector(point.latitude, point.longitude);
      EXPECT_NEAR(point.altitudeFt, terrain.ElevationFt(where), 1e-6);
      // The point lies on the ray of that point of the view.
      const Vec3 onTerrain = (kEarthRadiusFt + point.altitudeFt) * where;
      const Vec3 fromCamera = onTerrain - camera.CameraPosition();
      // A cross product near zero means the offset from the camera runs along the ray for that
      // view point.
      EXPECT_LT(Length(Cross(fromCamera, camera.RayDirection(0.0, y))), 0.5);
      // Lower in the view is nearer the aircraft.
      const double distance = Length(fromCamera);
      EXPECT_GT(distance, previousDistance);
      previousDistance = distance;
    }
    EXPECT_FALSE(camera.PointOnTerrain(0.0, 1.0).hit);  // the top of the view is sky
  }
}

}  // namespace
}  // namespace simulator

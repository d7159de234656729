/*
 * Each test builds a camera reading with Camera (focus point, range in feet, tilt, azimuth,
 * terrain height), passes it to ZAV_EstimatePosition, and checks the API fields it fills in place.
 * The cases cover a camera looking straight down, tilted cameras at the four compass azimuths,
 * terrain below, at and above zero, and the flags and inputs left after the call.
 */
#include "ZAV_AutoPilot/Flying/ZAV_EstimatePosition.h"

#include <gtest/gtest.h>

#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"

namespace {

// One thousand metres in feet. Looking straight down, this range becomes the expected altitude of
// 3280.84 feet.
constexpr double kThousandMetresFt = 1000.0 / ZAV_MetresPerFoot;

// terrainFt defaults to zero so that most cases read as ground at the reference level.
ZAV_APIValues Camera(double latitude, double longitude, double rangeFt, double tilt, double azimuth,
                     double terrainFt = 0.0) {
  ZAV_APIValues values;
  values.FocusPointLatitude = latitude;
  values.FocusPointLongitude = longitude;
  values.Range = rangeFt;
  values.Tilt = tilt;
  values.Azimuth = azimuth;
  values.TerrainAltitude = terrainFt;
  return values;
}

TEST(ZAV_EstimatePositionTest, LookingStraightDownPutsTheCameraAboveTheFocusPoint) {
  ZAV_APIValues values = Camera(47.25, -122.5, kThousandMetresFt, 0.0, 123.0);
  ZAV_EstimatePosition(values);
  EXPECT_NEAR(values.APIAltitude, 3280.84, 0.01);
  EXPECT_NEAR(values.APILatitude, 47.25, 1e-7);
  EXPECT_NEAR(values.APILongitude, -122.5, 1e-7);
}

TEST(ZAV_EstimatePositionTest, TiltedCameraStandsBackAgainstItsAzimuth) {
  struct Case {
    double azimuth;
    double latitude;
    double longitude;
  };
  // Looking north the camera is south of the focus point; looking east it is west.
  const Case cases[] = {{0.0, -0.00779, 0.0}, {90.0, 0.0, -0.00779}, {180.0, 0.00779, 0.0}, {270.0, 0.0, 0.00779}};
  for (const Case& c : cases) {
    ZAV_APIValues values = Camera(0.0, 0.0, kThousandMetresFt, 60.0, c.azimuth);
    ZAV_EstimatePosition(values);
    EXPECT_NEAR(values.APIAltitude, 1640.6, 0.1) << c.azimuth;
    EXPECT_NEAR(values.APILatitude, c.latitude, 2e-5) << c.azimuth;
    EXPECT_NEAR(values.APILongitude, c.longitude, 2e-5) << c.azimuth;
    EXPECT_DOUBLE_EQ(values.APIHeading, c.azimuth);
  }
}

TEST(ZAV_EstimatePositionTest, GroundBelowTheSphereCountsAsZero) {
  struct Case {
    double terrainFt;
    double expectedHeightFt;
  };
  // The height above ground is the altitude less the terrain, but terrain below zero counts as
  // zero. So -120 and 0 give the same 3280.84, and 1000 feet of terrain leaves 2280.84.
  const Case cases[] = {{-120.0, 3280.84}, {0.0, 3280.84}, {1000.0, 2280.84}};
  for (const Case& c : cases) {
    ZAV_APIValues values = Camera(10.0, 20.0, kThousandMetresFt, 0.0, 0.0, c.terrainFt);
    ZAV_EstimatePosition(values);
    // APIGroundAltitude keeps the raw terrain value, negative included. Only the height above
    // ground clamps it.
    EXPECT_DOUBLE_EQ(values.APIGroundAltitude, c.terrainFt);
    EXPECT_NEAR(values.APIHeightAboveGround, c.expectedHeightFt, 0.01) << c.terrainFt;
  }
}

// The focus point, range and RenderWindow are checked after the call to show that it writes only
// the API outputs.
TEST(ZAV_EstimatePositionTest, SetsAllSixFlagsAndLeavesTheReadingAlone) {
  ZAV_APIValues values = Camera(51.0, 0.5, 5000.0, 45.0, 270.0, 83.0);
  values.RenderWindow = 7;
  ZAV_EstimatePosition(values);
  EXPECT_TRUE(values.HasAPIAltitude && values.HasAPILatitude && values.HasAPILongitude && values.HasAPIGroundAltitude &&
              values.HasAPIHeading && values.HasAPIHeightAboveGround);
  EXPECT_EQ(values.FocusPointLatitude, 51.0);
  EXPECT_EQ(values.Range, 5000.0);
  EXPECT_EQ(values.RenderWindow, 7u);
}

}  // namespace

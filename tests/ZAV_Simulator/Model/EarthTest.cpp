/*
 * Checks the spherical Earth helpers: latitude/longitude to unit vector and back, moving a given
 * distance along a heading, and wrapping angles into their ranges.
 */
#include "ZAV_Simulator/Model/Earth.h"

#include <gtest/gtest.h>

namespace simulator {
namespace {

TEST(EarthTest, LatitudeAndLongitudeSurviveTheRoundTripEverywhere) {
  // The points include near-poles, both sides of the antimeridian and 180 itself, where the
  // trigonometry is least well conditioned.
  const LatLon points[] = {{0, 0},           {51.4775, -0.4617}, {-33.9, 151.2},  {89.9999, 45},
                           {-89.9999, -120}, {10, 179.9999},     {10, -179.9999}, {0, 180}};
  for (const LatLon& p : points) {
    const LatLon back = ToLatLon(UnitVector(p.latitude, p.longitude));
    EXPECT_NEAR(back.latitude, p.latitude, 1e-9);
    // Longitudes are compared through WrapDegrees180 of their difference, since 180 may come back
    // as -180.
    EXPECT_NEAR(WrapDegrees180(back.longitude - p.longitude), 0.0, 1e-9);
  }
}

TEST(EarthTest, MovingAlongAHeadingCoversTheDistanceInThatDirection) {
  struct Case {
    double latitude, longitude, heading, distanceFt;
  };
  const Case cases[] = {
      {0, 0, 0, kFeetPerNauticalMile * 60}, {45, 10, 90, 10000}, {-60, 179.99, 90, 50000}, {89.99, 0, 0, 20000}};
  for (const Case& c : cases) {
    const Vec3 start = UnitVector(c.latitude, c.longitude);
    const Vec3 end = MoveAlong(start, c.heading, c.distanceFt);
    EXPECT_NEAR(SurfaceDistanceFt(start, end), c.distanceFt, 1e-3);
    // The heading is checked only below 80 degrees of latitude, which leaves out the 89.99 case,
    // where the local frame turns quickly.
    if (std::abs(c.latitude) < 80) {
      EXPECT_NEAR(HeadingOf(LocalFrameAt(start), end - start), c.heading, 0.1);
    }
  }
  // One degree of latitude is about 60 nautical miles on this sphere.
  EXPECT_NEAR(ToLatLon(MoveAlong(UnitVector(0, 0), 0, kFeetPerNauticalMile * 60)).latitude, 1.0, 1e-3);
}

TEST(EarthTest, WrapsAnglesIntoTheirRanges) {
  // WrapDegrees360 maps into [0, 360): -90 becomes 270 and 720 becomes 0.
  EXPECT_DOUBLE_EQ(WrapDegrees360(-90), 270);
  EXPECT_DOUBLE_EQ(WrapDegrees360(720), 0);
  EXPECT_DOUBLE_EQ(WrapDegrees180(270), -90);
  // WrapDegrees180 maps into (-180, 180]: -180 comes back as +180, not -180.
  EXPECT_DOUBLE_EQ(WrapDegrees180(-180), 180);
}

}  // namespace
}  // namespace simulator

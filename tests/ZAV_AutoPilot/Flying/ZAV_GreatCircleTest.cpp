#include "ZAV_AutoPilot/Flying/ZAV_GreatCircle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One degree of arc on the sphere of 20902231 feet, in nautical miles.
constexpr double kNMPerDegree = 60.04045709172654;

TEST(ZAV_GreatCircleTest, DistanceAndInitialCourseBetweenKnownPositions) {
  struct Case {
    double fromLatitude, fromLongitude, toLatitude, toLongitude;
    double distance, course;
  };
  const Case cases[] = {
      {51.0, -1.0, 52.0, -1.0, kNMPerDegree, 0.0},            // north along a meridian
      {52.0, -1.0, 51.0, -1.0, kNMPerDegree, 180.0},          // south
      {0.0, 10.0, 0.0, 11.0, kNMPerDegree, 90.0},             // east along the equator
      {0.0, 11.0, 0.0, 10.0, kNMPerDegree, 270.0},            // west: a negative course comes round
      {-33.0, 179.5, -33.0, -179.5, 50.3539747, 90.2723244},  // across the date line
      // Heathrow to Kennedy: the great circle starts out well north of west.
      {51.4775, -0.4617, 40.6413, -73.7781, 2990.9648224, 287.9325714},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fromLatitude << "," << c.fromLongitude << " -> " << c.toLatitude << ","
                                    << c.toLongitude);
    EXPECT_NEAR(ZAV_GreatCircleDistanceNM(c.fromLatitude, c.fromLongitude, c.toLatitude, c.toLongitude), c.distance,
                1e-4);
    EXPECT_NEAR(ZAV_InitialGreatCircleCourse(c.fromLatitude, c.fromLongitude, c.toLatitude, c.toLongitude), c.course,
                1e-4);
  }
}

TEST(ZAV_GreatCircleTest, APositionIsNoDistanceFromItself) {
  // At some latitudes the law of cosines rounds just past 1: no NaN.
  for (const double latitude : {0.0, 51.4775, 77.6864244503038, -43.55766086445954}) {
    const double distance = ZAV_GreatCircleDistanceNM(latitude, -0.4617, latitude, -0.4617);
    EXPECT_FALSE(std::isnan(distance));
    EXPECT_NEAR(distance, 0.0, 1e-3);
  }
}

}  // namespace

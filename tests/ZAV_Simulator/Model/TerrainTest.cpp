/*
 * Checks Terrain::Earth, its built-in runway list and its elevation function, along with
 * Terrain::Flat. Runways are found by name. Elevation is sampled at points placed with PointAt
 * (feet along a runway's centreline from its threshold, and feet across it), at unit vectors, or
 * at latitude and longitude. Each runway and its surroundings must be level. Approach and climb
 * paths must be clear, the levelled ground must join the country without steps, slopes must be
 * gentle overall, the ground must be continuous at the antimeridian and poles, and results must
 * repeat exactly.
 */
#include "ZAV_Simulator/Model/Terrain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ZAV_Simulator/Model/Earth.h"

namespace simulator {
namespace {

TEST(TerrainTest, HasTheAirportsPilotsExpect) {
  const Terrain& terrain = Terrain::Earth();
  ASSERT_GE(terrain.Runways().size(), 3u);
  const Runway* heathrow = terrain.FindRunway("EGLL 27");
  ASSERT_NE(heathrow, nullptr);
  EXPECT_DOUBLE_EQ(heathrow->thresholdLatitude, 51.4775);
  EXPECT_DOUBLE_EQ(heathrow->thresholdLongitude, -0.4617);
  EXPECT_DOUBLE_EQ(heathrow->elevationFt, 83);
  EXPECT_DOUBLE_EQ(heathrow->headingDeg, 270);
  EXPECT_TRUE(std::any_of(terrain.Runways().begin(), terrain.Runways().end(),
                          [](const Runway& r) { return r.elevationFt > 5000; }));
  // FindRunway gives nullptr for a name it does not know.
  EXPECT_EQ(terrain.FindRunway("nowhere"), nullptr);
}

TEST(TerrainTest, RunwaysAndTheirSurroundingsAreLevelAtTheAirportsElevation) {
  const Terrain& terrain = Terrain::Earth();
  for (const Runway& runway : terrain.Runways()) {
    // Level to 1e-6 ft from 2000 ft before the threshold to 2000 ft past the far end, and 1500 ft
    // either side of the centreline.
    for (double along : {-2000.0, 0.0, runway.lengthFt / 2, runway.lengthFt, runway.lengthFt + 2000.0}) {
      for (double across : {-1500.0, 0.0, 1500.0}) {
        EXPECT_NEAR(terrain.ElevationFt(runway.PointAt(along, across)), runway.elevationFt, 1e-6)
            << runway.name << " " << along << " " << across;
      }
    }
    // OffsetOf inverts PointAt to 0.01 ft.
    const Runway::Offset offset = runway.OffsetOf(runway.PointAt(3000, -700));
    EXPECT_NEAR(offset.alongFt, 3000, 0.01);
    EXPECT_NEAR(offset.acrossFt, -700, 0.01);
  }
}

// Both ends of every runway, as every runway has its reciprocal: a 3 degree
// glide path over the threshold at 50 ft has the ground 300 ft below it from
// where it is 300 ft up (and the ground no higher than the field before
// that), and a 5% climb from the far end is clear.
TEST(TerrainTest, ApproachesAndDeparturesAreClearOfTheGround) {
  const Terrain& terrain = Terrain::Earth();
  // tan 3 degrees is about 0.0524, so 15 nm (about 91,100 ft) out the path stands about 4,830 ft
  // above the field.
  const double glideSlope = std::tan(Radians(3.0));
  for (const Runway& runway : terrain.Runways()) {
    for (double distance = 0; distance <= 15 * kFeetPerNauticalMile; distance += 250) {
      for (double across : {-2000.0, 0.0, 2000.0}) {
        const double pathHeight = 50 + distance * glideSlope;
        const double ground = terrain.ElevationFt(runway.PointAt(-distance, across)) - runway.elevationFt;
        // The required clearance is min(300, pathHeight). Until the path reaches 300 ft, about
        // 4,770 ft before the threshold, the ground may be no higher than the field. Beyond that
        // point it must stay 300 ft below the path.
        EXPECT_GE(pathHeight - ground, std::min(300.0, pathHeight)) << runway.name << " " << distance << " " << across;
        // A 5% climb from the far end is checked along the same three across offsets; 15 nm out it
        // stands about 4,560 ft above the field.
        const double climb = runway.elevationFt + 0.05 * distance;
        EXPECT_GE(climb - terrain.ElevationFt(runway.PointAt(runway.lengthFt + distance, across)), 0)
            << runway.name << " " << distance;
      }
    }
  }
}

// Levelled ground, funnels and the country meet without a step, also where
// airfields lie close together: along and across every runway and well
// beyond its ends, the ground is nowhere steeper than the funnels' sides
// (1 in 2) and a little more.
TEST(TerrainTest, AirfieldsMeetTheCountryWithoutSteps) {
  const Terrain& terrain = Terrain::Earth();
  // Each 20 ft step may rise or fall at most 16 ft, a slope of 0.8, which leaves room above the
  // funnels' 1 in 2.
  constexpr double kStepFt = 20.0;
  constexpr double kBeyondFt = 6 * kFeetPerNauticalMile;
  for (const Runway& runway : terrain.Runways()) {
    auto walk = [&](double fromAlong, double fromAcross, double toAlong, double toAcross) {
      const double length = std::hypot(toAlong - fromAlong, toAcross - fromAcross);
      double previous = terrain.ElevationFt(runway.PointAt(fromAlong, fromAcross));
      for (double s = kStepFt; s <= length; s += kStepFt) {
        const double along = fromAlong + (toAlong - fromAlong) * s / length;
        const double across = fromAcross + (toAcross - fromAcross) * s / length;
        const double elevation = terrain.ElevationFt(runway.PointAt(along, across));
        // An ASSERT inside the lambda returns only from that walk, so the other lines are still
        // walked after a failure.
        ASSERT_LE(std::abs(elevation - previous), 0.8 * kStepFt) << runway.name << " at " << along << ", " << across;
        previous = elevation;
      }
    };
    // Lines parallel to the centreline, from 6 nm before the threshold to mid-runway, at offsets
    // out to 6000 ft.
    for (double across : {0.0, 2500.0, 3100.0, 6000.0}) {
      walk(-kBeyondFt, across, runway.lengthFt / 2, across);
    }
    // Lines crossing the approach, 6 nm long, at several distances before the threshold and at
    // mid-runway.
    for (double along : {-3100.0, -5000.0, -10000.0, runway.lengthFt / 2}) {
      walk(along, -kBeyondFt / 2, along, kBeyondFt / 2);
    }
  }
}

TEST(TerrainTest, IsMostlyGentleWithSomeHighGroundAndNoSea) {
  const Terrain& terrain = Terrain::Earth();
  std::vector<double> slopes;
  double highest = 0;
  double lowest = 1e9;
  // A 2.5 degree grid from 80 south to 80 north. Each slope is the elevation change over 1000 ft
  // moved at 45 degrees.
  for (double lat = -80; lat <= 80; lat += 2.5) {
    for (double lon = -180; lon < 180; lon += 2.5) {
      const Vec3 here = UnitVector(lat, lon);
      const double elevation = terrain.ElevationFt(here);
      const double nearby = terrain.ElevationFt(MoveAlong(here, 45, 1000));
      slopes.push_back(std::abs(nearby - elevation) / 1000);
      highest = std::max(highest, elevation);
      lowest = std::min(lowest, elevation);
      EXPECT_LE(elevation, terrain.HighestElevationFt());
    }
  }
  std::sort(slopes.begin(), slopes.end());
  // The median and the steepest slope are read from the sorted list. A lowest point of 0 or more
  // means no ground lies below zero.
  EXPECT_LT(slopes[slopes.size() / 2], 0.03);  // typical ground: a few percent at most
  EXPECT_LT(slopes.back(), 0.5);               // nowhere a cliff
  EXPECT_GT(highest, 6000);
  EXPECT_GE(lowest, 0.0);
}

TEST(TerrainTest, IsContinuousAcrossTheAntimeridianAndThePoles) {
  const Terrain& terrain = Terrain::Earth();
  // The paired points are 0.00002 degrees apart across the antimeridian, or lie on opposite sides
  // of a pole; each pair must be within 1 ft.
  EXPECT_NEAR(terrain.ElevationFt(12.3, 179.99999), terrain.ElevationFt(12.3, -179.99999), 1.0);
  EXPECT_NEAR(terrain.ElevationFt(89.99999, 0), terrain.ElevationFt(89.99999, 180), 1.0);
  EXPECT_NEAR(terrain.ElevationFt(-89.99999, 90), terrain.ElevationFt(-89.99999, -90), 1.0);
}

TEST(TerrainTest, IsTheSameEveryTime) {
  // A copy of Terrain::Earth must give exactly the same elevations as a fresh call.
  const Terrain again = Terrain::Earth();
  for (double lat = -60; lat <= 60; lat += 17.3) {
    EXPECT_EQ(Terrain::Earth().ElevationFt(lat, lat * 2.1), again.ElevationFt(lat, lat * 2.1));
  }
}

TEST(TerrainTest, FlatTerrainIsLevelEverywhere) {
  // Flat accepts an elevation below zero and reports it everywhere, and as its highest.
  const Terrain flat = Terrain::Flat(-250.0);
  EXPECT_EQ(flat.ElevationFt(40, 40), -250.0);
  EXPECT_EQ(flat.HighestElevationFt(), -250.0);
}

}  // namespace
}  // namespace simulator

// The runways of the simulator's world: both ends of each, the ones the
// program and its tests start on kept as they are, and company for the
// busy airports.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Runway.h"
#include "ZAV_Simulator/Model/Terrain.h"

namespace simulator {
namespace {

TEST(RunwaysTest, TheRunwaysFlownFromTodayAreUnchanged) {
  const Runway kept[] = {
      {"EGLL 27", 51.4775, -0.4617, 83.0, 270.0, 12000.0, 150.0},
      {"KDEN 35", 39.8500, -104.6700, 5330.0, 355.0, 12000.0, 150.0},
      {"KSFO 28", 37.6115, -122.3580, 13.0, 298.0, 11800.0, 200.0},
      {"ENSB 28", 78.2461, 15.4656, 88.0, 280.0, 7600.0, 150.0},
      {"NFFN 20", -17.7550, 177.4430, 59.0, 200.0, 10700.0, 150.0},
  };
  ASSERT_EQ(Terrain::Earth().Runways().front().name, "EGLL 27");  // the first offered, and the default
  for (const Runway& expected : kept) {
    const Runway* runway = Terrain::Earth().FindRunway(expected.name);
    ASSERT_NE(runway, nullptr) << expected.name;
    EXPECT_EQ(runway->thresholdLatitude, expected.thresholdLatitude) << expected.name;
    EXPECT_EQ(runway->thresholdLongitude, expected.thresholdLongitude) << expected.name;
    EXPECT_EQ(runway->elevationFt, expected.elevationFt) << expected.name;
    EXPECT_EQ(runway->headingDeg, expected.headingDeg) << expected.name;
    EXPECT_EQ(runway->lengthFt, expected.lengthFt) << expected.name;
    EXPECT_EQ(runway->widthFt, expected.widthFt) << expected.name;
  }
}

TEST(RunwaysTest, EveryRunwayCanBeFlownFromItsOtherEnd) {
  std::set<std::string> names;
  for (const Runway& runway : Terrain::Earth().Runways()) {
    EXPECT_TRUE(names.insert(runway.name).second) << runway.name << " twice";
    const Runway expected = runway.Reciprocal();
    const Runway* other = Terrain::Earth().FindRunway(expected.name);
    ASSERT_NE(other, nullptr) << runway.name << " has no " << expected.name;
    // Heading + 180 at the far end strays from the great circle by a few feet
    // over a runway's length (meridians converge): well inside its width.
    const Runway::Offset farEnd = runway.OffsetOf(other->Threshold());
    EXPECT_NEAR(farEnd.alongFt, runway.lengthFt, 1.0) << other->name;
    EXPECT_LT(std::abs(farEnd.acrossFt), runway.widthFt / 10) << other->name;
    EXPECT_NEAR(std::abs(WrapDegrees180(other->headingDeg - runway.headingDeg)), 180.0, 1e-9) << other->name;
    EXPECT_EQ(other->lengthFt, runway.lengthFt) << other->name;
    EXPECT_EQ(other->widthFt, runway.widthFt) << other->name;
    EXPECT_EQ(other->elevationFt, runway.elevationFt) << other->name;
  }
}

// "ICAO NN": NN the heading in tens of degrees, as charts name runways from
// the magnetic heading (here within 20 degrees of the true one).
TEST(RunwaysTest, NamesAreTheAirportAndTheRunwaysDesignator) {
  for (const Runway& runway : Terrain::Earth().Runways()) {
    ASSERT_EQ(runway.name.size(), 7u) << runway.name;
    EXPECT_EQ(runway.name[4], ' ') << runway.name;
    EXPECT_TRUE(std::all_of(runway.name.begin(), runway.name.begin() + 4, [](char c) { return c >= 'A' && c <= 'Z'; }))
        << runway.name;
    const int designator = std::stoi(runway.name.substr(5));
    EXPECT_LE(std::abs(WrapDegrees180(designator * 10.0 - runway.headingDeg)), 20.0) << runway.name;
  }
}

TEST(RunwaysTest, TheReciprocalsDesignatorIsEighteenOnAndUnknownDesignatorsStillDiffer) {
  struct Case {
    const char* name;
    const char* reciprocal;
  };
  const Case cases[] = {
      {"EGLL 27", "EGLL 09"},
      {"KDEN 35", "KDEN 17"},
      {"NFFN 02", "NFFN 20"},
      {"ABCD 18", "ABCD 36"},
      {"ABCD 36", "ABCD 18"},
      {"Test", "Test reciprocal"},
      {"ABCD 37", "ABCD 37 reciprocal"},
      {"ABCD 9", "ABCD 9 reciprocal"},
      {"ABCD 27L", "ABCD 27L reciprocal"},
  };
  for (const Case& c : cases) {
    const Runway runway{c.name, 10, 20, 0, 90, 5000};
    EXPECT_EQ(runway.Reciprocal().name, c.reciprocal) << c.name;
  }
}

TEST(RunwaysTest, TheOtherEndOfTheOtherEndIsWhereOneStarted) {
  const Runway runways[] = {{"NFFN 20", -17.755, 177.443, 59, 200, 10700},  // by the antimeridian
                            {"ENSB 28", 78.2461, 15.4656, 88, 280, 7600},   // far north
                            {"ABCD 36", 0.0, 0.0, 0, 0, 3000}};
  for (const Runway& runway : runways) {
    const Runway back = runway.Reciprocal().Reciprocal();
    EXPECT_EQ(back.name, runway.name);
    EXPECT_LT(SurfaceDistanceFt(back.Threshold(), runway.Threshold()), runway.widthFt / 10) << runway.name;
    EXPECT_NEAR(WrapDegrees180(back.headingDeg - runway.headingDeg), 0.0, 1e-9) << runway.name;
    const Runway::Offset farEnd = runway.OffsetOf(runway.Reciprocal().Threshold());
    EXPECT_NEAR(farEnd.alongFt, runway.lengthFt, 0.01) << runway.name;
    EXPECT_NEAR(farEnd.acrossFt, 0.0, 0.01) << runway.name;
  }
}

// Whole flights need somewhere to go: at least two other airfields within
// 40 nm of London Heathrow and of Denver.
TEST(RunwaysTest, BusyAirportsHaveOtherAirfieldsNearby) {
  for (const char* hub : {"EGLL 27", "KDEN 35"}) {
    const Runway& from = *Terrain::Earth().FindRunway(hub);
    std::set<std::string> nearby;
    for (const Runway& runway : Terrain::Earth().Runways()) {
      const std::string airport = runway.name.substr(0, 4);
      if (airport != from.name.substr(0, 4) &&
          SurfaceDistanceFt(runway.Threshold(), from.Threshold()) < 40 * kFeetPerNauticalMile) {
        nearby.insert(airport);
      }
    }
    EXPECT_GE(nearby.size(), 2u) << hub;
  }
}

}  // namespace
}  // namespace simulator

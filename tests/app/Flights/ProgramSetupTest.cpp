/*
 * Checks that OverThreshold, from the program's setup, moves a start to the named runway's
 * threshold coordinates and keeps the altitude, heading and airspeed it was given, for two
 * runways.
 */
#include "app/Flights/ProgramSetup.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramSetupTest, AStartOverAThresholdIsAtThatRunwaysThresholdWithTheAltitudeSpeedAndHeadingKept) {
  struct Case {
    const char* runway;
    double latitude;
    double longitude;
  };
  for (const Case& c : {Case{"EGLL 27", 51.4775, -0.4617}, Case{"KDEN 35", 39.8500, -104.6700}}) {
    SCOPED_TRACE(c.runway);
    const simulator::InFlightStart start =
        ornavel::OverThreshold(c.runway, simulator::InFlightStart{0.0, 0.0, 2500.0, 90.0, 110.0});
    EXPECT_DOUBLE_EQ(start.latitude, c.latitude);
    EXPECT_DOUBLE_EQ(start.longitude, c.longitude);
    EXPECT_DOUBLE_EQ(start.altitudeFt, 2500.0);
    EXPECT_DOUBLE_EQ(start.headingDeg, 90.0);
    EXPECT_DOUBLE_EQ(start.airspeedKt, 110.0);
  }
}

}  // namespace

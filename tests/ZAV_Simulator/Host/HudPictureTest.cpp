/*
 * Checks that HudPicture copies the snapshot's instruments into HUD values, using the true rather
 * than the indicated airspeed. It also checks that it places the nearest runway in along and
 * across feet, with that runway's own heading and length, and gives no runway where none is near.
 */
#include "ZAV_Simulator/Host/HudPicture.h"

#include <gtest/gtest.h>

#include "ZAV_Simulator/Model/Earth.h"

namespace simulator {
namespace {

TEST(HudPictureTest, ShowsTheInstrumentsAndTheNearestRunway) {
  const Terrain terrain = Terrain::Earth();
  const Runway& runway = *terrain.FindRunway("EGLL 27");
  // A point 20000 ft before the runway along its axis and 300 ft to one side; the HUD must recover
  // those two figures within 0.1 ft.
  const LatLon approach = ToLatLon(runway.PointAt(-20000, 300));
  TruthSnapshot s;
  s.latitude = approach.latitude;
  s.longitude = approach.longitude;
  s.altitudeFt = 1100;
  s.heightAboveGroundFt = 1017;
  s.airspeedKt = 92;  // indicated: the HUD shows the true airspeed
  s.trueAirspeedKt = 95;
  s.headingDeg = 268;
  s.bankDeg = -4;
  s.pitchDeg = 2;
  s.verticalSpeedFpm = -500;
  s.throttle = 420;
  s.elevator = 0.1;
  const HudValues v = HudPicture(s, terrain);
  EXPECT_EQ(v.altitudeFt, 1100);
  EXPECT_EQ(v.speedKt, 95);
  EXPECT_EQ(v.headingDeg, 268);
  EXPECT_EQ(v.bankDeg, -4);
  EXPECT_EQ(v.pitchDeg, 2);
  EXPECT_EQ(v.verticalSpeedFpm, -500);
  EXPECT_EQ(v.throttle, 420);
  EXPECT_EQ(v.elevator, 0.1);
  EXPECT_EQ(v.heightAboveGroundFt, 1017);
  ASSERT_TRUE(v.runway.has_value());
  EXPECT_NEAR(v.runway->alongFt, -20000, 0.1);
  EXPECT_NEAR(v.runway->acrossFt, 300, 0.1);
  // The runway's heading, 270, not the aircraft's 268.
  EXPECT_EQ(v.runway->headingDeg, 270);
  EXPECT_EQ(v.runway->lengthFt, runway.lengthFt);

  s.latitude = 0;
  s.longitude = -30;  // mid-Atlantic: no runway in sight
  EXPECT_FALSE(HudPicture(s, terrain).runway.has_value());
}

}  // namespace
}  // namespace simulator

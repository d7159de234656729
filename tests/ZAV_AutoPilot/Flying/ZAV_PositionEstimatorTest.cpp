/*
 * Tests a dead-reckoning position estimate. A COM fix with latitude, longitude and altitude sets
 * the position and restarts the clock. Each later HUD record carrying heading, speed and vertical
 * speed moves the estimate on by the time since the previous reading. HUD records before any fix,
 * and records missing a value, move nothing.
 */
#include "ZAV_AutoPilot/Flying/ZAV_PositionEstimator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"

namespace {

// All three Has flags are set, because a fix missing any one of them is refused.
ZAV_APIValues Fix(double latitude, double longitude, double altitude, double time) {
  ZAV_APIValues values;
  values.HasAPIAltitude = values.HasAPILatitude = values.HasAPILongitude = true;
  values.APILatitude = latitude;
  values.APILongitude = longitude;
  values.APIAltitude = altitude;
  values.TimeOfReading = time;
  return values;
}

// The HUD altitude is pinned at 1234 ft, away from the fix's 3000 ft.
// DeadReckonsFromTheFixWithTheLatestHudMotion still expects 3000 ft plus the climb, so the
// estimate's altitude does not come from this value.
ZAV_Thread_HUD_Stuff Motion(double heading, double speed, double verticalSpeed, double time) {
  ZAV_Thread_HUD_Stuff record;
  record.ZAV_HasAltitude = record.ZAV_HasHeading = record.ZAV_HasSpeed = record.ZAV_HasVerticalSpeed = true;
  record.ZAV_Measured_HUD_Altitude = 1234.0;
  record.ZAV_Measured_HUD_Heading = heading;
  record.ZAV_Measured_HUD_Speed = speed;
  record.ZAV_Measured_HUD_VerticalSpeed = verticalSpeed;
  record.ZAV_MeasurementTimer = time;
  return record;
}

TEST(ZAV_PositionEstimatorTest, NoEstimateBeforeTheFirstFix) {
  ZAV_PositionEstimator estimator;
  EXPECT_TRUE(estimator.ZAV_HUDUpdate(Motion(0, 120, 0, 1000.0)));
  EXPECT_FALSE(estimator.ZAV_HasEstimate());
  ZAV_APIValues partial = Fix(10, 20, 3000, 1001.0);
  partial.HasAPILongitude = false;
  EXPECT_FALSE(estimator.ZAV_COMUpdate(partial));
  EXPECT_FALSE(estimator.ZAV_HasEstimate());
}

// Two HUD steps, at 30 s and 60 s after the fix, must add up to the full minute: 60 knots for 60 s
// gives 1 nm.
TEST(ZAV_PositionEstimatorTest, DeadReckonsFromTheFixWithTheLatestHudMotion) {
  struct Case {
    double heading, speed, verticalSpeed;
    double wantNorthNm, wantEastNm, wantClimbFt;
  };
  // One minute at 60 knots is one nautical mile; at 45 degrees of latitude
  // a mile east is 1/60 / cos 45 degrees of longitude.
  const Case cases[] = {
      {0, 60, 0, 1, 0, 0},
      {90, 60, 0, 0, 1, 0},
      {180, 60, -600, -std::sqrt(1 - std::pow(10.0 / (60 * ZAV_FeetPerNauticalMile / 3600), 2)), 0, -600},
      {0, 0.5, 6000, 0, 0, 6000},  // climbing faster than it flies: no ground covered
  };
  for (const Case& c : cases) {
    ZAV_PositionEstimator estimator;
    ASSERT_TRUE(estimator.ZAV_COMUpdate(Fix(45.0, 7.0, 3000.0, 1000.0)));
    estimator.ZAV_HUDUpdate(Motion(c.heading, c.speed, c.verticalSpeed, 1030.0));
    estimator.ZAV_HUDUpdate(Motion(c.heading, c.speed, c.verticalSpeed, 1060.0));
    EXPECT_NEAR((estimator.ZAV_GetLatitude() - 45.0) * 60.0, c.wantNorthNm, 1e-6) << c.heading;
    // The longitude step uses the latitude already moved; a mile is tiny.
    EXPECT_NEAR((estimator.ZAV_GetLongitude() - 7.0) * 60.0 * std::cos(45.0 * ZAV_RadiansPerDegree), c.wantEastNm, 1e-4)
        << c.heading;
    EXPECT_NEAR(estimator.ZAV_GetAltitude() - 3000.0, c.wantClimbFt, 1e-6) << c.heading;
  }
}

TEST(ZAV_PositionEstimatorTest, AFixReplacesTheEstimateAndRestartsTheClock) {
  ZAV_PositionEstimator estimator;
  estimator.ZAV_COMUpdate(Fix(10.0, 20.0, 3000.0, 1000.0));
  estimator.ZAV_HUDUpdate(Motion(0, 60, 0, 1060.0));
  // A second fix 70 s after the first must overwrite the estimate built from the HUD step in
  // between.
  estimator.ZAV_COMUpdate(Fix(11.0, 21.0, 5000.0, 1070.0));
  EXPECT_EQ(estimator.ZAV_GetLatitude(), 11.0);
  EXPECT_EQ(estimator.ZAV_GetLongitude(), 21.0);
  EXPECT_EQ(estimator.ZAV_GetAltitude(), 5000.0);
  // Only the 60 s since the fix count.
  estimator.ZAV_HUDUpdate(Motion(0, 60, 0, 1130.0));
  EXPECT_NEAR((estimator.ZAV_GetLatitude() - 11.0) * 60.0, 1.0, 1e-9);
}

TEST(ZAV_PositionEstimatorTest, HudRecordMissingAMotionValueIsNoUpdate) {
  ZAV_PositionEstimator estimator;
  estimator.ZAV_COMUpdate(Fix(10.0, 20.0, 3000.0, 1000.0));
  ZAV_Thread_HUD_Stuff record = Motion(0, 60, 0, 1060.0);
  record.ZAV_HasVerticalSpeed = false;
  // A record without vertical speed is refused as a whole, and the latitude stays at the fix's
  // value.
  EXPECT_FALSE(estimator.ZAV_HUDUpdate(record));
  EXPECT_EQ(estimator.ZAV_GetLatitude(), 10.0);
}

}  // namespace

/*
 * Checks the approach guidance's computations against an eastward runway. It covers marker zones
 * from the distance before the threshold, and one approach step that turns a runway and a position
 * into orders. It also covers the phase step choosing hold, descent or a glide path angle, the
 * glide path geometry, and the speed and time to the threshold. LongitudeBefore places positions
 * on the extended centre line, and distances reach the functions in feet.
 */
#include "ZAV_AutoPilot/Flying/ZAV_ApproachGuidance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"

namespace {

constexpr double kFeetPerMetre = 1.0 / ZAV_MetresPerFoot;
// An eastward runway; "before" the threshold is to the west of it.
constexpr ZAV_Runway kRunway{51.0, -1.0, 1000.0, 90.0};

// The longitude `metres` before the threshold on the extended centre line.
double LongitudeBefore(double metres) {
  // Metres become feet, then radians of longitude along the parallel, whose radius is the earth
  // radius times cos(latitude), then degrees; subtracting moves the point west, before the
  // threshold.
  return kRunway.ZAV_Longitude - metres * kFeetPerMetre /
                                     (ZAV_EarthRadiusFeet * std::cos(kRunway.ZAV_Latitude * ZAV_RadiansPerDegree)) /
                                     ZAV_RadiansPerDegree;
}

TEST(ZAV_ApproachGuidanceTest, MarkerZonesByTheDistanceBeforeTheThreshold) {
  struct Case {
    double metres;
    int zone;
  };
  // Each zone is tried just inside and just outside. Outer holds at 7000 and 7800 m but not at
  // 6600 or 7900, middle holds at 1000 and 1400, and inner at 200 and 300. At 0 m or past the
  // threshold there is no zone.
  const Case cases[] = {
      {7000, ZAV_MARKER_OUTER},  {7800, ZAV_MARKER_OUTER},  {6600, ZAV_MARKER_NONE}, {7900, ZAV_MARKER_NONE},
      {1000, ZAV_MARKER_MIDDLE}, {1400, ZAV_MARKER_MIDDLE}, {800, ZAV_MARKER_NONE},  {3000, ZAV_MARKER_NONE},
      {200, ZAV_MARKER_INNER},   {300, ZAV_MARKER_INNER},   {0, ZAV_MARKER_NONE},    {-100, ZAV_MARKER_NONE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZAV_MarkerZone(c.metres / ZAV_MetresPerFoot), c.zone) << c.metres << " m";
  }
}

TEST(ZAV_ApproachGuidanceTest, AnApproachStepFindsTheZoneFromThePosition) {
  for (const auto& [metres, zone] : {std::pair{7000.0, ZAV_MARKER_OUTER}, std::pair{1000.0, ZAV_MARKER_MIDDLE},
                                     std::pair{200.0, ZAV_MARKER_INNER}, std::pair{3000.0, ZAV_MARKER_NONE}}) {
    // The altitude is 2000 feet at all four distances, and on the centre line the heading is the
    // runway's 90.
    const ZAV_ApproachPosition position{kRunway.ZAV_Latitude, LongitudeBefore(metres), 2000.0, 2000.0, 120.0};
    const ZAV_ApproachOrders orders = ZAV_ApproachStep(kRunway, position, ZAV_APPROACH_START);
    EXPECT_EQ(orders.ZAV_MarkerZone, zone) << metres << " m";
    EXPECT_NEAR(orders.ZAV_BeforeThreshold, metres / ZAV_MetresPerFoot, 1e-3);
    EXPECT_NEAR(orders.ZAV_Heading, 90.0, 1e-6) << "on the centre line";
  }
}

TEST(ZAV_ApproachGuidanceTest, AboveTheGlidePathItDescendsBelowItHoldsPastTheThresholdItSinks) {
  // 7000 m out the glide path stands at 2252 feet.
  const ZAV_ApproachOrders above = ZAV_ApproachStep(
      kRunway, {kRunway.ZAV_Latitude, LongitudeBefore(7000), 2500.0, 2500.0, 120.0}, ZAV_APPROACH_START);
  // 2500 feet is above the 2252-foot glide path, so a start judges it above and descends without
  // holding.
  EXPECT_EQ(above.ZAV_Phase, ZAV_APPROACH_ABOVE);
  EXPECT_FALSE(above.ZAV_Hold);
  EXPECT_FALSE(above.ZAV_PastThreshold);
  // The descent angle, -5.21 degrees, at 120 knots.
  EXPECT_NEAR(above.ZAV_VerticalSpeed, -1105.1869, 1e-3);

  const ZAV_ApproachOrders below = ZAV_ApproachStep(
      kRunway, {kRunway.ZAV_Latitude, LongitudeBefore(7000), 2000.0, 2000.0, 120.0}, ZAV_APPROACH_START);
  // 2000 feet is below the glide path at this distance, so the step holds altitude.
  EXPECT_EQ(below.ZAV_Phase, ZAV_APPROACH_BELOW);
  EXPECT_TRUE(below.ZAV_Hold);

  // A distance of -100 m is 100 m past the threshold. There the orders sink at a fixed vertical
  // speed of -50, keep the phase and report no marker zone.
  const ZAV_ApproachOrders past = ZAV_ApproachStep(
      kRunway, {kRunway.ZAV_Latitude, LongitudeBefore(-100), 1030.0, 1030.0, 70.0}, ZAV_APPROACH_ON_GLIDE_PATH);
  EXPECT_TRUE(past.ZAV_PastThreshold);
  EXPECT_FALSE(past.ZAV_Hold);
  EXPECT_EQ(past.ZAV_VerticalSpeed, -50.0);
  EXPECT_EQ(past.ZAV_Phase, ZAV_APPROACH_ON_GLIDE_PATH);
  EXPECT_EQ(past.ZAV_MarkerZone, ZAV_MARKER_NONE);
  EXPECT_NEAR(past.ZAV_Heading, 90.0, 1e-6);
}

TEST(ZAV_ApproachGuidanceTest, PhasesChooseHoldDescentOrTheGlidePathAngle) {
  constexpr double kGlidePath = 2000.0;
  constexpr double kDescent = -6.0;
  struct Case {
    const char* what;
    int phase;
    double altitude, angleToAimPoint;
    int wantPhase;
    bool wantHold;
    double wantAngle;
  };
  // From the start, an altitude equal to the glide path counts as below. On the glide path, being
  // within 50 feet flies the angle to the aim point. Being 100 feet high or low makes that angle
  // one degree steeper (-4 to -5) or shallower (-2 to -1).
  const Case cases[] = {
      {"judged above", ZAV_APPROACH_START, 2100, -3.5, ZAV_APPROACH_ABOVE, false, kDescent},
      {"judged on it: hold", ZAV_APPROACH_START, 2000, -3.0, ZAV_APPROACH_BELOW, true, 0},
      {"judged below: hold", ZAV_APPROACH_START, 1900, -2.5, ZAV_APPROACH_BELOW, true, 0},
      {"still above", ZAV_APPROACH_ABOVE, 2100, -3.5, ZAV_APPROACH_ABOVE, false, kDescent},
      {"down onto it", ZAV_APPROACH_ABOVE, 2000, -3.0, ZAV_APPROACH_ON_GLIDE_PATH, false, -3.0},
      {"still below", ZAV_APPROACH_BELOW, 1900, -2.5, ZAV_APPROACH_BELOW, true, 0},
      {"up to it", ZAV_APPROACH_BELOW, 2000, -3.0, ZAV_APPROACH_ON_GLIDE_PATH, false, -3.0},
      {"within 50 feet: its own angle", ZAV_APPROACH_ON_GLIDE_PATH, 2040, -3.2, ZAV_APPROACH_ON_GLIDE_PATH, false,
       -3.2},
      {"high: steeper", ZAV_APPROACH_ON_GLIDE_PATH, 2100, -4.0, ZAV_APPROACH_ON_GLIDE_PATH, false, -5.0},
      {"low: shallower", ZAV_APPROACH_ON_GLIDE_PATH, 1900, -2.0, ZAV_APPROACH_ON_GLIDE_PATH, false, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ZAV_ApproachVertical v = ZAV_ApproachPhaseStep(c.phase, c.altitude, kGlidePath, c.angleToAimPoint, kDescent);
    EXPECT_EQ(v.ZAV_Phase, c.wantPhase);
    EXPECT_EQ(v.ZAV_Hold, c.wantHold);
    // A holding result's angle is not checked.
    if (!c.wantHold) {
      EXPECT_DOUBLE_EQ(v.ZAV_FlightPathAngle, c.wantAngle);
    }
  }
}

TEST(ZAV_ApproachGuidanceTest, GlidePathAndTheAnglesAlongIt) {
  // The aim point stands 50 feet above the threshold ground. The 523.598 feet is 10000 × 3 degrees
  // taken in radians, not 10000 × tan(3°), which is 524.08.
  EXPECT_DOUBLE_EQ(ZAV_GlidePathAltitude(1000.0, 10000.0), 1000.0 + 50.0 + 523.59877559816664);
  EXPECT_NEAR(ZAV_AngleToAimPoint(1050.0 + 10000.0 * std::tan(3.0 * ZAV_RadiansPerDegree), 1000.0, 10000.0), -3.0,
              1e-9);
  // At the aim point's own height the angle is 0.
  EXPECT_EQ(ZAV_AngleToAimPoint(1050.0, 1000.0, 10000.0), 0.0);
  // On the 3-degree line through the threshold the descent is that line; above it, steeper.
  EXPECT_NEAR(ZAV_DescentAngle(10000.0 * std::tan(3.0 * ZAV_RadiansPerDegree), 10000.0), -3.0, 1e-6);
  EXPECT_LT(ZAV_DescentAngle(1000.0, 10000.0), ZAV_AngleToAimPoint(2000.0, 1000.0, 10000.0));
  EXPECT_NEAR(ZAV_VerticalSpeedForAngle(120.0, -3.0), -636.28933, 1e-4);
}

TEST(ZAV_ApproachGuidanceTest, ApproachSpeedFallsToTheFinalSpeedAtTheThreshold) {
  struct Case {
    double feetBefore, speed;
  };
  const Case cases[] = {
      {-500.0, 90.0}, {0.0, 90.0}, {95492.96585516131 / 2, 120.0}, {95492.96585516131, 150.0}, {200000.0, 150.0}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ZAV_ApproachSpeed(c.feetBefore, 90.0, 150.0), c.speed) << c.feetBefore;
  }
  // 10000 feet at 90 knots (about 151.9 feet per second) takes 65.8 s, reported as 65; a zero or
  // negative distance gives -1.
  EXPECT_EQ(ZAV_SecondsToThreshold(10000.0, 90.0), 65);
  EXPECT_EQ(ZAV_SecondsToThreshold(0.0, 90.0), -1);
  EXPECT_EQ(ZAV_SecondsToThreshold(-10.0, 90.0), -1);
}

}  // namespace

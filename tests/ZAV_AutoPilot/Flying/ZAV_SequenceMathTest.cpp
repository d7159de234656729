/*
 * Tests the sequence arithmetic: take-off altitude, circuit departure headings stepped on by the
 * golden ratio, and time to go with its conversion to whole seconds.
 */
#include "ZAV_AutoPilot/Flying/ZAV_SequenceMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>

namespace {

// For example, 1234 + 2500 = 3734 rounds up to 3800. 1300 + 2500 = 3800 stays at 3800. 1300.5 goes
// up to 3900.
TEST(ZAV_SequenceMathTest, TakeOffAltitudeIs2500FeetUpRoundedUpToTheNext100) {
  struct Case {
    double from, to;
  };
  const Case cases[] = {{1234.0, 3800.0}, {1300.0, 3800.0}, {1300.5, 3900.0}, {0.0, 2500.0}, {83.0, 2600.0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ZAV_TakeOffAltitude(c.from), c.to) << c.from;
  }
}

// The expected headings fit runway − 260 + 160 × fraction, brought into 0–360. That is a
// 160-degree sector centred on the reciprocal, so runway 0 with fraction 0.25 gives −220, which
// becomes 140.
TEST(ZAV_SequenceMathTest, CircuitHeadingLiesInTheSectorBehindTheRunway) {
  struct Case {
    double runwayHeading, fraction, heading;
  };
  const Case cases[] = {
      {90.0, 0.0, 190.0},    // -170, brought round
      {90.0, 0.5, 270.0},    // straight back
      {90.0, 0.999, 350.0},  // -10.16 truncated toward zero
      {270.0, 0.0, 10.0},   {270.0, 0.9, 154.0}, {0.0, 0.25, 140.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZAV_CircuitHeading(c.runwayHeading, c.fraction), c.heading) << c.runwayHeading << " " << c.fraction;
  }
}

TEST(ZAV_SequenceMathTest, SuccessiveCircuitsFollowTheGoldenRatioFractions) {
  // Each fraction is the previous one plus 0.618…, keeping only the part below 1: 0.25 → 0.868 →
  // 1.486, which becomes 0.486.
  const double fractions[] = {0.25, 0.8680339887498949, 0.4860679774997898, 0.1041019662496847, 0.7221359549995796};
  double fraction = fractions[0];
  double previousHeading = ZAV_CircuitHeading(90.0, fraction);
  for (std::size_t n = 1; n < std::size(fractions); ++n) {
    fraction = ZAV_NextCircuitFraction(fraction);
    EXPECT_NEAR(fraction, fractions[n], 1e-12);
    const double heading = ZAV_CircuitHeading(90.0, fraction);
    // 0.618 or -0.382 of the 160-degree sector: never the same heading twice in a row.
    EXPECT_GE(std::abs(heading - previousHeading), 60.0);
    previousHeading = heading;
  }
}

// A zero speed is treated as 0.001 knots. 2000 nm then takes 7.2e9 s, which is beyond an int, so
// the whole seconds are held at the int maximum.
TEST(ZAV_SequenceMathTest, TimeToGoAtTheMeasuredSpeedButNeverInfinite) {
  EXPECT_DOUBLE_EQ(ZAV_TimeToGo(1.0, 120.0), 30.0);
  EXPECT_DOUBLE_EQ(ZAV_TimeToGo(1.0, 0.0), 3600.0 / 0.001);
  EXPECT_DOUBLE_EQ(ZAV_TimeToGo(0.0, 0.0), 0.0);
  EXPECT_EQ(ZAV_WholeSeconds(31.9), 31);
  // 2000 nm from a standing aircraft: more seconds than an int holds.
  EXPECT_EQ(ZAV_WholeSeconds(ZAV_TimeToGo(2000.0, 0.0)), std::numeric_limits<int>::max());
}

}  // namespace

#include "ZAV_AutoPilot/Flying/ZAV_FlightMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ZAV_FlightMathTest, StickIsCutTruncatedAndReversedUpsideDown) {
  struct Case {
    double x, y, bank;
    int wantX, wantY;
  };
  const Case cases[] = {
      {120.7, -45.9, 10.0, 120, -45},    {1500.0, -2500.0, 0.0, 999, -999},
      {10.0, 300.0, -120.0, 10, -300},  // upside down: pulling and pushing swap
      {10.0, 300.0, 90.0, 10, 300},     // exactly on its side is not upside down
      {-10.0, -1200.0, 135.0, -10, 999},
  };
  for (const Case& c : cases) {
    const ZAV_Stick stick = ZAV_CorrectStick(c.x, c.y, c.bank);
    EXPECT_EQ(stick.ZAV_X, c.wantX) << c.x << " " << c.y << " " << c.bank;
    EXPECT_EQ(stick.ZAV_Y, c.wantY) << c.x << " " << c.y << " " << c.bank;
  }
}

TEST(ZAV_FlightMathTest, ClickGoesOffTheNeutralPointByTheSticksShareOfHalfTheWindow) {
  const platform::RECT window{100, 80, 1100, 880};  // 1000 x 800
  const platform::POINT centre{600, 480};           // the HUD centre on the screen
  const ZAV_StickClick neutral = ZAV_StickClickPoint({0, 0}, window, centre);
  EXPECT_EQ(neutral.ZAV_InWindow.x, 500);
  EXPECT_EQ(neutral.ZAV_InWindow.y, 400);
  EXPECT_EQ(neutral.ZAV_OnScreen.x, 600);
  EXPECT_EQ(neutral.ZAV_OnScreen.y, 480);

  // 500 / 2000 of the width right, 250 / 2000 of the height below.
  const ZAV_StickClick click = ZAV_StickClickPoint({500, 250}, window, centre);
  EXPECT_EQ(click.ZAV_InWindow.x, 750);
  EXPECT_EQ(click.ZAV_InWindow.y, 500);
  // Stick Y is held to 900 for the click.
  EXPECT_EQ(ZAV_StickClickPoint({0, 999}, window, centre).ZAV_InWindow.y, 400 + 360);
}

TEST(ZAV_FlightMathTest, ClickNeverLeavesTheWindowsInterior) {
  const platform::RECT window{0, 0, 700, 700};
  for (const platform::POINT centre : {platform::POINT{0, 0}, platform::POINT{699, 699}, platform::POINT{-50, 900}}) {
    for (const ZAV_Stick stick : {ZAV_Stick{999, 999}, ZAV_Stick{-999, -999}, ZAV_Stick{999, -999}}) {
      const platform::POINT p = ZAV_StickClickPoint(stick, window, centre).ZAV_InWindow;
      EXPECT_GE(p.x, 1);
      EXPECT_LE(p.x, 699);
      EXPECT_GE(p.y, 1);
      EXPECT_LE(p.y, 699);
    }
  }
}

TEST(ZAV_FlightMathTest, ThrottlePressFollowsTheSpeedTwoSecondsAhead) {
  struct Case {
    double measured, previous, target;
    std::optional<int> press;
  };
  const Case cases[] = {
      {100, 100, 120, 200},             // slow and steady: more power
      {100, 96, 120, 40},               // accelerating: 116 predicted
      {130, 130, 120, -100},            // fast: less power
      {100, 100, 100.4, std::nullopt},  // within half a knot
      {400, 400, 401.9, std::nullopt},  // within half a percent
      {100, 100, 100.6, 5},             // 0.6 knots of error, truncated to whole milliseconds
      {10, 40, 0.7, 7},                 // slowing fast: the prediction stops at 0
      {10, 40, 5, 50},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZAV_ThrottlePressTime(c.measured, c.previous, c.target), c.press)
        << c.measured << " " << c.previous << " " << c.target;
  }
  // A press is never shorter than 1 ms.
  EXPECT_EQ(ZAV_ThrottlePressTime(1000, 1000, 1005.05), 50);
  EXPECT_EQ(ZAV_ThrottlePressTime(0.0, 0.0, 0.501), 5);
}

TEST(ZAV_FlightMathTest, BrakesHoldOnlyWhileStoppingIsWantedAndTheAircraftMoves) {
  EXPECT_TRUE(ZAV_BrakesWanted(0.0, 30.0));
  EXPECT_FALSE(ZAV_BrakesWanted(0.0, 1.0));
  EXPECT_FALSE(ZAV_BrakesWanted(1.0, 30.0));
  EXPECT_TRUE(ZAV_BrakesWanted(0.99, 1.01));
}

TEST(ZAV_FlightMathTest, SteeringTakesTheShortWayRoundAndIsLimited) {
  struct Case {
    double target, measured, want;
  };
  const Case cases[] = {
      {90, 85, 5 * 10.0}, {85, 90, -5 * 10.0}, {3, 357, 6 * 10.0}, {357, 3, -6 * 10.0},
      {90, 40, 99.0},     {40, 90, -99.0},     {0, 0, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ZAV_SteeringPressTime(c.target, c.measured, 10.0, 99.0), c.want, 1e-9) << c.target << " " << c.measured;
  }
  EXPECT_EQ(ZAV_SteeringPressTime(std::numeric_limits<double>::infinity(), 10.0, 99.0, 99.0), 0.0);
  EXPECT_EQ(ZAV_SteeringPressTime(std::nan(""), 10.0, 99.0, 99.0), 0.0);
}

}  // namespace

/*
 * Drives the smoothing function with a simulated clock and checks the trapezoidal motion it gives
 * toward a target: acceleration up to the rate limit, cruising, braking onto the target, then
 * rest. Further tests cover steps off the one-second grid, a target reversed while moving,
 * wrapping ranges for heading and bank, Reset and Restart, and the checks that end the program.
 * Each step advances the clock first and then asks for the smoothed value, so the smoother
 * measures the step from its last time.
 */
#include "ZAV_AutoPilot/ControlLaws/ZAV_SmoothingFunction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/Support/FailedCheckMessage.h"
#include "tests/ZAV_AutoPilot/ControlLaws/ControlLawsTestClock.h"

namespace {

// Seconds from the simulated clock are exact to about 1e-13.
constexpr double kTolerance = 1e-9;

class ZAV_SmoothingFunctionTest : public testing::Test {
 protected:
  // One step of `seconds` toward `target` with symmetric limits.
  double StepToward(double target, double seconds, double rate, double acceleration) {
    clock.Advance(seconds);
    // The lower limits are the negated upper ones, so moving down uses the same magnitudes as
    // moving up.
    return smoother.ZAV_GetSmoothedValue(target, rate, acceleration, -rate, -acceleration);
  }

  ControlLawsTestClock clock;
  ZAV_SmoothingFunction smoother;
};

// values and rates are read in pairs by step, so they need the same length.
struct Profile {
  const char* name;
  double start;
  double target;
  std::vector<double> values;  // after each 1 s step
  std::vector<double> rates;
};

class ZAV_SmoothingFunctionProfile : public ZAV_SmoothingFunctionTest, public testing::WithParamInterface<Profile> {};

// Rate limit 10, acceleration 5, steps of 1 s: accelerate, cruise, brake, rest.
TEST_P(ZAV_SmoothingFunctionProfile, FollowsTheTrapezoidStepByStepAndRestsOnTheTarget) {
  const Profile& p = GetParam();
  // Reset puts the value at rest on the start, and Restart takes the clock's present time, so the
  // first step measures exactly 1 s.
  smoother.ZAV_Reset(p.start);
  smoother.ZAV_Restart();
  for (std::size_t n = 0; n < p.values.size(); ++n) {
    SCOPED_TRACE("step " + std::to_string(n + 1));
    // For Up, 1 s at acceleration 5 gives rate 5 and 2.5 travelled, and the next second rate 10
    // and 10 in all. Braking from 10 needs 10² / (2 × 5) = 10, so it begins at 90, reaching 97.5
    // and then 100.
    EXPECT_NEAR(StepToward(p.target, 1, 10, 5), p.values[n], kTolerance);
    EXPECT_NEAR(smoother.ZAV_GetRate(), p.rates[n], kTolerance);
  }
  for (int n = 0; n < 3; ++n) {
    EXPECT_NEAR(StepToward(p.target, 1, 10, 5), p.target, kTolerance);
    EXPECT_NEAR(smoother.ZAV_GetRate(), 0, kTolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZAV_SmoothingFunctionProfile,
    testing::Values(Profile{"Up",
                            0,
                            100,
                            {2.5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 97.5, 100},
                            {5, 10, 10, 10, 10, 10, 10, 10, 10, 10, 5, 0}},
                    Profile{"Down",
                            100,
                            0,
                            {97.5, 90, 80, 70, 60, 50, 40, 30, 20, 10, 2.5, 0},
                            {-5, -10, -10, -10, -10, -10, -10, -10, -10, -10, -5, 0}},
                    // Too short to reach the rate limit: the switch to braking falls
                    // inside a step.
                    // switch after sqrt(1.4) - 1 s: rate 10 (sqrt(1.4) - 1), value 7 - rate^2 / 10.
                    Profile{"ShortHop", 0, 7, {2.5, 6.6643191323984645, 7}, {5, 1.8321595661992323, 0}}),
    [](const testing::TestParamInfo<Profile>& param) { return param.param.name; });

TEST_F(ZAV_SmoothingFunctionTest, NeverOvershootsATargetOffTheStepGrid) {
  smoother.ZAV_Restart();
  double value = 0;
  // Forty steps of 0.7 s give 28 s, more than the roughly 14.3 s the trip to 123.4 needs, so the
  // value ends at rest.
  for (int n = 0; n < 40; ++n) {
    value = StepToward(123.4, 0.7, 10, 5);
    EXPECT_LE(value, 123.4 + kTolerance);
    // The switch to braking inside a step is not held to the rate limit.
    EXPECT_LE(smoother.ZAV_GetRate(), 10 + 5 * 0.7);
  }
  EXPECT_NEAR(value, 123.4, kTolerance);
  EXPECT_NEAR(smoother.ZAV_GetRate(), 0, kTolerance);
}

TEST_F(ZAV_SmoothingFunctionTest, AtRestOnTheTargetNothingChangesHoweverLongTheStep) {
  smoother.ZAV_Reset(42);
  smoother.ZAV_Restart();
  // Exact equality: with no distance left and no rate, even a 100000 s step adds nothing.
  EXPECT_EQ(StepToward(42, 100000, 10, 5), 42);
  EXPECT_EQ(smoother.ZAV_GetRate(), 0);
}

TEST_F(ZAV_SmoothingFunctionTest, TargetReversedWhileMovingOnlyBrakesFirst) {
  smoother.ZAV_Restart();
  for (int n = 0; n < 3; ++n) {
    StepToward(100, 1, 10, 5);
  }
  // Three 1 s steps from 0 give 2.5, 10 and 20, with the rate at its limit.
  ASSERT_NEAR(smoother.ZAV_GetValue(), 20, kTolerance);
  ASSERT_NEAR(smoother.ZAV_GetRate(), 10, kTolerance);
  // Braking at 5 for 1 s: rate 5, 7.5 further on.
  EXPECT_NEAR(StepToward(0, 1, 10, 5), 27.5, kTolerance);
  EXPECT_NEAR(smoother.ZAV_GetRate(), 5, kTolerance);
  // A 3 s step brakes only for the 1 s it takes to stop; no reversal yet.
  EXPECT_NEAR(StepToward(0, 3, 10, 5), 30, kTolerance);
  EXPECT_NEAR(smoother.ZAV_GetRate(), 0, kTolerance);
  // From rest at 30, the next step accelerates toward 0: rate -5 and 2.5 back.
  EXPECT_NEAR(StepToward(0, 1, 10, 5), 27.5, kTolerance);
  EXPECT_NEAR(smoother.ZAV_GetRate(), -5, kTolerance);
}

TEST_F(ZAV_SmoothingFunctionTest, HeadingScaleMovesUpThroughNorthAndWrapsToTheLowEnd) {
  smoother.ZAV_SetRange(0, 360);
  smoother.ZAV_Reset(358.5);
  smoother.ZAV_Restart();
  EXPECT_NEAR(StepToward(10, 1, 5, 5), 1, kTolerance);  // 361 is given as 1
  double value = 1;
  for (int n = 0; n < 10; ++n) {
    const double next = StepToward(10, 1, 5, 5);
    EXPECT_GE(next, value - kTolerance);  // never back the long way
    value = next;
  }
  // Ten further steps are enough to cover the remaining 9 degrees and stop on 10.
  EXPECT_NEAR(value, 10, kTolerance);
}

TEST_F(ZAV_SmoothingFunctionTest, BankScaleTakesTheShortWayAcross180) {
  smoother.ZAV_SetRange(-180, 180);
  smoother.ZAV_Reset(170);
  smoother.ZAV_Restart();
  // From 170 the short way to -170 is 20 up through 180, so the first step goes up by 2.5.
  EXPECT_NEAR(StepToward(-170, 1, 5, 5), 172.5, kTolerance);
  for (int n = 0; n < 10; ++n) {
    const double value = StepToward(-170, 1, 5, 5);
    // Every value stays in the 20-degree arc through 180, never the long way through 0.
    EXPECT_TRUE(value >= 170 - kTolerance || value <= -170 + kTolerance) << value;
  }
  EXPECT_NEAR(smoother.ZAV_GetValue(), -170, kTolerance);
}

TEST_F(ZAV_SmoothingFunctionTest, ExactlyHalfATurnAwayKeepsItsOwnDirection) {
  struct Case {
    double start;
    double target;
    double firstStep;
  };
  // A difference of exactly +180 moves up and one of -180 moves down: 0 to 180 steps to 2.5, while
  // 180 to 0 steps to 177.5.
  for (const Case& c : {Case{0, 180, 2.5}, Case{180, 0, 177.5}, Case{90, 270, 92.5}, Case{270, 90, 267.5}}) {
    ZAV_SmoothingFunction wrapping;
    wrapping.ZAV_SetRange(0, 360);
    wrapping.ZAV_Reset(c.start);
    wrapping.ZAV_Restart();
    clock.Advance(1);
    EXPECT_NEAR(wrapping.ZAV_GetSmoothedValue(c.target, 10, 5, -10, -5), c.firstStep, kTolerance) << c.start;
  }
}

TEST_F(ZAV_SmoothingFunctionTest, TargetManyTurnsAwayIsTakenAtItsNearestEquivalent) {
  smoother.ZAV_SetRange(0, 360);
  smoother.ZAV_Reset(350);
  smoother.ZAV_Restart();
  // 10 + 360e9 is equivalent to 10, which lies 20 above 350 through 0, so the first step reaches
  // 352.5.
  EXPECT_NEAR(StepToward(10 + 360.0 * 1e9, 1, 5, 5), 352.5, kTolerance);
}

TEST_F(ZAV_SmoothingFunctionTest, VeryLongFirstStepLandsOnTheTargetAtRest) {
  // No restart: the first step measures from the clock's origin (1000 s).
  struct Case {
    double target;
    double rate;
    double acceleration;
  };
  // Each case needs well under 1000 s: the last takes 1 s to reach 30, about 166 s cruising and 1
  // s braking.
  for (const Case& c : {Case{100, 10, 5}, Case{-2500, 96, 19.2}, Case{5000, 30, 30}}) {
    ZAV_SmoothingFunction fresh;
    EXPECT_NEAR(fresh.ZAV_GetSmoothedValue(c.target, c.rate, c.acceleration, -c.rate, -c.acceleration), c.target,
                kTolerance * std::fabs(c.target));
    EXPECT_NEAR(fresh.ZAV_GetRate(), 0, kTolerance * std::fabs(c.target));
  }
}

TEST_F(ZAV_SmoothingFunctionTest, ResetSetsTheValueAtRestAndRestartOnlyTheClock) {
  smoother.ZAV_Restart();
  // Two seconds toward 100 leave it moving, so Reset visibly clears a nonzero rate.
  StepToward(100, 2, 10, 5);
  ASSERT_NE(smoother.ZAV_GetRate(), 0);
  const double lastTime = smoother.ZAV_GetLastTime();
  smoother.ZAV_Reset(-7);
  EXPECT_EQ(smoother.ZAV_GetValue(), -7);
  EXPECT_EQ(smoother.ZAV_GetRate(), 0);
  // Reset leaves the last time alone; only Restart moves it.
  EXPECT_EQ(smoother.ZAV_GetLastTime(), lastTime);

  clock.Advance(60);
  // Restart returns the present value, here the -7 set by Reset.
  EXPECT_EQ(smoother.ZAV_Restart(), -7);
  // The next step measures 1 s from the restart, not 61 s.
  EXPECT_NEAR(StepToward(100, 1, 10, 5), -4.5, kTolerance);
}

using ZAV_SmoothingFunctionDeathTest = ZAV_SmoothingFunctionTest;

// A failed check in the smoothing function's own source.
std::string SmoothingCheckFailed(const char* expression) {
  // Builds the text that a failed check prints for expression in that source file, for
  // EXPECT_DEATH to match.
  return test_support::FailedCheck(expression, "ZAV_AutoPilot/ControlLaws/ZAV_SmoothingFunction.cpp");
}

TEST_F(ZAV_SmoothingFunctionDeathTest, EmptyRangeEndsTheProgram) {
  // Equal bounds and reversed bounds both leave no positive span.
  EXPECT_DEATH(smoother.ZAV_SetRange(360, 360), SmoothingCheckFailed("ZAV_modulo.ZAV_GetTheValue() > 0"));
  EXPECT_DEATH(smoother.ZAV_SetRange(180, -180), SmoothingCheckFailed("ZAV_modulo.ZAV_GetTheValue() > 0"));
}

TEST_F(ZAV_SmoothingFunctionDeathTest, BrakingWithTheWrongSignEndsTheProgram) {
  smoother.ZAV_Restart();
  StepToward(100, 1, 10, 5);  // moving up
  clock.Advance(1);
  // Moving up needs a negative deceleration, so passing +5 fails the sign check.
  EXPECT_DEATH(smoother.ZAV_GetSmoothedValue(0, 10, 5, -10, 5),
               SmoothingCheckFailed("ZAV_SIGN(Deceleration) == -ZAV_SIGN(ZAV_dValuebydt)"));
}

}  // namespace

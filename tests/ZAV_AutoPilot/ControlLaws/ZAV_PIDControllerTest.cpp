/*
 * Drives the PID controller through its twelve algorithms on a simulated clock and checks outputs,
 * internal state and the trace against worked numbers. Algorithms 1-3 use the measured value, add
 * the error once per step and differentiate the measurement. Algorithms 4-8 integrate error times
 * seconds on a predicted value and can park the integral in a constant term, while 9-12 hold the
 * integral in output units and accept a forced step time. The fixture pairs the test clock with
 * one controller and one trace, and RunWorkedSteps moves the clock before each step, so a zero
 * advance means a zero time step. Other tests cover wrapping inputs, range helpers, gain changes,
 * CSV output and fatal checks.
 */
#include "ZAV_AutoPilot/ControlLaws/ZAV_PIDController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/Support/FailedCheckMessage.h"
#include "tests/ZAV_AutoPilot/ControlLaws/ControlLawsTestClock.h"

namespace {

// Seconds from the simulated clock (a count of nanoseconds) are exact to
// about 1e-13, so results of timed steps are compared to that.
#define EXPECT_CLOSE(actual, expected) EXPECT_NEAR((actual), (expected), 1e-9 * std::max(1.0, std::fabs(expected)))

// One step of a worked sequence: the measured value, the seconds since the
// previous step, and what the controller must give and hold afterwards.
struct WorkedStep {
  double latest;
  // Seconds the clock moves before this step; 0 keeps the same instant, which the timed algorithms
  // see as a zero time step.
  double secondsBefore;
  double output;
  double accumulatedError;
};

class ZAV_PIDControllerTest : public testing::Test {
 protected:
  // Gains applied for `algorithm`, target 0 unless changed, horizon 0 (the
  // prediction is the measured value) for algorithms 4-12.
  void SetGains(double p, double i, double d, int algorithm) {
    pid.ZAV_SetP(p, algorithm);
    pid.ZAV_SetI(i, algorithm);
    // D takes no algorithm; from algorithm 4 on it is read as the prediction horizon in samples.
    pid.ZAV_SetD(d);
  }
  // -1 is passed when the step time should come from the clock instead of being forced.
  double Step(double latest, int algorithm, int forced = -1) {
    return pid.ZAV_GetResult(latest, algorithm, trace, forced);
  }
  void RunWorkedSteps(int algorithm, const std::vector<WorkedStep>& steps) {
    for (std::size_t n = 0; n < steps.size(); ++n) {
      SCOPED_TRACE("step " + std::to_string(n));
      clock.Advance(steps[n].secondsBefore);
      EXPECT_CLOSE(Step(steps[n].latest, algorithm), steps[n].output);
      EXPECT_CLOSE(pid.ZAV_GetAccumulatedError(), steps[n].accumulatedError);
    }
  }

  // Declared before pid, so the controller is built after the test clock and destroyed before it.
  ControlLawsTestClock clock;
  ZAV_PIDController pid;
  ZAV_PIDControllerTrace trace;
};

// A byte comparison catches a write to any field of the trace, not only the four that MarkedTrace
// sets.
bool SameBytes(const ZAV_PIDControllerTrace& a, const ZAV_PIDControllerTrace& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Four fields are set to 12345, so a step that writes the trace at all changes the bytes;
// algorithms 1 and 2 and an invalid algorithm number must leave it as it is.
ZAV_PIDControllerTrace MarkedTrace() {
  ZAV_PIDControllerTrace marked;
  marked.PTerm = marked.ITerm = marked.Output = marked.Error = 12345;
  return marked;
}

// --- Algorithms 1-3: measured value, integral per step, derivative ---------

TEST_F(ZAV_PIDControllerTest, Algorithm1SumsTheErrorPerStepAndDifferentiatesTheMeasurement) {
  // The error is the measurement minus the target, so 12 gives 2; the 5 seconds before the second
  // step change nothing because these algorithms add once per step.
  SetGains(2, 0.5, 1, 1);
  pid.ZAV_SetTarget(10);
  trace = MarkedTrace();
  // The first derivative is taken against the initial previous value 0.
  RunWorkedSteps(1, {{12, 0, 2 * 2 + 0.5 * 2 + 12, 2}, {11, 5, 2 * 1 + 0.5 * 3 - 1, 3}, {7, 1, 2 * -3 + 0 - 4, 0}});
  EXPECT_CLOSE(pid.ZAV_GetLastError(), -3);
  EXPECT_CLOSE(pid.ZAV_GetPreviousValue(), 7);
  EXPECT_TRUE(SameBytes(trace, MarkedTrace()));
}

// Algorithm 2 limits only the integral: the outputs of 11 and -15 below come back uncut.
TEST_F(ZAV_PIDControllerTest, Algorithm2IntegratesOnlyUpToTheLimitAndNotWhileSaturated) {
  SetGains(1, 1, 0, 2);
  pid.ZAV_SetOutputRange(-10, 10);
  trace = MarkedTrace();
  RunWorkedSteps(2, {
                        {4, 0, 8, 4},      // inside: integrates fully
                        {5, 0, 10, 5},     // would reach 14: a fifth of the step lands on 10
                        {6, 0, 11, 5},     // already at the limit before integrating: unchanged
                        {-20, 0, -15, 5},  // at the lower limit: unchanged
                        {-3, 0, -1, 2},    // inside again
                        {-8, 0, -10, -2},  // would reach -14: half the step lands on -10
                    });
  EXPECT_TRUE(SameBytes(trace, MarkedTrace()));
}

TEST_F(ZAV_PIDControllerTest, Algorithm2PartialStepLeavesTheStateOnTheLimitItReturns) {
  SetGains(1, 1, 0, 2);
  pid.ZAV_SetOutputRange(-10, 10);
  Step(4, 2);
  const double output = Step(5, 2);
  EXPECT_CLOSE(pid.ZAV_GetP() * 5 + pid.ZAV_GetI() * pid.ZAV_GetAccumulatedError(), output);
}

TEST_F(ZAV_PIDControllerTest, Algorithm3TakesBackTheStepThatDroveFurtherIntoSaturation) {
  SetGains(0, 1, 0, 3);
  pid.ZAV_SetOutputRange(-5, 5);
  pid.ZAV_SetTarget(1);
  // With P 0 and target 1 the output is the integral alone: 4 adds 3, and a second 4 would make 6,
  // which is beyond 5 and further out than 3, so the sum returns to 3.
  RunWorkedSteps(3, {
                        {4, 0, 3, 3},     // inside
                        {4, 0, 6, 3},     // 6 is beyond 5 and larger than before: taken back, output not cut
                        {-9, 0, -7, 0},   // -7 on the other side of the previous +3: cleared
                        {-2, 0, -3, -3},  // inside
                        {-3, 0, -7, -3},  // growing beyond -5: taken back
                    });
  // AccumulatedError1 and ITerm hold the sum before it is taken back, AccumulatedError2 and ITerm2
  // the value kept: -3 - 4 = -7 summed, -3 kept.
  EXPECT_CLOSE(trace.Error, -4);
  EXPECT_CLOSE(trace.AccumulatedError1, -7);
  EXPECT_CLOSE(trace.AccumulatedError2, -3);
  EXPECT_CLOSE(trace.ITerm, -7);
  EXPECT_CLOSE(trace.ITerm2, -3);  // the integral before this step
  EXPECT_CLOSE(trace.Output, -7);
  EXPECT_CLOSE(trace.Target, 1);
  EXPECT_CLOSE(trace.I, 1);
}

TEST_F(ZAV_PIDControllerTest, Algorithm3TraceHoldsEveryTermOfAStepInRange) {
  SetGains(2, 0.5, 3, 3);
  pid.ZAV_SetTarget(1);
  Step(2, 3);
  Step(5, 3);  // e = 4, accumulated 1 + 4, dv = 3
  EXPECT_CLOSE(trace.Error, 4);
  EXPECT_CLOSE(trace.AccumulatedError1, 5);
  EXPECT_CLOSE(trace.AccumulatedError2, 5);
  EXPECT_CLOSE(trace.PTerm, 8);
  EXPECT_CLOSE(trace.ITerm, 2.5);
  EXPECT_CLOSE(trace.ITerm2, 2.5);
  EXPECT_CLOSE(trace.DTerm, 9);
  EXPECT_CLOSE(trace.CTerm, 0);
  EXPECT_CLOSE(trace.Output, 19.5);
  // Algorithms 1-3 neither predict nor time their steps, so these fields stay 0.
  EXPECT_CLOSE(trace.PredictedValue, 0);
  EXPECT_CLOSE(trace.DeltaTinSeconds, 0);
  EXPECT_CLOSE(trace.P, 2);
  EXPECT_CLOSE(trace.I, 0.5);
  EXPECT_CLOSE(trace.D, 3);
  EXPECT_CLOSE(trace.Target, 1);
}

// --- Algorithms 4-8: predicted value, error x seconds, constant term --------

TEST_F(ZAV_PIDControllerTest, FirstTimedStepHasZeroTimeStepSoTheIntegralStays) {
  for (int algorithm = 4; algorithm <= 12; ++algorithm) {
    SCOPED_TRACE(algorithm);
    ZAV_PIDController fresh;
    fresh.ZAV_SetP(1, algorithm);
    fresh.ZAV_SetI(0.5, algorithm);
    // The first step has no earlier time, so dt is 0 and the output is P x 4 alone.
    EXPECT_CLOSE(fresh.ZAV_GetResult(4, algorithm, trace, -1), 4);
    EXPECT_CLOSE(trace.DeltaTinSeconds, 0);
    EXPECT_CLOSE(fresh.ZAV_GetAccumulatedError(), 0);
    EXPECT_CLOSE(fresh.ZAV_GetITerm2(), 0);
    // The step still records its time, so the next step measures dt from here.
    EXPECT_NE(fresh.ZAV_GetLastTime(), 0);
  }
}

TEST_F(ZAV_PIDControllerTest, Algorithm5IntegratesErrorTimesSecondsAndTracesTheStep) {
  SetGains(1, 0.5, 0, 5);
  // The integral grows by error x seconds: 2 x 2 = 4, then 3 x 0.5 = 1.5 for 5.5, so the output is
  // 3 + 0.5 x 5.5 = 5.75.
  RunWorkedSteps(5, {{2, 0, 2, 0}, {2, 2, 4, 4}, {3, 0.5, 3 + 0.5 * 5.5, 5.5}});
  EXPECT_CLOSE(trace.Error, 3);
  EXPECT_CLOSE(trace.AccumulatedError1, 5.5);
  EXPECT_CLOSE(trace.AccumulatedError2, 5.5);
  EXPECT_CLOSE(trace.PTerm, 3);
  EXPECT_CLOSE(trace.ITerm, 2.75);
  EXPECT_CLOSE(trace.ITerm2, 2.75);
  EXPECT_CLOSE(trace.DTerm, 0);
  EXPECT_CLOSE(trace.CTerm, 0);
  EXPECT_CLOSE(trace.Output, 5.75);
  EXPECT_CLOSE(trace.PredictedValue, 3);
  EXPECT_CLOSE(trace.DeltaTinSeconds, 0.5);
  EXPECT_CLOSE(trace.P, 1);
  EXPECT_CLOSE(trace.I, 0.5);
  EXPECT_CLOSE(trace.D, 0);
  EXPECT_CLOSE(pid.ZAV_GetPreviousValue(), 3);
}

TEST_F(ZAV_PIDControllerTest, ThirdGainIsThePredictionHorizonFromAlgorithm4On) {
  SetGains(1, 0, 2, 5);
  Step(10, 5);
  Step(20, 5);
  // Three values: trend (30 - 10) / 3 per sample, two samples ahead.
  EXPECT_CLOSE(Step(30, 5), 30 + (30.0 - 10) / 3 * 2);
  EXPECT_CLOSE(trace.PredictedValue, 30 + (30.0 - 10) / 3 * 2);
  // In these algorithms D drives the prediction, not a derivative term.
  EXPECT_CLOSE(trace.DTerm, 0);
}

TEST_F(ZAV_PIDControllerTest, SettingTheIntegralGainToZeroFreezesTheIntegralAsAConstant) {
  SetGains(1, 0.5, 0, 5);
  RunWorkedSteps(5, {{2, 0, 2, 0}, {2, 2, 4, 4}});
  pid.ZAV_SetI(0, 5);
  EXPECT_CLOSE(pid.ZAV_GetAccumulatedError(), 0);
  EXPECT_CLOSE(pid.ZAV_GetCTerm(), 2);
  EXPECT_CLOSE(Step(2, 5), 4);  // same time: dt 0, the output has not moved
  EXPECT_CLOSE(trace.CTerm, 2);

  // A new integral gain turns the constant back into an integral: 2 / 0.25 = 8.
  pid.ZAV_SetI(0.25, 5);
  EXPECT_CLOSE(pid.ZAV_GetAccumulatedError(), 8);
  EXPECT_CLOSE(pid.ZAV_GetCTerm(), 0);
  EXPECT_CLOSE(Step(2, 5), 4);
}

TEST_F(ZAV_PIDControllerTest, ChangingPMovesItsLastContributionIntoTheIntegral) {
  SetGains(1, 0.5, 0, 5);
  RunWorkedSteps(5, {{2, 0, 2, 0}, {2, 2, 4, 4}});
  pid.ZAV_SetP(3, 5);  // (1 - 3) x last error 2 = -4 taken into the integral
  EXPECT_CLOSE(pid.ZAV_GetAccumulatedError(), -4);
  EXPECT_CLOSE(Step(2, 5), 4);
}

TEST_F(ZAV_PIDControllerTest, ChangingGainsInOutputUnitAlgorithmsMovesOnlyTheIntegralTerm) {
  SetGains(1, 0.5, 0, 12);
  EXPECT_CLOSE(Step(2, 12, 2), 2 + 2);
  // Raising P from 1 to 3 moves (1 - 3) x last error 2 = -4 into ITerm2 (2 - 4 = -2), so a
  // zero-second step still gives 3 x 2 - 2 = 4.
  pid.ZAV_SetP(3, 12);
  EXPECT_CLOSE(pid.ZAV_GetITerm2(), -2);
  EXPECT_CLOSE(Step(2, 12, 0), 4);
  pid.ZAV_SetI(0, 12);
  EXPECT_CLOSE(pid.ZAV_GetITerm2(), -2);
  EXPECT_CLOSE(pid.ZAV_GetCTerm(), 0);
  EXPECT_CLOSE(Step(2, 12, 5), 4);
}

TEST_F(ZAV_PIDControllerTest, Algorithm4StopsTheIntegralWhereTheNextStepWouldLeaveTheRange) {
  SetGains(1, 1, 0, 4);
  pid.ZAV_SetOutputRange(-10, 10);
  RunWorkedSteps(4, {
                        {4, 0, 4, 0},   // next step 4 + 4: inside
                        {4, 1, 10, 2},  // 8 now, 12 next: the limit, integral set so that 4 + (4 + 2) = 10
                    });
}

TEST_F(ZAV_PIDControllerTest, Algorithms4And5BackOffAndCutTheOutput) {
  for (int algorithm : {4, 5}) {
    SCOPED_TRACE(algorithm);
    ZAV_PIDController controller;
    controller.ZAV_SetI(1, algorithm);
    controller.ZAV_SetOutputRange(-5, 5);
    controller.ZAV_GetResult(3, algorithm, trace, -1);
    clock.Advance(1);
    controller.ZAV_GetResult(1, algorithm, trace, -1);  // integral 1
    clock.Advance(2);
    // The fresh controller's P adds nothing here: the uncut 7 in the trace is the integral 1 + 3 x
    // 2 alone, and that step is taken back to 1.
    EXPECT_CLOSE(controller.ZAV_GetResult(3, algorithm, trace, -1), 5);  // 7 grows beyond 5: taken back
    EXPECT_CLOSE(controller.ZAV_GetAccumulatedError(), 1);
    EXPECT_CLOSE(trace.AccumulatedError1, 7);
    EXPECT_CLOSE(trace.AccumulatedError2, 1);
    EXPECT_CLOSE(trace.ITerm2, 1);
    EXPECT_CLOSE(trace.Output, 7);
    clock.Advance(1);
    // -9 for 1 s makes the integral 1 - 9 = -8, on the other side of the kept +1, so it is cleared
    // instead of taken back.
    EXPECT_CLOSE(controller.ZAV_GetResult(-9, algorithm, trace, -1), -5);  // -8: changed side, cleared
    EXPECT_CLOSE(controller.ZAV_GetAccumulatedError(), 0);
    EXPECT_CLOSE(trace.AccumulatedError2, 0);
  }
}

TEST_F(ZAV_PIDControllerTest, Algorithm6LandsExactlyOnTheLimitWhateverTheConstantTerm) {
  struct Case {
    const char* name;
    double integralGain;  // 0: the frozen integral sits in the constant term
    double latest;
    double limit;
  };
  for (const Case& c : {Case{"IntegralUpper", 0.5, 4, 10}, Case{"IntegralLower", 0.5, -7, -10},
                        Case{"ConstantUpper", 0, 9, 10}, Case{"ConstantLower", 0, -13, -10}}) {
    SCOPED_TRACE(c.name);
    ZAV_PIDController controller;
    controller.ZAV_SetOutputRange(-10, 10);
    controller.ZAV_SetP(1, 6);
    controller.ZAV_SetI(0.5, 6);
    controller.ZAV_GetResult(2, 6, trace, -1);
    clock.Advance(2);
    controller.ZAV_GetResult(2, 6, trace, -1);  // integral 4, output 4
    controller.ZAV_SetI(c.integralGain, 6);
    EXPECT_CLOSE(controller.ZAV_GetCTerm(), c.integralGain == 0 ? 2 : 0);
    clock.Advance(4);
    // Exact equality, not EXPECT_CLOSE: IntegralUpper, for instance, accumulates 4 + 4 x 4 = 20
    // and would give 4 + 10 = 14, yet must return exactly 10, and the state below must sum back to
    // 10 whether the integral or the constant term takes up the excess.
    EXPECT_EQ(controller.ZAV_GetResult(c.latest, 6, trace, -1), c.limit);
    EXPECT_CLOSE(controller.ZAV_GetP() * c.latest + controller.ZAV_GetI() * controller.ZAV_GetAccumulatedError() +
                     controller.ZAV_GetCTerm(),
                 c.limit);
  }
}

TEST_F(ZAV_PIDControllerTest, Algorithm7UndoesTheStepsIntegrationAndDoesNotCut) {
  SetGains(1, 1, 0, 7);
  pid.ZAV_SetOutputRange(-5, 5);
  // 6 and 10 are beyond 5: the integral stays at 2, the output is not cut.
  RunWorkedSteps(7, {{2, 0, 2, 0}, {2, 1, 4, 2}, {2, 1, 6, 2}, {4, 1, 10, 2}});
}

TEST_F(ZAV_PIDControllerTest, Algorithm8RaisesAnOpposingIntegralToTheLimitAndLeavesAPushingOne) {
  SetGains(1, 0.5, 0, 8);
  pid.ZAV_SetOutputRange(-10, 10);
  RunWorkedSteps(8, {
                        {-4, 0, -4, 0},
                        {-4, 2, -8, -8},     // integral term -4
                        {20, 0, 10, -20},    // 16: the limit needs -10 from the integral, more than -4
                        {-20, 0, -10, -20},  // -30: needs +10, the integral pushes the other way: kept
                    });
  // A pushing integral larger than needed is kept as it is.
  pid.ZAV_ResetIntegral();
  // After the reset, 2 for 1 s gives integral 2 and output 3; 9.5 would give 10.5 and needs only 1
  // in the integral, but the 2 it has pushes toward the limit, so it is kept and only the output
  // is cut.
  RunWorkedSteps(8, {{2, 1, 2 + 1, 2}, {9.5, 0, 10, 2}});
}

TEST_F(ZAV_PIDControllerTest, Algorithm8WithoutIntegralGainDoesNotCut) {
  SetGains(1, 0, 0, 8);
  pid.ZAV_SetOutputRange(-10, 10);
  // With no integral to adjust, 30 comes back beyond the range.
  EXPECT_CLOSE(Step(30, 8), 30);
}

// --- Algorithms 9-12: integral in output units ------------------------------

TEST_F(ZAV_PIDControllerTest, ForcedStepTimeCountsOnlyFromAlgorithm9On) {
  SetGains(1, 0.5, 0, 9);
  // The forced 3 s applies even to the first step: ITerm2 = 0.5 x 2 x 3 = 3 and the output is 5,
  // while the error-time fields of the trace stay 0.
  Step(2, 9, 3);
  EXPECT_CLOSE(trace.DeltaTinSeconds, 3);
  EXPECT_CLOSE(pid.ZAV_GetITerm2(), 3);
  EXPECT_CLOSE(trace.ITerm, 3);
  EXPECT_CLOSE(trace.Output, 5);
  EXPECT_CLOSE(trace.AccumulatedError1, 0);
  EXPECT_CLOSE(trace.ITerm2, 0);

  ZAV_PIDController timed;
  timed.ZAV_SetI(0.5, 5);
  // Algorithm 5 ignores the forced 3 s: its first step has dt 0 and the second takes the clock's 1
  // s, giving 2 x 1 = 2.
  timed.ZAV_GetResult(2, 5, trace, 3);
  clock.Advance(1);
  timed.ZAV_GetResult(2, 5, trace, 3);
  EXPECT_CLOSE(trace.DeltaTinSeconds, 1);
  EXPECT_CLOSE(timed.ZAV_GetAccumulatedError(), 2);
}

TEST_F(ZAV_PIDControllerTest, OutputUnitAlgorithmsLimitTheIntegralTheOutputOrBoth) {
  struct Case {
    int algorithm;
    double output;
    double integral;
  };
  // P 1, I 1, range -10..10; first 8 for 1 s (integral 8, output 16), then 4
  // for 1 s (integral 12, output 16).
  for (const Case& c : {Case{9, 16, 12}, Case{10, 14, 10}, Case{11, 10, 10}, Case{12, 10, 8}}) {
    SCOPED_TRACE(c.algorithm);
    ZAV_PIDController controller;
    controller.ZAV_SetP(1, c.algorithm);
    controller.ZAV_SetI(1, c.algorithm);
    controller.ZAV_GetResult(8, 9, trace, 1);
    // The range is set only after the first step, so every case starts from the same unlimited
    // integral of 8.
    controller.ZAV_SetOutputRange(-10, 10);
    EXPECT_CLOSE(controller.ZAV_GetResult(4, c.algorithm, trace, 1), c.output);
    EXPECT_CLOSE(controller.ZAV_GetITerm2(), c.integral);
    EXPECT_CLOSE(trace.ITerm, c.integral);
    EXPECT_CLOSE(trace.Output, c.output);
  }
}

TEST_F(ZAV_PIDControllerTest, Algorithm12KeepsTheMedianOfFreshLimitAndOldIntegral) {
  struct Case {
    const char* name;
    double oldIntegral;
    double latest;
    double output;
    double integral;
  };
  // P 1, I 1, forced 1 s, range -10..10: fresh integral old + latest, output
  // latest + fresh; on saturation the limit's integral is limit - latest.
  for (const Case& c : {
           Case{"InsideUnchanged", 1, 1, 3, 2},
           Case{"GrowingStopsAtTheLimit", 4, 4, 10, 6},            // median(8, 6, 4)
           Case{"OldBeyondTheLimitIsKept", 6, 8, 10, 6},           // median(14, 2, 6)
           Case{"FromZeroStopsAtTheLimit", 0, 8, 10, 2},           // median(8, 2, 0)
           Case{"SwingingAcrossZeroKeepsTheOld", 6, -20, -10, 6},  // median(-14, 10, 6)
           Case{"NegativeGrowingStopsAtTheLimit", -4, -4, -10, -6},
           Case{"NegativeOldBeyondIsKept", -6, -8, -10, -6},
           Case{"NegativeSwingKeepsTheOld", -6, 20, 10, -6},
       }) {
    SCOPED_TRACE(c.name);
    ZAV_PIDController controller;
    controller.ZAV_SetP(1, 12);
    controller.ZAV_SetI(1, 12);
    controller.ZAV_GetResult(c.oldIntegral, 9, trace, 1);  // integral = old
    controller.ZAV_SetOutputRange(-10, 10);
    EXPECT_CLOSE(controller.ZAV_GetResult(c.latest, 12, trace, 1), c.output);
    EXPECT_CLOSE(controller.ZAV_GetITerm2(), c.integral);
  }
}

// --- Wrapping input -----------------------------------------------------------

TEST_F(ZAV_PIDControllerTest, ErrorIsWrappedFromAlgorithm4OnButNotBefore) {
  for (int algorithm = 1; algorithm <= 12; ++algorithm) {
    SCOPED_TRACE(algorithm);
    ZAV_PIDController controller;
    controller.ZAV_SetInputRange(0, 360);
    controller.ZAV_SetP(1, algorithm);
    controller.ZAV_SetTarget(1);
    // Target 1 and 359 differ by 358 raw; from algorithm 4 on, the error wraps into the 360 range
    // and becomes -2.
    EXPECT_CLOSE(controller.ZAV_GetResult(359, algorithm, trace, -1), algorithm <= 3 ? 358 : -2);
    EXPECT_CLOSE(controller.ZAV_GetLastError(), algorithm <= 3 ? 358 : -2);
  }
}

TEST_F(ZAV_PIDControllerTest, ErrorOfExactlyHalfTheRangeKeepsItsSign) {
  for (int algorithm : {5, 12}) {
    for (const double target : {0.0, 180.0}) {
      ZAV_PIDController controller;
      controller.ZAV_SetInputRange(0, 360);
      controller.ZAV_SetTarget(target);
      controller.ZAV_GetResult(180 - target, algorithm, trace, -1);
      // Errors of +180 and -180 are both kept, so the wrap maps onto a range that includes both
      // ends.
      EXPECT_EQ(trace.Error, 180 - 2 * target) << algorithm << " " << target;
    }
  }
}

TEST_F(ZAV_PIDControllerTest, PredictionAcrossTheWrapGivesTheShortError) {
  pid.ZAV_SetInputRange(0, 360);
  SetGains(1, 0, 3, 12);
  pid.ZAV_SetTarget(2);
  Step(354, 12);
  Step(358, 12);
  // 354, 358, 2 is held as 354, 358, 362: 362 + 8 / 3 * 3 = 370, i.e. 10.
  EXPECT_CLOSE(Step(2, 12), 8);
  EXPECT_CLOSE(trace.PredictedValue, 10);
}

TEST(ZAV_PIDControllerStatic, WrapIntoRangeKeepsBothEnds) {
  struct Case {
    double value;
    double expected;
  };
  for (const Case& c :
       {Case{180, 180}, Case{-180, -180}, Case{181, -179}, Case{540, 180}, Case{-541, 179}, Case{719, -1}, Case{0, 0},
        // 1e15 + 20 = 360 * 2777777777777 + 300
        Case{1e15 + 20, -60}}) {
    double value = c.value;
    // Values already at an end stay there (180 and -180), and a value whole turns past an end
    // lands on that end: 540 gives 180, not -180.
    ZAV_PIDController::ZAV_WrapIntoRange(value, -180, 180);
    EXPECT_CLOSE(value, c.expected) << c.value;
  }
  double untouched = 1234;
  // An empty range leaves the value untouched.
  ZAV_PIDController::ZAV_WrapIntoRange(untouched, 7, 7);
  EXPECT_EQ(untouched, 1234);
}

TEST(ZAV_PIDControllerStatic, IsOrderedAllowsEqualNeighbours) {
  // True when the four arguments never decrease from left to right; equal neighbours are allowed.
  EXPECT_TRUE(ZAV_PIDController::ZAV_IsOrdered(0, 1, 1, 2));
  EXPECT_TRUE(ZAV_PIDController::ZAV_IsOrdered(0, 0, 0, 0));
  EXPECT_FALSE(ZAV_PIDController::ZAV_IsOrdered(0, 2, 1, 3));
  EXPECT_FALSE(ZAV_PIDController::ZAV_IsOrdered(1, 0, 2, 3));
}

// --- Ranges, numbering, reset -------------------------------------------------

TEST_F(ZAV_PIDControllerTest, OutputRangeIsInclusiveAndGivesTheNearerEnd) {
  pid.ZAV_SetOutputRange(-2, 3);
  EXPECT_TRUE(pid.ZAV_IsInOutputRange(-2));
  EXPECT_TRUE(pid.ZAV_IsInOutputRange(3));
  EXPECT_FALSE(pid.ZAV_IsInOutputRange(3.0001));
  // Outside the range, the nearer end is returned however far out the value is.
  EXPECT_CLOSE(pid.ZAV_GetEndOfRange(3.0001), 3);
  EXPECT_CLOSE(pid.ZAV_GetEndOfRange(-1e300), -2);
}

TEST_F(ZAV_PIDControllerTest, WithoutAnOutputRangeNoAlgorithmLimits) {
  for (int algorithm = 1; algorithm <= 12; ++algorithm) {
    SCOPED_TRACE(algorithm);
    ZAV_PIDController controller;
    controller.ZAV_SetP(1e6, algorithm);
    controller.ZAV_SetI(1e6, algorithm);
    controller.ZAV_GetResult(1e6, algorithm, trace, 1);
    clock.Advance(1);
    // 1-3 and 9-12 have integrated twice (per step, or over two forced
    // seconds), 4-8 once (the first timed step has dt 0).
    const double expected = algorithm >= 4 && algorithm <= 8 ? 2e12 : 3e12;
    EXPECT_CLOSE(controller.ZAV_GetResult(1e6, algorithm, trace, 1), expected);
  }
}

TEST_F(ZAV_PIDControllerTest, AlgorithmNumberOutsideOneToTwelveGivesZeroAndChangesNothing) {
  for (int algorithm : {0, 13, -1}) {
    SCOPED_TRACE(algorithm);
    ZAV_PIDController used;
    ZAV_PIDController twin;
    // Both controllers get the same history, so any change the invalid call makes to `used` shows
    // against `twin`.
    for (ZAV_PIDController* controller : {&used, &twin}) {
      controller->ZAV_SetP(1, 12);
      controller->ZAV_SetI(0.5, 12);
      controller->ZAV_SetD(2);
      controller->ZAV_GetResult(3, 12, trace, 1);
    }
    trace = MarkedTrace();
    EXPECT_EQ(used.ZAV_GetResult(50, algorithm, trace, 1), 0.0);
    EXPECT_TRUE(SameBytes(trace, MarkedTrace()));
    EXPECT_EQ(used.ZAV_GetITerm2(), twin.ZAV_GetITerm2());
    EXPECT_EQ(used.ZAV_GetLastError(), twin.ZAV_GetLastError());
    EXPECT_EQ(used.ZAV_GetLastTime(), twin.ZAV_GetLastTime());
    // The history is untouched too: the next steps agree.
    ZAV_PIDControllerTrace twinTrace;
    // Equal results on the next valid step show that the stored prediction history was not touched
    // either.
    EXPECT_EQ(used.ZAV_GetResult(4, 12, trace, 1), twin.ZAV_GetResult(4, 12, twinTrace, 1));
    EXPECT_EQ(trace.PredictedValue, twinTrace.PredictedValue);
  }
}

TEST_F(ZAV_PIDControllerTest, ResetIntegralClearsOnlyTheIntegralsAndConstant) {
  SetGains(2, 0.5, 0, 5);
  pid.ZAV_SetTarget(1);
  Step(3, 5);
  clock.Advance(2);
  Step(3, 5);
  pid.ZAV_SetI(0, 5);
  pid.ZAV_SetI(0.5, 12);
  Step(3, 12, 1);
  ASSERT_NEAR(pid.ZAV_GetCTerm(), 2, 1e-9);
  ASSERT_EQ(pid.ZAV_GetITerm2(), 1);
  const double lastTime = pid.ZAV_GetLastTime();
  pid.ZAV_ResetIntegral();
  EXPECT_CLOSE(pid.ZAV_GetAccumulatedError(), 0);
  EXPECT_CLOSE(pid.ZAV_GetCTerm(), 0);
  EXPECT_CLOSE(pid.ZAV_GetITerm2(), 0);
  EXPECT_CLOSE(pid.ZAV_GetP(), 2);
  EXPECT_CLOSE(pid.ZAV_GetTarget(), 1);
  // Everything except the integrals and the constant survives the reset, including the step
  // history.
  EXPECT_CLOSE(pid.ZAV_GetLastError(), 2);
  EXPECT_CLOSE(pid.ZAV_GetPreviousValue(), 3);
  EXPECT_CLOSE(pid.ZAV_GetLastTime(), lastTime);
}

// --- Trace as CSV -------------------------------------------------------------

TEST(ZAV_PIDControllerTraceCsv, HeaderHasTheNameColumnAndFifteenMore) {
  // The header starts with an empty field, then the given name, then the fifteen trace columns in
  // the order the values are written.
  EXPECT_EQ(ZAV_PIDController::ZAV_WriteTraceHeader("Bank"),
            ",Bank,P,I,D,Target,AccumulatedError1,AccumulatedError2,PTerm,ITerm,DTerm,CTerm,Output,ITerm2,"
            "PredictedValue,DeltaTinSeconds,Error");
}

TEST(ZAV_PIDControllerTraceCsv, ValuesAreAppendedInColumnOrderWithPercentG) {
  ZAV_PIDControllerTrace t;
  t.P = -7;
  t.I = -0.1;
  t.D = 5;
  t.Target = 175.5;
  t.AccumulatedError1 = 1;
  t.AccumulatedError2 = 2;
  t.PTerm = 3;
  t.ITerm = 4;
  t.DTerm = 0.000012345;
  t.CTerm = 6;
  t.Output = 1234567;
  t.ITerm2 = 8;
  t.PredictedValue = 9;
  t.DeltaTinSeconds = 0.5;
  t.Error = -1e100;
  std::string line = "x";
  // The caller's text is kept and each value is appended as ", " plus %G: six significant digits
  // and an upper-case exponent, so 1234567 becomes 1.23457E+06.
  ZAV_PIDController::ZAV_WriteTraceValues(t, line);
  EXPECT_EQ(line, "x, -7, -0.1, 5, 175.5, 1, 2, 3, 4, 1.2345E-05, 6, 1.23457E+06, 8, 9, 0.5, -1E+100");
}

// --- Fatal checks ----------------------------------------------------------------

using ZAV_PIDControllerDeathTest = ZAV_PIDControllerTest;

// A failed check in the controller's own source.
std::string ControllerCheckFailed(const char* expression) {
  // Expected message of a failed check on the given expression in the controller's source file.
  return test_support::FailedCheck(expression, "ZAV_AutoPilot/ControlLaws/ZAV_PIDController.cpp");
}

TEST_F(ZAV_PIDControllerDeathTest, ValuesOutsideTheWrappingInputRangeEndTheProgram) {
  pid.ZAV_SetInputRange(-180, 180);
  // Both bounds of the input range are allowed; targets and measured values just past them end the
  // program.
  EXPECT_DEATH(pid.ZAV_SetTarget(180.5), ControllerCheckFailed("NewTarget <= ZAV_InputRange_max.ZAV_GetTheValue()"));
  EXPECT_DEATH(pid.ZAV_SetTarget(-181), ControllerCheckFailed("NewTarget >= ZAV_InputRange_min.ZAV_GetTheValue()"));
  EXPECT_DEATH(Step(181, 12), ControllerCheckFailed("LatestValue <= ZAV_InputRange_max.ZAV_GetTheValue()"));
  EXPECT_DEATH(Step(-180.5, 1), ControllerCheckFailed("LatestValue >= ZAV_InputRange_min.ZAV_GetTheValue()"));
}

TEST_F(ZAV_PIDControllerDeathTest, EmptyInputRangeEndsTheProgram) {
  // An input range with max equal to min has a modulo of 0 and is rejected when it is set.
  EXPECT_DEATH(pid.ZAV_SetInputRange(10, 10), ControllerCheckFailed("ZAV_InputRange_modulo.ZAV_GetTheValue() > 0"));
}

TEST_F(ZAV_PIDControllerDeathTest, PredictionOutsideTheInputRangeEndsTheProgram) {
  // The predictor wraps into 0..360 (its range is truncated to whole
  // numbers); 0.4 is below the controller's 0.5.
  pid.ZAV_SetInputRange(0.5, 360.5);
  pid.ZAV_SetTarget(1);
  SetGains(1, 0, 1, 12);
  Step(1.0, 12);
  EXPECT_DEATH(Step(0.6, 12), ControllerCheckFailed("PredictedValue >= ZAV_InputRange_min.ZAV_GetTheValue()"));
}

TEST_F(ZAV_PIDControllerDeathTest, EndOfRangeOfAValueInsideIsAFatalError) {
  pid.ZAV_SetOutputRange(-10, 10);
  // Asking for the end of range of a value inside the range exits with code 1 and prints the
  // value.
  EXPECT_EXIT(pid.ZAV_GetEndOfRange(2.5), testing::ExitedWithCode(1),
              "ZAV_FatalError 2.5:Value in ZAV_PIDController::ZAV_GetEndOfRange");
}

TEST_F(ZAV_PIDControllerDeathTest, NonFiniteAccumulatedErrorEndsTheProgram) {
  // The first step stores 1e308 and adding another overflows to infinity, which the check catches;
  // a NaN measurement is caught by its own check.
  Step(1e308, 1);
  EXPECT_DEATH(Step(1e308, 1), ControllerCheckFailed("std::isfinite(ZAV_AccumulatedError)"));
  EXPECT_DEATH(Step(std::nan(""), 1), ControllerCheckFailed("!std::isnan(ZAV_AccumulatedError)"));
}

TEST_F(ZAV_PIDControllerDeathTest, Algorithm8WithAConstantTermAndAnIntegralGainEndsTheProgram) {
  // Only the output-unit algorithms change I without folding the constant
  // term back, so that is how the two can meet.
  SetGains(1, 0.5, 0, 5);
  Step(4, 5);
  clock.Advance(1);
  Step(4, 5);
  pid.ZAV_SetI(0, 5);
  pid.ZAV_SetI(0.5, 12);
  pid.ZAV_SetOutputRange(-1, 1);
  EXPECT_DEATH(Step(4, 8), ControllerCheckFailed("ZAV_CTerm == 0.0"));
}

}  // namespace

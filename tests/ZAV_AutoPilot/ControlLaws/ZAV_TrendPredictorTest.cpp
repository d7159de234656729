#include "ZAV_AutoPilot/ControlLaws/ZAV_TrendPredictor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/Support/FailedCheckMessage.h"

namespace {

struct PredictionCase {
  const char* name;
  int capacity;
  bool wraps;  // range 0..360
  std::vector<double> values;
  double horizon;
  double expected;
};

class ZAV_TrendPredictorCases : public testing::TestWithParam<PredictionCase> {};

TEST_P(ZAV_TrendPredictorCases, PredictsFromTheValuesAdded) {
  const PredictionCase& c = GetParam();
  ZAV_TrendPredictor predictor(c.capacity);
  if (c.wraps) {
    predictor.ZAV_SetRange(0, 360);
  }
  double prediction = predictor.ZAV_Predict(c.horizon);
  for (const double value : c.values) {
    // Predicting after every value, as the controller does, unwraps each
    // value against the one before.
    prediction = predictor.ZAV_AddAndPredict(value, c.horizon);
  }
  EXPECT_DOUBLE_EQ(prediction, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZAV_TrendPredictorCases,
    testing::Values(PredictionCase{"NothingHeldGivesZero", 10, false, {}, 5, 0},
                    PredictionCase{"OneValueForAnyHorizon", 10, false, {42}, 7, 42},
                    // The trend is divided by the values held (3), not the intervals (2).
                    PredictionCase{"ThreeValuesOneAhead", 10, false, {10, 20, 30}, 1, 30 + (30.0 - 10) / 3},
                    PredictionCase{"ZeroHorizonGivesNewest", 10, false, {10, 20, 30}, 0, 30},
                    // Capacity 3: 1 has been pushed out, oldest 2, newest 4.
                    PredictionCase{"FullRingForgetsTheOldest", 3, false, {1, 2, 3, 4}, 2, 4 + (4.0 - 2) / 3 * 2},
                    PredictionCase{"FullRingAtSlotZero", 3, false, {1, 2, 3, 4, 5, 6}, 3, 6 + (6.0 - 4) / 3 * 3},
                    // 350, 355, 5 is held as 350, 355, 365; 365 is given back as 5.
                    PredictionCase{"AcrossTheWrapUpward", 10, true, {350, 355, 5}, 0, 5},
                    PredictionCase{"AcrossTheWrapUpwardAhead", 10, true, {350, 355, 5}, 3, 365 + 15.0 / 3 * 3 - 360},
                    // Later values continue from the unwrapped ones: 10 is held as 370.
                    PredictionCase{"ContinuesAfterTheWrap", 10, true, {350, 355, 5, 10}, 1, 370 + 20.0 / 4 - 360},
                    PredictionCase{"HeadingSeriesKeptContinuous", 10, true, {358, 359, 1}, 3, 361 + 3.0 / 3 * 3 - 360},
                    // 5, 355 is held as 5, -5; -5 is given back as 355.
                    PredictionCase{"AcrossTheWrapDownward", 10, true, {5, 355}, 0, 355},
                    PredictionCase{"UpperEndIsKept", 10, true, {360}, 0, 360},
                    PredictionCase{"LowerEndIsKept", 10, true, {0}, 0, 0},
                    // A jump of exactly half a turn is not unwrapped.
                    PredictionCase{"HalfATurnIsNotUnwrapped", 10, true, {0, 180}, 0, 180}),
    [](const testing::TestParamInfo<PredictionCase>& param) { return param.param.name; });

TEST(ZAV_TrendPredictor, PredictionManyTurnsAwayIsBroughtBackAtOnce) {
  ZAV_TrendPredictor predictor(10);
  predictor.ZAV_SetRange(0, 360);
  predictor.ZAV_AddValue(10);
  // 20 + 10 / 2 * 1e12 = 5e12 + 20 = 360 * 13888888888 + 340.
  EXPECT_DOUBLE_EQ(predictor.ZAV_AddAndPredict(20, 1e12), 340);
}

TEST(ZAV_TrendPredictor, LongCirclingKeepsPredictingFromTheRawHeadings) {
  // 7 degrees a sample for 10000 samples: the held history drifts some 190
  // turns away from 0..360, the predictions must not.
  ZAV_TrendPredictor predictor(10);
  predictor.ZAV_SetRange(0, 360);
  for (int n = 0; n < 10000; ++n) {
    const double heading = std::fmod(7.0 * n, 360.0);
    const double prediction = predictor.ZAV_AddAndPredict(heading, 1);
    if (n >= 9) {
      // Full ring: 63 degrees over the ten samples held.
      EXPECT_NEAR(prediction, std::fmod(heading + 6.3, 360.0), 1e-9) << n;
    }
  }
}

TEST(ZAV_TrendPredictorDeathTest, EmptyRangeEndsTheProgram) {
  ZAV_TrendPredictor predictor(10);
  const std::string emptyRange =
      test_support::FailedCheck("ZAV_modulo.ZAV_GetTheValue() > 0", "ZAV_AutoPilot/ControlLaws/ZAV_TrendPredictor.cpp");
  EXPECT_DEATH(predictor.ZAV_SetRange(5, 5), emptyRange);
  EXPECT_DEATH(predictor.ZAV_SetRange(5, 4), emptyRange);
}

}  // namespace

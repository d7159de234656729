#pragma once
// One controller step's terms, for the flight data recorder and the
// diagnostic view. Plain data: it travels inside the flying thread's status
// record, so it holds exactly fifteen doubles and nothing else.

#include <type_traits>

struct ZAV_PIDControllerTrace {
  double PTerm = 0;
  double ITerm = 0;
  double DTerm = 0;
  double CTerm = 0;
  double Output = 0;
  double ITerm2 = 0;
  double Error = 0;
  double AccumulatedError1 = 0;  // after this step's integration
  double AccumulatedError2 = 0;  // after the anti-windup correction
  double PredictedValue = 0;
  double DeltaTinSeconds = 0;
  double P = 0;
  double I = 0;
  double D = 0;
  double Target = 0;
};

static_assert(sizeof(ZAV_PIDControllerTrace) == 15 * sizeof(double));
static_assert(std::is_trivially_copyable_v<ZAV_PIDControllerTrace>, "travels in the status record");

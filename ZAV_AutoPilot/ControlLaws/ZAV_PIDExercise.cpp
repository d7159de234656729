/*
 * Builds the exercise's CSV text in memory. The controller is configured once. Each step then sets
 * the target before calling the step with a forced 1 s, so the trace that the step fills supplies
 * the error column.
 */
#include "ZAV_AutoPilot/ControlLaws/ZAV_PIDExercise.h"

#include <cstdio>

#include "ZAV_AutoPilot/ControlLaws/ZAV_PIDController.h"

namespace {

constexpr int kAlgorithm = 12;
constexpr int kSteps = 2000;
constexpr int kStepsBeforeWrap = 500;  // 175 ... 179.99, then -180 ... -165.01
constexpr double kTargetStep = 0.01;
constexpr double kMeasuredBank = 180;
constexpr int kForcedDeltaTinSeconds = 1;

// Each target is computed from the step number rather than summed, so the
// schedule does not drift by rounding.
double ZAV_TargetAtStep(int step) {
  if (step < kStepsBeforeWrap) {
    return 175 + kTargetStep * step;
  }
  // Step 500 gives exactly -180 and step 1999 gives -180 + 14.99 = -165.01, with no sum carried
  // between steps.
  return -180 + kTargetStep * (step - kStepsBeforeWrap);
}

}  // namespace

std::string ZAV_RunPIDExercise() {
  ZAV_PIDController controller;
  controller.ZAV_SetInputRange(-180, 180);
  controller.ZAV_SetOutputRange(-1000, 1000);
  controller.ZAV_SetP(-7, kAlgorithm);
  controller.ZAV_SetI(-0.1, kAlgorithm);
  controller.ZAV_SetD(5);

  std::string csv = "TargetBank,StickX,Error, \n";
  ZAV_PIDControllerTrace trace;
  for (int step = 0; step < kSteps; ++step) {
    const double target = ZAV_TargetAtStep(step);
    controller.ZAV_SetTarget(target);
    const double output = controller.ZAV_GetResult(kMeasuredBank, kAlgorithm, trace, kForcedDeltaTinSeconds);
    // Three %G fields of at most 13 characters each, plus separators, fit in 96 bytes; snprintf
    // would truncate a longer line rather than write past the buffer.
    char line[96];
    std::snprintf(line, sizeof line, "%G,%G,%G, \n", target, output, trace.Error);
    csv += line;
  }
  return csv;
}

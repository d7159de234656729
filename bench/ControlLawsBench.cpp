// One control step of each PID algorithm family and one smoothing step, on
// the real clock as the flying thread runs them.

#include <benchmark/benchmark.h>

#include "ZAV_AutoPilot/ControlLaws/ZAV_PIDController.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_SmoothingFunction.h"

namespace {

// A bank loop as the flying thread sets it up, with the measured value
// wandering over the wrap point so that unwrapping and limits are exercised.
void BM_PIDGetResult(benchmark::State& state) {
  const int algorithm = static_cast<int>(state.range(0));
  ZAV_PIDController controller;
  controller.ZAV_SetInputRange(-180, 180);
  controller.ZAV_SetOutputRange(-999, 999);
  controller.ZAV_SetP(-7, algorithm);
  controller.ZAV_SetI(-0.1, algorithm);
  controller.ZAV_SetD(algorithm <= 3 ? 0.5 : 5);
  controller.ZAV_SetTarget(175);
  ZAV_PIDControllerTrace trace;
  double measured = 170;
  for (auto _ : state) {
    measured += 0.37;
    if (measured > 180) {
      measured -= 360;
    }
    benchmark::DoNotOptimize(controller.ZAV_GetResult(measured, algorithm, trace, -1));
  }
}
// 1 plain, 2 conditional integration, 3 back-off, 6 time-weighted with
// back-calculation (family 4-8), 12 integral in output units (family 9-12).
BENCHMARK(BM_PIDGetResult)->ArgName("algorithm")->Arg(1)->Arg(2)->Arg(3)->Arg(6)->Arg(12);

void BM_SmoothingStep(benchmark::State& state) {
  ZAV_SmoothingFunction smoother;
  smoother.ZAV_SetRange(0, 360);
  smoother.ZAV_Restart();
  long n = 0;
  for (auto _ : state) {
    // The target swings across north now and then, so the value keeps
    // accelerating, cruising and braking.
    const double target = (++n / 4096) % 2 == 0 ? 350 : 10;
    benchmark::DoNotOptimize(smoother.ZAV_GetSmoothedValue(target, 30, 30, -30, -30));
  }
}
BENCHMARK(BM_SmoothingStep);

}  // namespace

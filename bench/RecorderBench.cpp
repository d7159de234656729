// One flight data recorder line formatted, as the main window builds it for
// every status record while the recorder is on (the writing itself is two
// system calls and not measured here).

#include <benchmark/benchmark.h>

#include <string>

#include "ZAV_AutoPilot/MainWindow/ZAV_FlightDataRecorder.h"

namespace {

// All records are filled once outside the loop. Only the time changes from one formatted line to
// the next.
void BM_RecorderFormatLine(benchmark::State& state) {
  ZAV_FlightStatus status;
  status.ZAV_StickX = -312;
  status.ZAV_StickY = 87;
  for (int k = 0; k < ZAV_NCONTROLLERS; ++k) {
    ZAV_PIDControllerTrace& trace = status.ZAV_Controllers[k];
    // PTerm varies with the controller index, so each controller's columns differ; for example, k
    // = 2 gives -25.0.
    trace = {.PTerm = -12.5 * k,
             .ITerm = 0.0031,
             .Output = 412.0,
             .Error = -3.25,
             .PredictedValue = 2498.7,
             .DeltaTinSeconds = 0.5,
             .P = -7,
             .I = -0.1,
             .D = 5,
             .Target = 2500};
  }
  for (int q = 0; q < ZAV_NQUANTITIES; ++q) {
    // Targets and smoothed targets differ per quantity: quantity 1 gets 2501 and 2488.125.
    status.ZAV_Targets[q] = 2500.0 + q;
    status.ZAV_SmoothedTargets[q] = 2487.125 + q;
  }
  status.ZAV_EstimatedLatitude = 51.4775;
  status.ZAV_EstimatedLongitude = -0.461389;
  status.ZAV_EstimatedAltitude = 2490.3;
  ZAV_AutopilotCommand command;
  command.ZAV_SetAltitudeIsCommanded(true);
  command.ZAV_SetAltitudeCommanded(2500);
  ZAV_Thread_HUD_Stuff hud;
  hud.ZAV_HasAltitude = hud.ZAV_HasHeading = hud.ZAV_HasSpeed = hud.ZAV_HasThrottle = true;
  hud.ZAV_Measured_HUD_Altitude = 2491.0;
  hud.ZAV_Measured_HUD_Heading = 271.5;
  hud.ZAV_Measured_HUD_Speed = 151.0;
  hud.ZAV_Measured_HUD_Throttle = 640.0;
  ZAV_APIValues api;
  api.HasAPILatitude = api.HasAPILongitude = api.HasAPIAltitude = true;
  api.APILatitude = 51.4776;
  api.APILongitude = -0.4614;
  api.APIAltitude = 2489.0;

  std::string line;
  // The time starts at 1000 and rises by 0.5 per iteration, giving 1000.5, 1001.0, and so on.
  double seconds = 1000.0;
  for (auto _ : state) {
    seconds += 0.5;
    ZAV_FlightDataRecorder::ZAV_FormatLine(seconds, status, command, hud, api, line);
    // The same string is reused on every iteration; passing its data keeps the formatting from
    // being optimised away.
    benchmark::DoNotOptimize(line.data());
  }
  // The throughput takes the last line's length as the length of every line.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_RecorderFormatLine);

}  // namespace

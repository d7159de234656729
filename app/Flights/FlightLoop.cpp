/*
 * Flies one part of a flight on a fresh HeadlessProgram, on the real clock when Google Earth is
 * set, else on the simulated one. Every kSampleMilliseconds it looks at the truth, records the
 * first crash, optionally samples what the main window holds, and hands the look to the part,
 * which says when it is done. Afterwards the outcome gets the samples, faults, status counts and
 * clock handoffs before the part's End sees it.
 */
#include "app/Flights/FlightLoop.h"

#include <optional>
#include <utility>

#include "ZAV_Simulator/Model/Terrain.h"
#include "app/Flights/RowSchedule.h"
#include "app/Flights/SimulatedFlightTime.h"

namespace ornavel {

FlightLoop::FlightLoop(ProgramSetup setup, double seconds, bool sampled)
    : setup_(std::move(setup)), seconds_(seconds), sampled_(sampled) {}

void FlightLoop::Fly(Part& part, FlightOutcome& outcome) const {
  // The real clock passes no clock, so handoffs stay 0.
  const auto fly = [&](platform::SimulatedClock* clock) {
    HeadlessProgram program(setup_);
    std::optional<FlightSampler> sampler;
    if (sampled_) sampler.emplace(simulator::Terrain::Earth());
    FlightSampler* samples = sampler ? &*sampler : nullptr;
    part.Start(program, samples);

    RowSchedule rows;
    program.FlyWhile(kSampleMilliseconds, [&](double elapsed) {
      if (setup_.during) {
        setup_.during(elapsed, program.RenderWindow());
      }
      // The last look is the one within a microsecond of the time asked, allowing for drift in the
      // summed elapsed seconds.
      const Look look{elapsed, program.Observe(), elapsed >= seconds_ - 1e-6};
      // Only the first crash and its cause are kept.
      if (look.truth.crashed && !outcome.crashed) {
        outcome.crashed = true;
        outcome.crashCause = simulator::CrashCauseName(look.truth.crashCause);
      }
      if (samples != nullptr) {
        const ZAV_MainParent_Dialog& mainWindow = program.MainWindow();
        samples->Sample(elapsed, look.truth,
                        FlightSampler::Held(mainWindow.ZAV_GetCommand(), mainWindow.ZAV_GetFlightStatus(),
                                            program.Watched().statusRecords > 0));
      }
      const bool done = part.Observe(program, look, samples);
      if (rows.Due(elapsed, done)) {
        part.Row(program, look);
      }
      outcome.virtualSeconds = elapsed;
      outcome.last = look.truth;
      // Returns false once the part is done, ending the loop.
      return !done;
    });
    if (samples != nullptr) outcome.samples = samples->Samples();
    outcome.faults = FaultOutcome::Of(program);
    outcome.handoffs = clock != nullptr ? clock->Handoffs() : 0;
    outcome.statusRecords = program.Watched().statusRecords;
    outcome.disengaged = program.Watched().errors > 0;
    // Called last, so End can read every field filled above.
    part.End(program, outcome);
  };
  outcome.wallSeconds = setup_.googleEarth ? FlyOnRealClock([&] { fly(nullptr); })
                                           : FlyOnSimulatedClock([&](platform::SimulatedClock& clock) { fly(&clock); });
}

}  // namespace ornavel

/*
 * Builds the mission kind the options name and plugs it into the flight loop beside a landing
 * watch. At each look, MissionPart copies the plan's progress, judges touch-downs and keeps the
 * first crash. It then hands the look to the kind and decides whether the flight ends. At the end
 * it settles whether time ran out and lets the kind finish on the program.
 */
#include "app/Flights/MissionFlight.h"

#include <memory>
#include <utility>

#include "app/Flights/CircuitsMission.h"
#include "app/Flights/FlightLoop.h"
#include "app/Flights/LandingWatch.h"
#include "app/Flights/MissionKind.h"
#include "app/Flights/PlanMission.h"
#include "app/Flights/TuneMission.h"

namespace ornavel {

// Plan is also the fallback: a mission value the switch does not name falls through to a
// PlanMission.
std::unique_ptr<MissionKind> MissionKind::For(const MissionOptions& options) {
  switch (options.mission) {
    case Mission::Circuits:
      return std::make_unique<CircuitsMission>(options.circuits);
    case Mission::Tune:
      return std::make_unique<TuneMission>(options.air);
    case Mission::Plan:
      break;
  }
  return std::make_unique<PlanMission>(options.plan);
}

bool MissionResult::Completed(const MissionOptions& options) const {
  // The checks short-circuit: a crash or disengagement fails the result before a fresh kind is
  // built to judge it.
  return !crashed && !disengaged && MissionKind::For(options)->Completed(*this);
}

namespace {

// A mission plugged into the flight loop: the landings judged, the kind's
// own watch, and the end at a crash come to a stop, the kind's own end, or
// the time running out.
class MissionPart : public FlightLoop::Part {
 public:
  // The options, result and callbacks are held by reference, so they must outlive the part; the
  // landing watch appends straight into result.landings.
  MissionPart(const MissionOptions& options, MissionResult& result, const std::function<void(const MissionRow&)>& onRow,
              const std::function<void(const Landing&)>& onLanding)
      : options_(options),
        result_(result),
        onRow_(onRow),
        onLanding_(onLanding),
        kind_(MissionKind::For(options)),
        landings_(result.landings) {}

  void Start(HeadlessProgram& program, FlightSampler* sampler) override { kind_->Start(program, sampler); }

  bool Observe(HeadlessProgram& program, const FlightLoop::Look& look, FlightSampler* sampler) override {
    result_.planDone = program.Watched().planDone;
    // A new touch-down grows the list, while a bounce or roll changes the last landing in place;
    // counting before and after lets the sampler hear each touch-down's runway once (empty when
    // off any runway).
    const std::size_t landingsBefore = result_.landings.size();
    const Landing* landed = landings_.Sample(look.elapsedS, look.truth);
    if (sampler != nullptr && result_.landings.size() > landingsBefore) {
      sampler->Landed(result_.landings.back().runway);
    }
    // Only the first crashed landing sets the result's crash and cause; later ones leave them.
    if (!result_.landings.empty() && result_.landings.back().crashed && !result_.crashed) {
      result_.crashed = true;
      result_.crashCause = result_.landings.back().crashCause;
    }
    // landed is non-null only at the look where a roll-out comes to a stop.
    if (landed != nullptr) {
      ++landingsStopped_;
      if (onLanding_) onLanding_(*landed);
    }
    const MissionKind::Look seen{look.elapsedS, look.truth, program.MainWindow().ZAV_GetCommand(), landingsStopped_};
    kind_->Observe(seen, result_);
    const bool stopped = LandingWatch::Stopped(look.truth);
    // A crash alone does not end the flight; it runs on until the aircraft stands still on the
    // ground.
    const bool done = look.timeUp || (result_.crashed && stopped) || kind_->Done(seen, result_);
    // Provisional: true only when the time is up and nothing else ended it; End works it out
    // again.
    result_.timedOut = look.timeUp && !done;
    result_.stopped = stopped;
    return done;
  }

  void Row(HeadlessProgram& program, const FlightLoop::Look& look) override {
    if (!onRow_) return;
    const ZAV_AutopilotCommand& command = program.MainWindow().ZAV_GetCommand();
    onRow_({look.elapsedS, look.truth, program.Watched().currentWaypoint, program.Watched().secondsToGo,
            command.ZAV_HeadingCommanded().ZAV_GetTheValue(), command.ZAV_AltitudeCommanded().ZAV_GetTheValue(),
            command.ZAV_SpeedCommanded().ZAV_GetTheValue()});
  }

  void End(HeadlessProgram& program, FlightOutcome& /*outcome*/) override {
    // The time ran out before the mission was flown to its end (an error at
    // the main window is said on its own).
    const bool flown = !result_.crashed && kind_->Completed(result_);
    // The 1e-6 slack absorbs rounding in the summed virtual time: with 30 minutes the limit is
    // 1800 s, and 1799.9999995 s still counts as reaching it.
    result_.timedOut = result_.virtualSeconds >= options_.maxMinutes * 60.0 - 1e-6 && !flown;
    kind_->End(program);
  }

 private:
  const MissionOptions& options_;
  MissionResult& result_;
  const std::function<void(const MissionRow&)>& onRow_;
  const std::function<void(const Landing&)>& onLanding_;
  std::unique_ptr<MissionKind> kind_;
  LandingWatch landings_;
  int landingsStopped_ = 0;
};

}  // namespace

MissionFlight::MissionFlight(MissionOptions options) : options_(std::move(options)) {}

MissionResult MissionFlight::Run(const std::function<void(const MissionRow&)>& onRow,
                                 const std::function<void(const Landing&)>& onLanding) {
  MissionResult result;
  MissionPart part(options_, result, onRow, onLanding);
  // Samples for charts are asked for only when a plots folder is given.
  FlightLoop(options_, options_.maxMinutes * 60.0, !options_.plotsDir.empty()).Fly(part, result);
  return result;
}

}  // namespace ornavel

#include "app/Flights/HoldFlight.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_Simulator/Host/HudPicture.h"
#include "ZAV_Simulator/Model/Earth.h"
#include "app/Flights/FlightLoop.h"
#include "app/Flights/PanelHolds.h"

namespace ornavel {

namespace {

// Judges one quantity from truth samples; `difference` gives truth - target
// the way the quantity is measured (headings the short way round).
class Judge {
 public:
  Judge(HoldJudgement& judgement, double reachedWithin, double (*difference)(double, double))
      : j_(judgement), reachedWithin_(reachedWithin), difference_(difference) {}

  void Engage(double target, double truth) {
    j_.held = true;
    j_.target = target;
    j_.start = truth;
    j_.startError = difference_(truth, target);
    j_.endError = j_.startError;
  }

  void Sample(double elapsed, double truth) {
    if (!j_.held) {
      return;
    }
    const double error = difference_(truth, j_.target);
    j_.endError = error;
    if (!j_.reachedS && (std::abs(error) <= reachedWithin_ || error * j_.startError < 0.0)) {
      j_.reachedS = elapsed;
    }
    // Beyond the target is the side away from where the truth started.
    j_.overshoot = std::max(j_.overshoot, j_.startError < 0.0 ? error : -error);
    if (j_.reachedS && elapsed >= *j_.reachedS + HoldFlight::kSettleSeconds) {
      j_.judged = true;
      j_.settledError = std::max(j_.settledError, std::abs(error));
    }
  }

 private:
  HoldJudgement& j_;
  double reachedWithin_;
  double (*difference_)(double, double);
};

double Plain(double truth, double target) { return truth - target; }
double Angle(double truth, double target) { return simulator::WrapDegrees180(truth - target); }

// The hold plugged into the flight loop: the judges engaged at the start,
// fed at every look, a row every 10 s.
class HoldPart : public FlightLoop::Part {
 public:
  HoldPart(const HoldOptions& options, HoldResult& result, const std::function<void(const HoldRow&)>& onRow)
      : options_(options),
        result_(result),
        onRow_(onRow),
        altitude_(result.altitude, HoldTolerances::kAltitudeFt, Plain),
        heading_(result.heading, HoldTolerances::kHeadingDeg, Angle),
        speed_(result.speed, HoldTolerances::kSpeedKt, Plain) {}

  void Start(HeadlessProgram& program, FlightSampler* /*sampler*/) override {
    const simulator::TruthSnapshot start = program.Observe();
    if (options_.altitude) altitude_.Engage(*options_.altitude, start.altitudeFt);
    if (options_.heading) heading_.Engage(*options_.heading, start.headingDeg);
    if (options_.speed) speed_.Engage(*options_.speed, simulator::SpeedShownKt(start));

    EngageOnPanel(program.Panel(), {options_.speed, options_.heading, options_.altitude, options_.verticalSpeed});
    // The bank hold is the diagnostic view's: its own copy of the record,
    // the item set with a fresh stamp, sent to the main window.
    if (options_.bank) {
      ZAV_AutopilotCommand view = program.Panel().ZAV_GetCommand();
      view.ZAV_SetBankCommanded(*options_.bank);
      view.ZAV_SetBankIsCommanded(true);
      view.ZAV_Publish(diagnosticView_);
      program.MainWindow().PostMessage(ZAV_MSG_COMMANDS, diagnosticView_.ZAV_AsWParam(), 0);
    }
  }

  bool Observe(HeadlessProgram& /*program*/, const FlightLoop::Look& look, FlightSampler* /*sampler*/) override {
    altitude_.Sample(look.elapsedS, look.truth.altitudeFt);
    heading_.Sample(look.elapsedS, look.truth.headingDeg);
    // The speed held is the one the HUD shows.
    speed_.Sample(look.elapsedS, simulator::SpeedShownKt(look.truth));
    return look.timeUp;
  }

  void Row(HeadlessProgram& program, const FlightLoop::Look& look) override {
    const ZAV_MainParent_Dialog& mainWindow = program.MainWindow();
    result_.rows.push_back({look.elapsedS, look.truth, mainWindow.ZAV_GetHUDStuff(), mainWindow.ZAV_GetFlightStatus()});
    if (onRow_) {
      onRow_(result_.rows.back());
    }
  }

  void End(HeadlessProgram& program, FlightOutcome& outcome) override {
    outcome.disengaged =
        outcome.disengaged || program.MainWindow().ZAV_GetCommand().ZAV_Mode().ZAV_GetTheValue() != ZAV_MODE_FLYING;
  }

 private:
  const HoldOptions& options_;
  HoldResult& result_;
  const std::function<void(const HoldRow&)>& onRow_;
  Judge altitude_;
  Judge heading_;
  Judge speed_;
  ZAV_InterlockedObject<ZAV_AutopilotCommand> diagnosticView_;
};

}  // namespace

HoldFlight::HoldFlight(HoldOptions options) : options_(std::move(options)) {}

HoldResult HoldFlight::Run(const std::function<void(const HoldRow&)>& onRow) {
  HoldResult result;
  HoldPart part(options_, result, onRow);
  FlightLoop(options_, options_.minutes * 60.0, true).Fly(part, result);
  return result;
}

}  // namespace ornavel

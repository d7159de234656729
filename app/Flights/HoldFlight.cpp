#include "app/Flights/HoldFlight.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Simulator/Host/HudPicture.h"
#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Terrain.h"
#include "app/Flights/FlightSampler.h"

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

// The panel's buttons and entries, pressed in the order a pilot would.
void EngageHolds(ZAV_NormalView_Panel& panel, const HoldOptions& o) {
  const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
  if (o.speed) {
    panel.ZAV_EnterSpeed(whole(*o.speed));
    panel.ZAV_SetSpeedHeld(true);
  }
  if (o.heading) {
    panel.ZAV_EnterHeading(whole(*o.heading));
    panel.ZAV_SetHeadingHeld(true);
  }
  if (o.altitude) {
    panel.ZAV_EnterAltitude(whole(*o.altitude));
    panel.ZAV_SetAltitudeHeld(true);
  }
  if (o.verticalSpeed) {
    panel.ZAV_EnterVerticalSpeed(whole(*o.verticalSpeed));
    panel.ZAV_SetVerticalSpeedHeld(true);
  }
  panel.ZAV_SetEngaged(true);
}

}  // namespace

HoldFlight::HoldFlight(HoldOptions options) : options_(std::move(options)) {}

HoldResult HoldFlight::Run(const std::function<void(const HoldRow&)>& onRow) {
  const auto wallStart = std::chrono::steady_clock::now();
  HoldResult result;
  {
    platform::SimulatedClock clock;
    platform::ScopedClock scope(clock);
    HeadlessProgram program(options_);
    simulator::SimulatorHost& host = program.Host();

    Judge altitude(result.altitude, HoldTolerances::kAltitudeFt, Plain);
    Judge heading(result.heading, HoldTolerances::kHeadingDeg, Angle);
    Judge speed(result.speed, HoldTolerances::kSpeedKt, Plain);
    const simulator::TruthSnapshot start = host.Observe();
    if (options_.altitude) altitude.Engage(*options_.altitude, start.altitudeFt);
    if (options_.heading) heading.Engage(*options_.heading, start.headingDeg);
    if (options_.speed) speed.Engage(*options_.speed, simulator::SpeedShownKt(start));

    EngageHolds(program.Panel(), options_);
    // The bank hold is the diagnostic view's: its own copy of the record,
    // the item set with a fresh stamp, sent to the main window.
    ZAV_InterlockedObject<ZAV_AutopilotCommand> diagnosticView;
    if (options_.bank) {
      ZAV_AutopilotCommand view = program.Panel().ZAV_GetCommand();
      view.ZAV_SetBankCommanded(*options_.bank);
      view.ZAV_SetBankIsCommanded(true);
      view.ZAV_Publish(diagnosticView);
      program.MainWindow().PostMessage(ZAV_MSG_COMMANDS, diagnosticView.ZAV_AsWParam(), 0);
    }

    FlightSampler sampler(simulator::Terrain::Earth());
    const double durationS = options_.minutes * 60.0;
    double nextRowS = kRowSeconds;
    program.FlyWhile(kSampleMilliseconds, [&](double elapsed) {
      if (options_.during) {
        options_.during(elapsed, host.RenderWindow());
      }
      const simulator::TruthSnapshot truth = host.Observe();
      altitude.Sample(elapsed, truth.altitudeFt);
      heading.Sample(elapsed, truth.headingDeg);
      // The speed held is the one the HUD shows.
      speed.Sample(elapsed, simulator::SpeedShownKt(truth));
      result.crashed = result.crashed || truth.crashed;
      const ZAV_MainParent_Dialog& mainWindow = program.MainWindow();
      sampler.Sample(elapsed, truth,
                     FlightSampler::Held(mainWindow.ZAV_GetCommand(), mainWindow.ZAV_GetFlightStatus(),
                                         program.Watched().statusRecords > 0));
      const bool last = elapsed >= durationS - 1e-6;
      if (elapsed >= nextRowS - 1e-6 || last) {
        result.rows.push_back({elapsed, truth, mainWindow.ZAV_GetHUDStuff(), mainWindow.ZAV_GetFlightStatus()});
        if (onRow) {
          onRow(result.rows.back());
        }
        nextRowS += kRowSeconds;
      }
      result.virtualSeconds = elapsed;
      result.last = truth;
      return !last;
    });
    result.samples = sampler.Samples();
    result.faults = FaultOutcome::Of(program);
    result.handoffs = clock.Handoffs();
    result.statusRecords = program.Watched().statusRecords;
    result.disengaged = program.Watched().errors > 0 ||
                        program.MainWindow().ZAV_GetCommand().ZAV_Mode().ZAV_GetTheValue() != ZAV_MODE_FLYING;
  }
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return result;
}

}  // namespace ornavel

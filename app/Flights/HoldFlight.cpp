#include "app/Flights/HoldFlight.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>

#include "ZAV_AutoPilot/MainWindow/ZAV_FlightDataRecorder.h"
#include "ZAV_AutoPilot/MainWindow/ZAV_MainParent_Dialog.h"
#include "ZAV_AutoPilot/MainWindow/ZAV_NormalView_Panel.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Timer.h"
#include "ZAV_Simulator/Model/Earth.h"

namespace ornavel {

namespace {

using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;

constexpr platform::UINT_PTR kSampleTimer = 1;
constexpr unsigned kSampleMilliseconds = 250;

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
    startError_ = difference_(truth, target);
  }

  void Sample(double elapsed, double truth) {
    if (!j_.held) {
      return;
    }
    const double error = difference_(truth, j_.target);
    if (!j_.reachedS && (std::abs(error) <= reachedWithin_ || error * startError_ < 0.0)) {
      j_.reachedS = elapsed;
    }
    // Beyond the target is the side away from where the truth started.
    j_.overshoot = std::max(j_.overshoot, startError_ < 0.0 ? error : -error);
    if (!j_.reachedS) {
      return;
    }
    if (elapsed >= *j_.reachedS + HoldFlight::kSettleSeconds) {
      j_.judged = true;
      j_.settledError = std::max(j_.settledError, std::abs(error));
    }
  }

 private:
  HoldJudgement& j_;
  double reachedWithin_;
  double (*difference_)(double, double);
  double startError_ = 0.0;
};

double Plain(double truth, double target) { return truth - target; }
double Angle(double truth, double target) { return simulator::WrapDegrees180(truth - target); }

// The main window, counting the status records it takes in. Once the first
// step has set the targets, the pilot presses the smoothing reset, so that
// the smoothed targets start from the targets rather than from zero.
class HoldMainWindow : public ZAV_MainParent_Dialog {
 public:
  using ZAV_MainParent_Dialog::ZAV_MainParent_Dialog;
  int statusRecords = 0;

 protected:
  void ZAV_RefreshViews(UINT message) override {
    if (message == ZAV_MSG_FLIGHTSTATUS && ++statusRecords == 1) {
      PostMessage(ZAV_MSG_RESET_SMOOTHING, ZAV_ID_RESET_SMOOTHING, 0);
    }
  }
};

// Samples the truth beside what the autopilot sees, on a timer of its own.
class Observer : public platform::CWnd {
 public:
  Observer(simulator::SimulatorHost& host, HoldMainWindow& hub, HoldResult& result, const HoldOptions& options,
           const std::function<void(const HoldRow&)>& onRow)
      : host_(host), hub_(hub), result_(result), start_(platform::Now()), durationS_(options.minutes * 60.0),
        during_(options.during), onRow_(onRow),
        altitude_(result.altitude, HoldTolerances::kAltitudeFt, Plain),
        heading_(result.heading, HoldTolerances::kHeadingDeg, Angle),
        speed_(result.speed, HoldTolerances::kSpeedKt, Plain) {}

  void Engage(const HoldOptions& o) {
    const simulator::TruthSnapshot truth = host_.Observe();
    if (o.altitude) altitude_.Engage(*o.altitude, truth.altitudeFt);
    if (o.heading) heading_.Engage(*o.heading, truth.headingDeg);
    if (o.speed) speed_.Engage(*o.speed, truth.airspeedKt);
  }

  void FlyUntilDone() {
    platform::SetTimer(GetSafeHwnd(), kSampleTimer, kSampleMilliseconds, nullptr);
    platform::MSG msg;
    while (!finished_ && platform::GetMessage(&msg, 0, 0, 0)) {
      platform::DispatchMessage(&msg);
    }
    platform::KillTimer(GetSafeHwnd(), kSampleTimer);
    result_.virtualSeconds = platform::Now() - start_;
    result_.last = host_.Observe();
  }

 protected:
  platform::LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) override {
    if (message == platform::WM_TIMER && wParam == kSampleTimer) {
      Sample();
    }
    return 0;
  }

 private:
  void Sample() {
    const double elapsed = platform::Now() - start_;
    if (during_) {
      during_(elapsed, host_.RenderWindow());
    }
    const simulator::TruthSnapshot truth = host_.Observe();
    altitude_.Sample(elapsed, truth.altitudeFt);
    heading_.Sample(elapsed, truth.headingDeg);
    speed_.Sample(elapsed, truth.airspeedKt);
    result_.crashed = result_.crashed || truth.crashed;
    if (hub_.ZAV_GetCommand().ZAV_Mode().ZAV_GetTheValue() != ZAV_MODE_FLYING) {
      result_.disengaged = true;
    }
    const bool last = elapsed >= durationS_ - 1e-6;
    if (elapsed >= nextRowS_ - 1e-6 || last) {
      HoldRow row{elapsed, truth, hub_.ZAV_GetHUDStuff(), hub_.ZAV_GetFlightStatus()};
      result_.rows.push_back(row);
      if (onRow_) {
        onRow_(row);
      }
      nextRowS_ += HoldFlight::kRowSeconds;
    }
    finished_ = last;
  }

  simulator::SimulatorHost& host_;
  HoldMainWindow& hub_;
  HoldResult& result_;
  const double start_;
  const double durationS_;
  const std::function<void(double, platform::HWND)>& during_;
  const std::function<void(const HoldRow&)>& onRow_;
  Judge altitude_;
  Judge heading_;
  Judge speed_;
  double nextRowS_ = HoldFlight::kRowSeconds;
  bool finished_ = false;
};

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

    auto world = std::make_shared<simulator::World>();
    world->wind = options_.wind;
    simulator::SimulatorHostOptions hostOptions;
    hostOptions.aircraft = options_.aircraft;
    hostOptions.runway = options_.runway;
    if (options_.air) {
      hostOptions.inFlight = *options_.air;
    }
    hostOptions.world = world;
    hostOptions.left = options_.windowLeft;
    hostOptions.top = options_.windowTop;
    hostOptions.width = options_.width;
    hostOptions.height = options_.height;
    hostOptions.registerAutomation = options_.automation;
    simulator::SimulatorHost host(hostOptions);

    std::unique_ptr<ZAV_FlightDataRecorder> recorder;
    if (!options_.recordFile.empty()) {
      const std::filesystem::path file = std::filesystem::absolute(options_.recordFile);
      recorder = std::make_unique<ZAV_FlightDataRecorder>(file.parent_path().string() + "/", file.filename().string());
      ZAV_FlightDataRecorderEnabled = true;
    }
    HoldMainWindow hub(ZAV_TheWorkerThreadClasses(),
                       recorder ? *recorder : ZAV_FlightDataRecorder::ZAV_TheRecorder());
    hub.ZAV_StartUp();
    ZAV_NormalView_Panel panel;
    panel.ZAV_Create(hub.GetSafeHwnd());
    hub.ZAV_SetNormalViewPanel(panel.GetSafeHwnd());
    hub.ZAV_ChooseAircraft(static_cast<int>(options_.aircraft));

    Observer observer(host, hub, result, options_, onRow);
    observer.Create("Ornavel hold");
    observer.Engage(options_);
    EngageHolds(panel, options_);
    // The bank hold is the diagnostic view's: its own copy of the record,
    // the item set with a fresh stamp, sent to the main window.
    ZAV_InterlockedObject<ZAV_AutopilotCommand> diagnosticView;
    if (options_.bank) {
      ZAV_AutopilotCommand view = panel.ZAV_GetCommand();
      view.ZAV_SetBankCommanded(*options_.bank);
      view.ZAV_SetBankIsCommanded(true);
      view.ZAV_Publish(diagnosticView);
      hub.PostMessage(ZAV_MSG_COMMANDS, diagnosticView.ZAV_AsWParam(), 0);
    }
    observer.FlyUntilDone();

    ZAV_FlightDataRecorderEnabled = false;
    hub.ZAV_ShutDown();
    result.statusRecords = hub.statusRecords;
    observer.DestroyWindow();
    panel.DestroyWindow();
  }
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return result;
}

}  // namespace ornavel

/*
 * Runs the whole program without a screen: a simulated aircraft host (none when set up for Google
 * Earth), an optional truth file, the recorder, the main window and its normal-view panel. The
 * constructor sets the program's global switches from the setup, and the destructor returns them
 * to their defaults. FlyWhile pumps the message loop and calls its callback on each sample-timer
 * tick until the callback returns false. The watched main window notes status records, errors,
 * position fixes and plan progress along the way. Observe takes the truth from the host, else from
 * the truth file, else from the HUD and status figures.
 */
#include "app/Flights/HeadlessProgram.h"

#include <cmath>
#include <filesystem>

#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/Timer.h"
#include "ZAV_Simulator/Model/Atmosphere.h"

namespace ornavel {

namespace {

using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;

constexpr platform::UINT_PTR kSampleTimer = 1;

simulator::SimulatorHostOptions HostOptions(const ProgramSetup& setup) {
  auto world = std::make_shared<simulator::World>();
  world->wind = setup.wind;
  simulator::SimulatorHostOptions options;
  options.aircraft = setup.aircraft;
  options.runway = setup.runway;
  options.inFlight = setup.air;
  if (options.inFlight) {
    // Given as the HUD shows it (true airspeed); the simulator starts from the indicated one.
    options.inFlight->airspeedKt *= std::sqrt(simulator::StandardAtmosphere(options.inFlight->altitudeFt).densityRatio);
  }
  options.world = world;
  options.left = setup.windowLeft;
  options.top = setup.windowTop;
  options.width = setup.width;
  options.height = setup.height;
  options.registerAutomation = setup.automation;
  options.wholePictures = setup.wholePictures;
  return options;
}

}  // namespace

// The main window, noting what reaches it. Once the first step has set the
// targets, the pilot presses the smoothing reset, so that the smoothed
// targets start from the targets rather than from zero.
class HeadlessProgram::WatchedMainWindow : public ZAV_MainParent_Dialog {
 public:
  using ZAV_MainParent_Dialog::ZAV_MainParent_Dialog;
  Watch watch;
  // Stays 0 until FlyWhile sets it, so marks taken before the flight are times on the clock
  // itself.
  double flightStart = 0.0;

 protected:
  void ZAV_RefreshViews(UINT message) override {
    switch (message) {
      case ZAV_MSG_FLIGHTSTATUS:
        if (++watch.statusRecords == 1) {
          PostMessage(ZAV_MSG_RESET_SMOOTHING, ZAV_ID_RESET_SMOOTHING, 0);
        }
        watch.lastStatusS = platform::Now() - flightStart;
        break;
      case ZAV_MSG_ERROR:
        ++watch.errors;
        break;
      default:
        break;
    }
  }
  platform::LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case ZAV_MSG_APIVALUES:
        watch.lastFixS = platform::Now() - flightStart;
        break;
      case ZAV_MSG_ERROR:
      case ZAV_MSG_THROTTLE_ERROR:
        watch.errorsSeen.push_back({platform::Now() - flightStart, static_cast<int>(wParam)});
        break;
      case ZAV_MSG_FLIGHTPLAN_DONE:
        watch.planDone = true;
        break;
      case ZAV_MSG_CURRENT_WAYPOINT:
        // Through the signed type first, so an all-ones wParam arrives as -1.
        watch.currentWaypoint = static_cast<int>(static_cast<LPARAM>(wParam));
        break;
      case ZAV_MSG_FLIGHTPLAN_ETA:
        watch.secondsToGo = static_cast<int>(static_cast<LPARAM>(wParam));
        break;
      default:
        break;
    }
    // Every message still reaches the main window, so watching does not change what it does.
    return ZAV_MainParent_Dialog::WindowProc(message, wParam, lParam);
  }
};

// Wakes the caller's loop every sample period.
class HeadlessProgram::Ticker : public platform::CWnd {
 public:
  bool ticked = false;

 protected:
  platform::LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) override {
    // Stays set until the loop clears it; any other message is swallowed with no further handling.
    ticked = ticked || (message == platform::WM_TIMER && wParam == kSampleTimer);
    return 0;
  }
};

HeadlessProgram::HeadlessProgram(const ProgramSetup& setup)
    : host_(setup.googleEarth ? nullptr : std::make_unique<simulator::SimulatorHost>(HostOptions(setup))),
      truthFile_(setup.truthFile.empty() ? nullptr : std::make_unique<TruthFile>(setup.truthFile)),
      faults_(setup.faults) {
  if (!setup.recordFile.empty()) {
    const std::filesystem::path file = std::filesystem::absolute(setup.recordFile);
    // The recorder is given the absolute folder with a trailing slash and the bare file name
    // apart.
    recorder_ = std::make_unique<ZAV_FlightDataRecorder>(file.parent_path().string() + "/", file.filename().string());
    ZAV_FlightDataRecorderEnabled = true;
  }
  ZAV_FastCOMAPI = setup.fastPosition;
  ZAV_AidedApproachEnabled = setup.aidedApproach;
  mainWindow_ = std::make_unique<WatchedMainWindow>(ZAV_TheWorkerThreadClasses(),
                                                    recorder_ ? *recorder_ : ZAV_FlightDataRecorder::ZAV_TheRecorder());
  mainWindow_->ZAV_StartUp();
  panel_.ZAV_Create(mainWindow_->GetSafeHwnd());
  mainWindow_->ZAV_SetNormalViewPanel(panel_.GetSafeHwnd());
  mainWindow_->ZAV_ChooseAircraft(static_cast<int>(setup.aircraft));
}

HeadlessProgram::~HeadlessProgram() {
  // The injector holds a reference to the host, so it is released before anything else is shut
  // down.
  injector_.reset();
  ZAV_FlightDataRecorderEnabled = false;
  mainWindow_->ZAV_ShutDown();
  ZAV_FastCOMAPI = false;
  // The switches go back to their defaults, so a later headless program in the same process starts
  // from them.
  ZAV_AidedApproachEnabled = Defaults::kAidedApproach;
  panel_.DestroyWindow();
}

ZAV_MainParent_Dialog& HeadlessProgram::MainWindow() { return *mainWindow_; }

simulator::TruthSnapshot HeadlessProgram::Observe() {
  if (host_) {
    return host_->Observe();
  }
  if (truthFile_) {
    if (const auto latest = truthFile_->Latest()) {
      return *latest;
    }
  }
  // Only the HUD's figures: what the autopilot itself reads.
  const ZAV_Thread_HUD_Stuff hud = mainWindow_->ZAV_GetHUDStuff();
  const ZAV_FlightStatus status = mainWindow_->ZAV_GetFlightStatus();
  simulator::TruthSnapshot read;
  read.time = platform::Now();
  read.altitudeFt = hud.ZAV_Measured_HUD_Altitude;
  read.headingDeg = hud.ZAV_Measured_HUD_Heading;
  read.bankDeg = hud.ZAV_Measured_HUD_Bank;
  read.trueAirspeedKt = hud.ZAV_Measured_HUD_Speed;
  read.airspeedKt = hud.ZAV_Measured_HUD_Speed;
  read.verticalSpeedFpm = hud.ZAV_Measured_HUD_VerticalSpeed;
  read.latitude = status.ZAV_EstimatedLatitude;
  read.longitude = status.ZAV_EstimatedLongitude;
  return read;
}

platform::HWND HeadlessProgram::RenderWindow() const { return host_ ? host_->RenderWindow() : 0; }

const HeadlessProgram::Watch& HeadlessProgram::Watched() const { return mainWindow_->watch; }

std::vector<simulator::Fault> HeadlessProgram::InjectedFaults() const {
  return injector_ ? injector_->Injected() : std::vector<simulator::Fault>{};
}

void HeadlessProgram::FlyWhile(unsigned sampleMs, const std::function<bool(double elapsedS)>& sample) {
  Ticker ticker;
  ticker.Create("Ornavel headless");
  platform::SetTimer(ticker.GetSafeHwnd(), kSampleTimer, sampleMs, nullptr);
  const double start = platform::Now();
  mainWindow_->flightStart = start;
  // The injector is made on the first flight that has faults and a host, and later calls reuse it.
  if (!injector_ && !faults_.empty() && host_) {
    injector_ = std::make_unique<simulator::FaultInjector>(*host_, faults_);
  }
  bool flying = true;
  platform::MSG msg;
  // The loop also ends when GetMessage returns 0.
  while (flying && platform::GetMessage(&msg, 0, 0, 0)) {
    platform::DispatchMessage(&msg);
    if (ticker.ticked) {
      ticker.ticked = false;
      flying = sample(platform::Now() - start);
    }
  }
  platform::KillTimer(ticker.GetSafeHwnd(), kSampleTimer);
  ticker.DestroyWindow();
}

}  // namespace ornavel

#include "app/Demo/DemoFlight.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/Flying/ZAV_EstimatePosition.h"
#include "ZAV_AutoPilot/Flying/ZAV_FlightMath.h"
#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_Thread_HUD.h"
#include "ZAV_AutoPilot/Threads/ZAV_Thread.h"
#include "ZAV_AutoPilot/Workers/ZAV_CameraRead.h"
#include "ZAV_Platform/Core/Automation.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/Timer.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "ZAV_Simulator/Host/HudPicture.h"
#include "ZAV_Simulator/Host/RenderWindowInput.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Simulation.h"
#include "ZAV_Simulator/Render/HudLayout.h"
#include "ZAV_Simulator/Render/HudRenderer.h"
#include "app/Demo/DemoPilot.h"
#include "app/Flights/RowSchedule.h"
#include "app/Flights/SimulatedFlightTime.h"

namespace ornavel {

using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;

// Returns an empty string when the options are acceptable; otherwise it returns the first problem
// found. Written as `!(minutes > 0.0)` so that NaN is rejected too.
std::string DemoOptionsProblem(const DemoOptions& o) {
  if (!(o.minutes > 0.0) || o.minutes > DemoOptions::kMaxMinutes) {
    return "the virtual flight time must be more than 0 and at most " +
           std::to_string(static_cast<int>(DemoOptions::kMaxMinutes)) + " minutes";
  }
  if (std::min(o.width, o.height) < simulator::HudLayout::kMinimumSide) {
    return "the render window's smaller side must be at least " + std::to_string(simulator::HudLayout::kMinimumSide) +
           " pixels for the HUD to be read";
  }
  // The window opens at `kLeft`, `kTop`, so its size must fit in what remains of the default
  // virtual desktop.
  const int maxWidth = platform::VirtualDesktop::kDefaultWidth - DemoOptions::kLeft;
  const int maxHeight = platform::VirtualDesktop::kDefaultHeight - DemoOptions::kTop;
  if (o.width > maxWidth || o.height > maxHeight) {
    return "the render window must fit on the " + std::to_string(platform::VirtualDesktop::kDefaultWidth) + " x " +
           std::to_string(platform::VirtualDesktop::kDefaultHeight) + " screen: at most " + std::to_string(maxWidth) +
           " x " + std::to_string(maxHeight) + " pixels";
  }
  return {};
}

// For each HUD channel, keeps the largest absolute error over samples that have the reading and
// counts the samples that lack it. Speed is compared with the speed the HUD shows and vertical
// speed with the value the renderer drew, not with the raw truth. Heading and bank differences
// pass through `WrapDegrees180` first, so 359 against 1 is not judged as 358 off.
DemoWorst DemoResult::Worst() const {
  DemoWorst w;
  auto worse = [](double& worst, bool has, double error, int& missing) {
    if (has) {
      worst = std::max(worst, std::abs(error));
    } else {
      ++missing;
    }
  };
  for (const DemoHudSample& s : samples) {
    const ZAV_Thread_HUD_Stuff& r = s.record;
    const simulator::TruthSnapshot& t = s.truth;
    worse(w.altitudeFt, r.ZAV_HasAltitude, r.ZAV_Measured_HUD_Altitude - t.altitudeFt, w.missingAltitude);
    worse(w.speedKt, r.ZAV_HasSpeed, r.ZAV_Measured_HUD_Speed - simulator::SpeedShownKt(t), w.missingSpeed);
    worse(w.headingDeg, r.ZAV_HasHeading, simulator::WrapDegrees180(r.ZAV_Measured_HUD_Heading - t.headingDeg),
          w.missingHeading);
    worse(w.bankDeg, r.ZAV_HasBank, simulator::WrapDegrees180(r.ZAV_Measured_HUD_Bank - t.bankDeg), w.missingBank);
    worse(w.verticalSpeedFpm, r.ZAV_HasVerticalSpeed, r.ZAV_Measured_HUD_VerticalSpeed - s.drawnVerticalSpeedFpm,
          w.missingVerticalSpeed);
    worse(w.throttle, r.ZAV_HasThrottle, r.ZAV_Measured_HUD_Throttle - t.throttle, w.missingThrottle);
  }
  // Only answered rows count. An unanswered position is not counted anywhere as missing.
  for (const DemoRow& row : rows) {
    if (row.position.answered) {
      w.positionFt = std::max(w.positionFt, row.position.offByFt);
      w.positionAltitudeFt = std::max(w.positionAltitudeFt, std::abs(row.position.altitudeOffByFt));
    }
  }
  return w;
}

namespace {

// The two timer ids tell `WindowProc` which `WM_TIMER` it has.
constexpr platform::UINT_PTR kPilotTimer = 1;
constexpr platform::UINT_PTR kThrottleTimer = 2;
// The throttle is near enough when within this many units.
constexpr double kThrottleSlack = 8.0;

// The main window as the HUD thread sees it, with the stand-in pilot's hands
// on the render window. Lives on the thread that runs the demonstration.
class DemoCockpit : public platform::CWnd {
 public:
  // `start_` is the simulated time at construction and the zero of all elapsed times. The pilot
  // starts from the host's first observed heading and ground elevation.
  DemoCockpit(const DemoOptions& options, simulator::SimulatorHost& host, DemoResult& result,
              const std::function<void(const DemoRow&)>& onRow)
      : host_(host),
        result_(result),
        onRow_(onRow),
        start_(platform::Now()),
        durationS_(options.minutes * 60.0),
        pilot_(options.aircraft, host.Observe().headingDeg, host.Observe().groundElevationFt) {}

  // The automation interface as the COM interface thread would open it.
  void ConnectAutomation() {
    // If COM does not initialise with `S_OK`, there is no automation, and `ReadPosition` then
    // never answers. `comInitialized_` is set only after success, so disconnecting undoes only
    // what was done.
    if (platform::CoInitialize(nullptr) != platform::S_OK) {
      return;
    }
    comInitialized_ = true;
    void* object = nullptr;
    if (platform::CoCreateInstance(platform::CLSID_ApplicationGE, nullptr, 7, platform::IID_IApplicationGE, &object) ==
        platform::S_OK) {
      application_ = platform::ComPtr<platform::IApplicationGE>(static_cast<platform::IApplicationGE*>(object));
      result_.automationConnected = true;
    }
  }
  void DisconnectAutomation() {
    application_.Reset();
    if (comInitialized_) {
      platform::CoUninitialize();
      comInitialized_ = false;
    }
  }

  // The pilot timer drives `PilotTick`, and the loop stops once a tick sets `finished_` or the
  // queue quits. Afterwards, any held throttle key is let go so that the simulator is not left
  // with the key down. The elapsed virtual time and the final truth are then recorded.
  void FlyUntilDone() {
    platform::SetTimer(GetSafeHwnd(), kPilotTimer, DemoFlight::kPilotMilliseconds, nullptr);
    platform::MSG msg;
    while (!finished_ && platform::GetMessage(&msg, 0, 0, 0)) {
      platform::DispatchMessage(&msg);
    }
    platform::KillTimer(GetSafeHwnd(), kPilotTimer);
    ReleaseThrottleKey();
    result_.virtualSeconds = platform::Now() - start_;
    result_.last = host_.Observe();
  }

 protected:
  // Every message is answered 0. Timer ids other than the two known ones are ignored.
  platform::LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) override {
    if (message == ZAV_MSG_HUDVALUES) {
      TakeHudRecord(wParam);
    } else if (message == ZAV_MSG_ERROR) {
      result_.hudErrors.push_back(static_cast<int>(wParam));
    } else if (message == platform::WM_TIMER && wParam == kPilotTimer) {
      PilotTick();
    } else if (message == platform::WM_TIMER && wParam == kThrottleTimer) {
      ReleaseThrottleKey();
    }
    return 0;
  }

 private:
  // `wParam` carries the HUD thread's interlocked record. A failed read counts as a torn copy and
  // is dropped. Truth is observed on receipt, and `copiedAfterS` is the time between measurement
  // and copy. The HUD centre is saved for `MoveStick`.
  void TakeHudRecord(WPARAM wParam) {
    ZAV_Thread_HUD_Stuff copy;
    if (!ZAV_InterlockedObject<ZAV_Thread_HUD_Stuff>::ZAV_FromWParam(wParam)->ZAV_Read(copy)) {
      ++result_.tornCopies;
      return;
    }
    DemoHudSample sample;
    sample.record = copy;
    sample.truth = host_.Observe();
    sample.drawnVerticalSpeedFpm = simulator::HudRenderer::DrawnVerticalSpeed(sample.truth.verticalSpeedFpm);
    sample.copiedAfterS = platform::Now() - copy.ZAV_MeasurementTimer;
    result_.samples.push_back(sample);
    hudCentre_ = copy.ZAV_HUDCentre;
    haveHudCentre_ = true;
  }

  void PilotTick() {
    const simulator::TruthSnapshot truth = host_.Observe();
    // The pilot's time step is the timer period in seconds.
    const DemoPilotHands hands = pilot_.Decide(truth, DemoFlight::kPilotMilliseconds / 1000.0);
    MoveStick(hands.stickX, hands.stickY);
    WorkThrottle(truth, hands.throttle);
    if (hands.gearUp) {
      // A G key down and up posted together toggle the gear in one tick.
      platform::PostMessage(host_.RenderWindow(), platform::WM_KEYDOWN, simulator::kVirtualKeyG, 0);
      platform::PostMessage(host_.RenderWindow(), platform::WM_KEYUP, simulator::kVirtualKeyG, 0);
    }

    const double elapsed = platform::Now() - start_;
    // The 1e-6 s slack lets a tick landing on the duration, give or take rounding, count as the
    // last. The schedule is told whether this is that tick.
    const bool last = elapsed >= durationS_ - 1e-6;
    if (rows_.Due(elapsed, last)) {
      MakeRow(elapsed);
    }
    finished_ = last;
  }

  // As the flying thread moves the stick: a double click where its
  // ZAV_StickClickPoint puts it (the pilot flies upright: nothing to swap).
  void MoveStick(double stickX, double stickY) {
    if (!haveHudCentre_) {
      return;  // the HUD's neutral point is not known before the first record
    }
    platform::RECT rect;
    if (!platform::Desktop().GetWindowRect(host_.RenderWindow(), &rect)) {
      return;
    }
    // Stick values are scaled by 1000 before correction.
    const ZAV_Stick stick = ZAV_CorrectStick(stickX * 1000.0, stickY * 1000.0, 0.0);
    const platform::POINT point = ZAV_StickClickPoint(stick, rect, hudCentre_).ZAV_InWindow;
    // A click at the same point as the last one would change nothing, so none is posted.
    if (havePoint_ && point.x == lastPoint_.x && point.y == lastPoint_.y) {
      return;
    }
    const LPARAM at = platform::MAKELPARAM(point.x, point.y);
    // Two down/up pairs at one point make the double click.
    for (UINT m : {platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP, platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP}) {
      platform::PostMessage(host_.RenderWindow(), m, 0, at);
    }
    lastPoint_ = point;
    havePoint_ = true;
  }

  // As the throttle thread presses: Page Up or Page Down held, then let go.
  void WorkThrottle(const simulator::TruthSnapshot& truth, double wanted) {
    const double difference = wanted - truth.throttle;
    if (heldKey_ != 0 || std::abs(difference) <= kThrottleSlack) {
      return;
    }
    // Page Up (`VK_PRIOR`) raises the throttle and Page Down (`VK_NEXT`) lowers it.
    heldKey_ = difference > 0 ? platform::VK_PRIOR : platform::VK_NEXT;
    const double ms = std::abs(difference) / simulator::Simulation::kThrottleRatePerSecond * 1000.0;
    platform::PostMessage(host_.RenderWindow(), platform::WM_KEYDOWN, heldKey_, 0);
    platform::SetTimer(GetSafeHwnd(), kThrottleTimer, static_cast<UINT>(std::clamp(ms, 10.0, 3000.0)), nullptr);
  }
  void ReleaseThrottleKey() {
    platform::KillTimer(GetSafeHwnd(), kThrottleTimer);
    if (heldKey_ != 0) {
      // Bits 30 and 31 set mark the message as a key-up of a key that was down.
      platform::PostMessage(host_.RenderWindow(), platform::WM_KEYUP, heldKey_, static_cast<LPARAM>(0xC0000000u));
      heldKey_ = 0;
    }
  }

  // The row's truth is the one taken alongside its position reading. `latest` is the newest HUD
  // sample, if any. The row is stored before `onRow_` sees it.
  void MakeRow(double elapsed) {
    DemoRow row;
    row.elapsedS = elapsed;
    row.phase = std::string(pilot_.Activity());
    row.position = ReadPosition();
    row.truth = row.position.truth;
    if (!result_.samples.empty()) {
      row.latest = result_.samples.back();
    }
    result_.rows.push_back(row);
    if (onRow_) {
      onRow_(row);
    }
  }

  // One reading with the COM interface thread's camera read; the truth is
  // taken at the same moment (nothing else runs in between on the simulated
  // clock).
  DemoPositionSample ReadPosition() {
    DemoPositionSample sample;
    platform::ComPtr<platform::ICameraInfoGE> camera;
    ZAV_APIValues values;
    // Each step runs only if the one before succeeded; any failure leaves the sample unanswered.
    const bool read = application_ && application_->GetCamera(0, camera.put()) == platform::S_OK && camera &&
                      ZAV_ReadCameraValues(*camera, values);
    // Truth is taken whether or not the camera answered, so an unanswered row still has it.
    sample.truth = host_.Observe();
    if (!read) {
      return sample;
    }
    ZAV_EstimatePosition(values);
    sample.answered = true;
    sample.latitude = values.APILatitude;
    sample.longitude = values.APILongitude;
    sample.altitudeFt = values.APIAltitude;
    // The horizontal error is the surface distance between the estimated and true latitude and
    // longitude.
    sample.offByFt = simulator::SurfaceDistanceFt(simulator::UnitVector(values.APILatitude, values.APILongitude),
                                                  simulator::UnitVector(sample.truth.latitude, sample.truth.longitude));
    sample.altitudeOffByFt = values.APIAltitude - sample.truth.altitudeFt;
    return sample;
  }

  simulator::SimulatorHost& host_;
  DemoResult& result_;
  // A reference to the caller's callback, which `Run` keeps alive for the cockpit's whole life.
  const std::function<void(const DemoRow&)>& onRow_;
  const double start_;
  const double durationS_;
  DemoPilot pilot_;
  RowSchedule rows_;
  bool finished_ = false;

  platform::POINT hudCentre_{};
  bool haveHudCentre_ = false;
  platform::POINT lastPoint_{};
  bool havePoint_ = false;
  // 0 means no throttle key is held.
  WPARAM heldKey_ = 0;

  platform::ComPtr<platform::IApplicationGE> application_;
  bool comInitialized_ = false;
};

simulator::SimulatorHostOptions HostOptions(const DemoOptions& options) {
  simulator::SimulatorHostOptions hostOptions;
  hostOptions.aircraft = options.aircraft;
  hostOptions.runway = options.runway;
  hostOptions.left = DemoOptions::kLeft;
  hostOptions.top = DemoOptions::kTop;
  hostOptions.width = options.width;
  hostOptions.height = options.height;
  // The stand-in pilot works the elevator itself, from the truth.
  hostOptions.trimmedStick = false;
  return hostOptions;
}

}  // namespace

// Bad options throw `std::invalid_argument` with the problem text, so `Run` only ever sees valid
// ones.
DemoFlight::DemoFlight(DemoOptions options) : options_(std::move(options)) {
  if (const std::string problem = DemoOptionsProblem(options_); !problem.empty()) {
    throw std::invalid_argument(problem);
  }
}

// Everything runs inside the simulated clock, and the wall time the run took is stored in the
// result. The cockpit window exists before the HUD thread is given it as listener, and the command
// is posted only after the thread is created.
DemoResult DemoFlight::Run(const std::function<void(const DemoRow&)>& onRow) {
  DemoResult result;
  result.wallSeconds = FlyOnSimulatedClock([&](platform::SimulatedClock& /*clock*/) {
    simulator::SimulatorHost host(HostOptions(options_));

    DemoCockpit cockpit(options_, host, result, onRow);
    cockpit.Create("Ornavel");
    cockpit.ConnectAutomation();

    ZAV_Thread_HUD hud;
    hud.ZAV_SetListeners(&cockpit, nullptr, [] {});
    hud.CreateThread();

    // Measuring, on the render window the simulator opened.
    ZAV_AutopilotCommand command;
    command.ZAV_SetMode(ZAV_MODE_MEASURING);
    command.ZAV_SetAircraft(static_cast<int>(options_.aircraft));
    command.ZAV_SetGoogleEarthWindow(host.RenderWindow());
    // `published` stays alive until the HUD thread has been told to quit and waited for, below.
    ZAV_InterlockedObject<ZAV_AutopilotCommand> published;
    command.ZAV_Publish(published);
    hud.PostThreadMessage(ZAV_MSG_COMMANDS, published.ZAV_AsWParam(), 0);

    cockpit.FlyUntilDone();

    // The HUD thread is stopped, with up to 5000 ms allowed, before automation is disconnected and
    // the window destroyed, so it does not post to a window that is gone.
    hud.PostThreadMessage(ZAV_MSG_QUIT_THREAD, 0, 0);
    platform::WaitForThreads({&hud}, 5000);
    cockpit.DisconnectAutomation();
    cockpit.DestroyWindow();
  });
  return result;
}

}  // namespace ornavel

#pragma once
// The flying thread fed HUD and automation records by hand, on the simulated
// clock, with a main window, a throttle thread and a render window that keep
// what the thread posts to them.

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "ZAV_AutoPilot/ControlLaws/ZAV_AutoSensitivityOff.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_GainPresets.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_NewFlightPlanMessage.h"
#include "ZAV_AutoPilot/Flying/ZAV_Thread_FlyThePlane.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

namespace flying_test {

using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;

// One of the small reports the flying thread posts to the main window.
struct Report {
  UINT message;
  int value;
};

class MainWindow : public platform::CWnd {
 public:
  std::vector<ZAV_FlightStatus> statuses;
  // Each command record as the main window copies it out.
  std::vector<ZAV_AutopilotCommand> commands;
  std::vector<Report> reports;

  // The values of one kind of report, in the order posted.
  std::vector<int> Values(UINT message) const {
    std::vector<int> values;
    for (const Report& r : reports) {
      if (r.message == message) values.push_back(r.value);
    }
    return values;
  }

 protected:
  platform::LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) override {
    switch (message) {
      case ZAV_MSG_FLIGHTSTATUS: {
        ZAV_FlightStatus copy;
        if (ZAV_InterlockedObject<ZAV_FlightStatus>::ZAV_FromWParam(wParam)->ZAV_Read(copy)) {
          statuses.push_back(copy);
        }
        break;
      }
      case ZAV_MSG_COMMANDS: {
        ZAV_AutopilotCommand copy;
        if (ZAV_InterlockedObject<ZAV_AutopilotCommand>::ZAV_FromWParam(wParam)->ZAV_Read(copy)) {
          commands.push_back(copy);
        }
        break;
      }
      case ZAV_MSG_MARKER_ZONE:
      case ZAV_MSG_OPTIONS_CHANGED:
      case ZAV_MSG_FLIGHTPLAN_DONE:
      case ZAV_MSG_CURRENT_WAYPOINT:
      case ZAV_MSG_FLIGHTPLAN_ETA:
        reports.push_back({message, static_cast<int>(static_cast<LPARAM>(wParam))});
        break;
      default:
        break;
    }
    return 0;
  }
};

// Keeps the presses it is ordered and frees the counter only when told.
class ThrottleThread : public platform::CWinThread {
 public:
  std::vector<long> Presses() const {
    std::lock_guard lock(mutex_);
    return presses_;
  }
  void Free() {
    std::lock_guard lock(mutex_);
    if (counter_ != nullptr) {
      counter_->ZAV_Add(-1);
    }
  }

 protected:
  const platform::ThreadMessageMap* GetMessageMap() const override {
    static const platform::ThreadMessageEntry entries[] = {
        platform::ON_THREAD_MESSAGE(ZAV_MSG_THROTTLE_PRESS, &ThrottleThread::OnPress),
        platform::ON_THREAD_MESSAGE(ZAV_MSG_THROTTLE_BUSY_COUNTER, &ThrottleThread::OnCounter),
        platform::ON_THREAD_MESSAGE(ZAV_MSG_QUIT_THREAD, &ThrottleThread::OnQuit),
    };
    static const platform::ThreadMessageMap map{platform::CWinThread::GetMessageMap(), entries};
    return &map;
  }

 private:
  void OnPress(WPARAM wParam, LPARAM) {
    std::lock_guard lock(mutex_);
    presses_.push_back(static_cast<long>(static_cast<LPARAM>(wParam)));
  }
  void OnCounter(WPARAM wParam, LPARAM) {
    std::lock_guard lock(mutex_);
    counter_ = reinterpret_cast<ZAV_InterlockedLong*>(wParam);
  }
  void OnQuit(WPARAM, LPARAM) { platform::PostQuitMessage(0); }

  mutable std::mutex mutex_;
  std::vector<long> presses_;
  ZAV_InterlockedLong* counter_ = nullptr;
};

struct PostedMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

inline constexpr platform::RECT kRenderRect{100, 80, 1100, 880};
inline constexpr platform::POINT kHudCentre{600, 480};
inline constexpr double kGround = 1000.0;
inline constexpr double kLatitude = 51.0;
inline constexpr double kLongitude = -1.0;
inline constexpr WPARAM kGearKey = 0x47;

struct Reading {
  double altitude = 4000.0;
  double bank = 0.0;
  double heading = 90.0;
  double speed = 120.0;
  double verticalSpeed = 0.0;
  bool hasThrottle = true;
};

// Where a position fix puts the aircraft.
struct Fix {
  double altitude = 4000.0;
  double latitude = kLatitude;
  double longitude = kLongitude;
  double heading = 90.0;
};

class FlyThePlaneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Desktop().Reset();
    render_ = platform::CreateWindow(
        [this](platform::HWND, UINT message, WPARAM wParam, LPARAM lParam) -> platform::LRESULT {
          posted_.push_back({message, wParam, lParam});
          return 0;
        },
        "Google Earth");
    platform::Desktop().PlaceWindow(render_, kRenderRect, kRenderRect);
    main_.Create("main");
    throttle_.CreateThread();
    flying_.ZAV_SetListeners(&main_, &throttle_, nullptr, [this] { ++wakeUps_; });
    flying_.CreateThread();
    ZAV_SetGainsHigh(command_);
  }
  void TearDown() override {
    for (platform::CWinThread* thread : {static_cast<platform::CWinThread*>(&flying_),
                                         static_cast<platform::CWinThread*>(&throttle_)}) {
      thread->PostThreadMessage(ZAV_MSG_QUIT_THREAD, 0, 0);
    }
    EXPECT_EQ(platform::WaitForThreads({&flying_, &throttle_}, 5000), platform::WAIT_OBJECT_0);
    main_.DestroyWindow();
    platform::DestroyWindow(render_);
    platform::Desktop().Reset();
    // Process-wide switches back at their defaults for the next test.
    ZAV_FlyInvertedEnabled = false;
    ZAV_AutoSensitivityEnabled = true;
    for (int controllerN = 0; controllerN < ZAV_NCONTROLLERS; ++controllerN) {
      if (std::atomic<bool>* flag = ZAV_AutoSensitivityOffFlag(controllerN)) {
        *flag = false;
      }
    }
  }

  void SendCommand() {
    command_.ZAV_Publish(publishedCommand_);
    flying_.PostThreadMessage(ZAV_MSG_COMMANDS, publishedCommand_.ZAV_AsWParam(), 0);
    RunFor(0.01);
  }
  void Engage() {
    command_.ZAV_SetMode(ZAV_MODE_FLYING);
    SendCommand();
  }
  // A position fix at `altitude` over ground at kGround.
  void SendFix(double altitude) { SendFix(Fix{.altitude = altitude}); }
  void SendFix(const Fix& fix) {
    ZAV_APIValues values;
    values.HasAPIAltitude = values.HasAPILatitude = values.HasAPILongitude = values.HasAPIGroundAltitude = true;
    values.HasAPIHeading = true;
    values.APIAltitude = fix.altitude;
    values.APILatitude = fix.latitude;
    values.APILongitude = fix.longitude;
    values.APIHeading = fix.heading;
    values.APIGroundAltitude = kGround;
    values.TimeOfReading = platform::Now();
    values.RenderWindow = render_;
    publishedAPI_.ZAV_Write(values);
    flying_.PostThreadMessage(ZAV_MSG_APIVALUES, publishedAPI_.ZAV_AsWParam(), 0);
    RunFor(0.01);
  }
  // One HUD record, then half a second for the thread to act on it.
  void SendHud(const Reading& r) {
    ZAV_Thread_HUD_Stuff record;
    record.ZAV_HasAltitude = record.ZAV_HasBank = record.ZAV_HasHeading = record.ZAV_HasSpeed = true;
    record.ZAV_HasVerticalSpeed = record.ZAV_HasInnerGauge = true;
    record.ZAV_HasThrottle = r.hasThrottle;
    record.ZAV_Measured_HUD_Altitude = r.altitude;
    record.ZAV_Measured_HUD_Bank = r.bank;
    record.ZAV_Measured_HUD_Heading = r.heading;
    record.ZAV_Measured_HUD_Speed = r.speed;
    record.ZAV_Measured_HUD_VerticalSpeed = r.verticalSpeed;
    record.ZAV_Measured_HUD_Throttle = 500.0;
    record.ZAV_HUDCentre = kHudCentre;
    record.ZAV_MeasurementTimer = platform::Now();
    publishedHud_.ZAV_Write(record);
    flying_.PostThreadMessage(ZAV_MSG_HUDVALUES, publishedHud_.ZAV_AsWParam(), 0);
    RunFor(0.5);
  }
  // A small message as the main window relays it.
  void Post(UINT message, WPARAM wParam, LPARAM lParam) {
    flying_.PostThreadMessage(message, wParam, lParam);
    RunFor(0.01);
  }
  void SendFlightPlan(const std::vector<ZAV_Waypoint>& records) {
    auto pList = std::make_unique<ZAV_WaypointsInfo>();
    for (const ZAV_Waypoint& record : records) {
      *pList->ZAV_Waypoints.ZAV_Add() = record;
    }
    ASSERT_TRUE(ZAV_PostNewFlightPlanToThread(&flying_, std::move(pList)));
    RunFor(0.01);
  }
  void StartFlightPlan(int index) {
    Post(ZAV_MSG_START_FLIGHTPLAN, static_cast<WPARAM>(static_cast<LPARAM>(index)), 0);
  }
  void RunFor(double seconds) {
    const double end = platform::Now() + seconds;
    do {
      platform::MSG msg;
      while (platform::PeekMessage(&msg, 0, 0, 0, platform::PM_REMOVE)) {
        platform::DispatchMessage(&msg);
      }
      platform::Sleep(5);
    } while (platform::Now() < end);
  }
  int Count(UINT message, WPARAM wParam = 0) const {
    int n = 0;
    for (const PostedMessage& m : posted_) {
      n += m.message == message && (wParam == 0 || m.wParam == wParam) ? 1 : 0;
    }
    return n;
  }
  const ZAV_FlightStatus& Last() const { return main_.statuses.back(); }
  // The command record the main window last had from the flying thread.
  const ZAV_AutopilotCommand& LastCommand() const {
    static const ZAV_AutopilotCommand none;
    if (main_.commands.empty()) {
      ADD_FAILURE() << "no command record has reached the main window";
      return none;
    }
    return main_.commands.back();
  }
  // The value of the latest report of a kind.
  int LastReport(UINT message) const {
    const std::vector<int> values = main_.Values(message);
    if (values.empty()) {
      ADD_FAILURE() << "no report " << message << " has reached the main window";
      return std::numeric_limits<int>::min();
    }
    return values.back();
  }

  platform::SimulatedClock clock_;
  platform::ScopedClock scope_{clock_};
  platform::HWND render_ = 0;
  std::vector<PostedMessage> posted_;
  MainWindow main_;
  ThrottleThread throttle_;
  ZAV_Thread_FlyThePlane flying_;
  std::atomic<int> wakeUps_{0};
  ZAV_AutopilotCommand command_;
  ZAV_InterlockedObject<ZAV_AutopilotCommand> publishedCommand_;
  ZAV_InterlockedObject<ZAV_APIValues> publishedAPI_;
  ZAV_InterlockedObject<ZAV_Thread_HUD_Stuff> publishedHud_;
};

}  // namespace flying_test

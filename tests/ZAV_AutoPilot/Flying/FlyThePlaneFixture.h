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

#include "FlyingListeners.h"
#include "FlyingRecords.h"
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
#include "tests/Support/RunFor.h"

namespace flying_test {

using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;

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
    for (platform::CWinThread* thread :
         {static_cast<platform::CWinThread*>(&flying_), static_cast<platform::CWinThread*>(&throttle_)}) {
      thread->PostThreadMessage(ZAV_MSG_QUIT_THREAD, 0, 0);
    }
    EXPECT_EQ(platform::WaitForThreads({&flying_, &throttle_}, 5000), platform::WAIT_OBJECT_0);
    main_.DestroyWindow();
    platform::DestroyWindow(render_);
    platform::Desktop().Reset();
    // Process-wide switches back at their defaults for the next test.
    ZAV_FlyInvertedEnabled = false;
    ZAV_AidedApproachEnabled = true;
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
    publishedAPI_.ZAV_Write(FixRecord(fix, render_));
    flying_.PostThreadMessage(ZAV_MSG_APIVALUES, publishedAPI_.ZAV_AsWParam(), 0);
    RunFor(0.01);
  }
  // One HUD record, then half a second for the thread to act on it.
  void SendHud(const Reading& r) {
    publishedHud_.ZAV_Write(HudRecord(r));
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
  // The flying thread's steps are finer than the other threads' tests need.
  static void RunFor(double seconds) { test_support::RunFor(seconds, 5); }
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

// The flying thread fed HUD and automation records by hand, on the simulated
// clock, with a main window, a throttle thread and a render window that keep
// what the thread posts to them.

#include "ZAV_AutoPilot/Flying/ZAV_Thread_FlyThePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

#include "ZAV_AutoPilot/ControlLaws/ZAV_GainPresets.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

namespace {

using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;

class MainWindow : public platform::CWnd {
 public:
  std::vector<ZAV_FlightStatus> statuses;

 protected:
  platform::LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) override {
    if (message == ZAV_MSG_FLIGHTSTATUS) {
      ZAV_FlightStatus copy;
      if (ZAV_InterlockedObject<ZAV_FlightStatus>::ZAV_FromWParam(wParam)->ZAV_Read(copy)) {
        statuses.push_back(copy);
      }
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

constexpr platform::RECT kRenderRect{100, 80, 1100, 880};
constexpr platform::POINT kHudCentre{600, 480};
constexpr double kGround = 1000.0;

struct Reading {
  double altitude = 4000.0;
  double bank = 0.0;
  double heading = 90.0;
  double speed = 120.0;
  double verticalSpeed = 0.0;
  bool hasThrottle = true;
};

class ZAV_Thread_FlyThePlaneTest : public ::testing::Test {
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
    flying_.ZAV_SetListeners(&main_, &throttle_, nullptr, [] {});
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
    ZAV_FlyInvertedEnabled = false;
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
  void SendFix(double altitude) {
    ZAV_APIValues values;
    values.HasAPIAltitude = values.HasAPILatitude = values.HasAPILongitude = values.HasAPIGroundAltitude = true;
    values.APIAltitude = altitude;
    values.APILatitude = 51.0;
    values.APILongitude = -1.0;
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

  platform::SimulatedClock clock_;
  platform::ScopedClock scope_{clock_};
  platform::HWND render_ = 0;
  std::vector<PostedMessage> posted_;
  MainWindow main_;
  ThrottleThread throttle_;
  ZAV_Thread_FlyThePlane flying_;
  ZAV_AutopilotCommand command_;
  ZAV_InterlockedObject<ZAV_AutopilotCommand> publishedCommand_;
  ZAV_InterlockedObject<ZAV_APIValues> publishedAPI_;
  ZAV_InterlockedObject<ZAV_Thread_HUD_Stuff> publishedHud_;
};

TEST_F(ZAV_Thread_FlyThePlaneTest, DisengagedItMovesNothing) {
  command_.ZAV_SetHeadingIsCommanded(true);
  command_.ZAV_SetHeadingCommanded(180.0);
  SendCommand();  // the mode word stays at its default, 2
  SendFix(4000.0);
  for (int n = 0; n < 4; ++n) SendHud({});
  EXPECT_TRUE(main_.statuses.empty());
  EXPECT_TRUE(posted_.empty());
  EXPECT_TRUE(throttle_.Presses().empty());
}

TEST_F(ZAV_Thread_FlyThePlaneTest, NoStepBeforeTheFirstPositionFix) {
  command_.ZAV_SetHeadingIsCommanded(true);
  Engage();
  SendHud({});
  EXPECT_TRUE(main_.statuses.empty());
  SendFix(4000.0);
  EXPECT_EQ(main_.statuses.size(), 1u);
}

// A heading controller is primed once for the thread's life, with the
// aircraft's limit of then: each aircraft gets a thread of its own.
class ZAV_Thread_FlyThePlaneBankLimitTest : public ZAV_Thread_FlyThePlaneTest,
                                            public ::testing::WithParamInterface<std::pair<int, double>> {};

TEST_P(ZAV_Thread_FlyThePlaneBankLimitTest, FirstHeadingStepPrimesThenTheBankTargetStaysWithinTheAircraftsLimit) {
  const auto [aircraft, limit] = GetParam();
  command_.ZAV_SetAircraft(aircraft);
  command_.ZAV_SetHeadingIsCommanded(true);
  command_.ZAV_SetHeadingCommanded(250.0);
  Engage();
  SendFix(4000.0);
  ASSERT_EQ(main_.statuses.size(), 1u);
  EXPECT_EQ(Last().ZAV_Targets[ZAV_QUANTITY_BANK], 0.0) << "the priming step sets no bank target";
  double largest = 0.0;
  for (int n = 0; n < 40; ++n) {
    SendHud({.heading = 70.0});
    largest = std::max(largest, std::abs(Last().ZAV_Targets[ZAV_QUANTITY_BANK]));
  }
  EXPECT_EQ(main_.statuses.size(), 41u);
  EXPECT_DOUBLE_EQ(largest, limit) << "a half-turn banks as far as it may, and no further";
}

INSTANTIATE_TEST_SUITE_P(SR22AndF16, ZAV_Thread_FlyThePlaneBankLimitTest,
                         ::testing::Values(std::pair{0, 30.0}, std::pair{1, 60.0}));

TEST_F(ZAV_Thread_FlyThePlaneTest, FlyingInvertedTurnsTheBankTargetOverByHalfATurn) {
  command_.ZAV_SetHeadingIsCommanded(true);
  command_.ZAV_SetHeadingCommanded(100.0);
  Engage();
  SendFix(4000.0);
  // Long enough for the smoothed heading target to come round from 0 to 100.
  for (int n = 0; n < 12; ++n) SendHud({.heading = 80.0});
  const double upright = Last().ZAV_Targets[ZAV_QUANTITY_BANK];
  ASSERT_GT(upright, 0.0);
  ZAV_FlyInvertedEnabled = true;
  SendHud({.heading = 80.0});
  const double inverted = Last().ZAV_Targets[ZAV_QUANTITY_BANK];
  EXPECT_GE(inverted, 180.0);
  EXPECT_LE(inverted, 180.0 + 30.0);
}

TEST_F(ZAV_Thread_FlyThePlaneTest, StickXStaysCentredBelowTwentyFeetAboveTheGround) {
  command_.ZAV_SetBankIsCommanded(true);
  command_.ZAV_SetBankCommanded(25.0);
  Engage();
  SendFix(kGround + 19.0);
  for (int n = 0; n < 6; ++n) SendHud({.altitude = kGround + 19.0});
  EXPECT_EQ(Last().ZAV_StickX, 0);
  EXPECT_GT(Count(platform::WM_LBUTTONDOWN), 0) << "the stick still moves for the other axis";
  SendFix(kGround + 21.0);
  for (int n = 0; n < 6; ++n) SendHud({.altitude = kGround + 21.0});
  EXPECT_GT(Last().ZAV_StickX, 0);
}

TEST_F(ZAV_Thread_FlyThePlaneTest, UpsideDownPullingAndPushingSwap) {
  command_.ZAV_SetVerticalSpeedIsCommanded(true);
  command_.ZAV_SetVerticalSpeedCommanded(1000.0);
  Engage();
  SendFix(4000.0);
  SendHud({.verticalSpeed = -500.0});
  for (int n = 0; n < 20; ++n) SendHud({.verticalSpeed = -500.0});
  const int upright = Last().ZAV_StickY;
  ASSERT_GT(upright, 0) << "sinking below the target pulls";
  SendHud({.bank = -120.0, .verticalSpeed = -500.0});
  EXPECT_LT(Last().ZAV_StickY, 0);
}

TEST_F(ZAV_Thread_FlyThePlaneTest, StickClickIsADoubleClickInsideTheRenderWindow) {
  command_.ZAV_SetBankIsCommanded(true);
  command_.ZAV_SetBankCommanded(-60.0);
  Engage();
  SendFix(4000.0);
  for (int n = 0; n < 40; ++n) SendHud({.bank = 85.0});
  ASSERT_EQ(Last().ZAV_StickX, -999);
  ASSERT_GE(posted_.size(), 4u);
  const UINT pattern[] = {platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP, platform::WM_LBUTTONDOWN,
                          platform::WM_LBUTTONUP};
  for (std::size_t n = 0; n < 4; ++n) {
    const PostedMessage& m = posted_[posted_.size() - 4 + n];
    EXPECT_EQ(m.message, pattern[n]);
    EXPECT_EQ(m.wParam, 0u);
    // Full left: almost half the window left of the HUD centre.
    EXPECT_EQ(static_cast<int>(m.lParam & 0xFFFF), 500 + static_cast<int>(std::trunc(-999 / 2000.0 * 1000)));
  }
}

TEST_F(ZAV_Thread_FlyThePlaneTest, SlowAndSteadyOrdersMorePowerOnlyWhileTheThrottleIsFree) {
  command_.ZAV_SetSpeedIsCommanded(true);
  command_.ZAV_SetSpeedCommanded(120.0);
  Engage();
  SendFix(4000.0);
  SendHud({.speed = 100.0});  // previous speed 0: predicted far above, less power
  ASSERT_EQ(throttle_.Presses().size(), 1u);
  SendHud({.speed = 100.0});
  EXPECT_EQ(throttle_.Presses().size(), 1u) << "busy: the order is dropped";
  throttle_.Free();
  SendHud({.speed = 100.0});
  EXPECT_EQ(throttle_.Presses(), (std::vector<long>{throttle_.Presses().front(), 200}));
  throttle_.Free();
  SendHud({.speed = 100.0, .hasThrottle = false});
  EXPECT_EQ(throttle_.Presses().size(), 2u) << "no order without a throttle reading";
}

TEST_F(ZAV_Thread_FlyThePlaneTest, BrakesGoDownOnceAndComeUpWhenStopped) {
  command_.ZAV_SetSpeedIsCommanded(true);
  command_.ZAV_SetSpeedCommanded(0.0);
  Engage();
  SendFix(kGround + 5.0);
  for (int n = 0; n < 5; ++n) SendHud({.altitude = kGround + 5.0, .speed = 30.0});
  EXPECT_EQ(Count(platform::WM_KEYDOWN, platform::VK_OEM_COMMA), 1);
  EXPECT_EQ(Count(platform::WM_KEYDOWN, platform::VK_OEM_PERIOD), 1);
  EXPECT_EQ(Count(platform::WM_KEYUP), 0);
  SendHud({.altitude = kGround + 5.0, .speed = 1.0});
  EXPECT_EQ(Count(platform::WM_KEYUP, platform::VK_OEM_COMMA), 1);
  EXPECT_EQ(Count(platform::WM_KEYUP, platform::VK_OEM_PERIOD), 1);
}

TEST_F(ZAV_Thread_FlyThePlaneTest, OnTheGroundAHeadingErrorPressesTheSteeringKeyOfItsSide) {
  command_.ZAV_SetHeadingIsCommanded(true);
  command_.ZAV_SetHeadingCommanded(0.0);
  Engage();
  SendFix(kGround + 5.0);
  // The smoothed heading target starts at 0 and the aircraft points at 20:
  // steer left, the comma key, held for the longest press.
  SendHud({.altitude = kGround + 5.0, .heading = 20.0});
  ASSERT_EQ(Count(platform::WM_KEYDOWN, platform::VK_OEM_COMMA), 1);
  EXPECT_EQ(Count(platform::WM_KEYDOWN, platform::VK_OEM_PERIOD), 0);
  const PostedMessage& up = posted_.back();
  EXPECT_EQ(up.message, platform::WM_KEYUP);
  EXPECT_EQ(up.lParam, 0x40000000);
}

TEST_F(ZAV_Thread_FlyThePlaneTest, ResettingAControllerClearsItsStatusEntry) {
  command_.ZAV_SetBankIsCommanded(true);
  command_.ZAV_SetBankCommanded(20.0);
  Engage();
  SendFix(4000.0);
  for (int n = 0; n < 4; ++n) SendHud({});
  ASSERT_NE(Last().ZAV_Controllers[ZAV_CONTROLLER_BANK].Output, 0.0);
  flying_.PostThreadMessage(ZAV_MSG_RESET_CONTROLLER, ZAV_ID_RESET_FIRST + ZAV_CONTROLLER_BANK, 0);
  command_.ZAV_SetBankIsCommanded(false);
  SendCommand();
  SendHud({.bank = 0.0});
  // Wings level at zero error: nothing left of the integral.
  EXPECT_EQ(Last().ZAV_Controllers[ZAV_CONTROLLER_BANK].ITerm, 0.0);
}

}  // namespace

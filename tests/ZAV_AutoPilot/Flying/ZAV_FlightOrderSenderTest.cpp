// A step's orders as they arrive: posted messages in the render window, the
// main window, the throttle and HUD threads, on the simulated clock.

#include "ZAV_AutoPilot/Flying/ZAV_FlightOrderSender.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "FlyingListeners.h"
#include "FlyingRecords.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Window.h"
#include "tests/Support/DispatchWaiting.h"

namespace {

using namespace flying_test;
using Brakes = ZAV_FlightOrders::ZAV_BrakeKeys;
using SequenceOrder = ZAV_FlightOrders::ZAV_SequenceOrder;
using Steering = ZAV_FlightOrders::ZAV_SteeringOrder;

// In the expected messages, the second message of a steering press carries this lParam and the
// first carries 0.
constexpr LPARAM kWasDown = 0x40000000;
// Both brake keys: ZAV_DOWN presses comma then period, and ZAV_UP and ZAV_BRAKES_UP lift them in
// the same order. Without the brakes a left steer uses comma and a right steer uses period;
// against the brakes the cases expect the other key to be lifted and pressed back instead.
constexpr WPARAM kComma = platform::VK_OEM_COMMA;
constexpr WPARAM kPeriod = platform::VK_OEM_PERIOD;

// Keeps the points it is told to flash.
class HudThread : public platform::CWinThread {
 public:
  // Returns a copy under the lock, because OnShowPoint appends on the HUD thread while the test
  // reads from its own thread.
  std::vector<platform::POINT> Points() const {
    std::lock_guard lock(mutex_);
    return points_;
  }

 protected:
  // The map is static so the returned pointer stays valid after the call, and it is chained to the
  // base class's map.
  const platform::ThreadMessageMap* GetMessageMap() const override {
    static const platform::ThreadMessageEntry entries[] = {
        platform::ON_THREAD_MESSAGE(ZAV_MSG_SHOW_POINT, &HudThread::OnShowPoint),
        platform::ON_THREAD_MESSAGE(ZAV_MSG_QUIT_THREAD, &HudThread::OnQuit),
    };
    static const platform::ThreadMessageMap map{platform::CWinThread::GetMessageMap(), entries};
    return &map;
  }

 private:
  // The sender posts a flashed point with x in wParam and y in lParam.
  // TheClickIsFlashedOnTheScreenOnlyWhenAskedFor expects the click's on-screen point (420, 290),
  // not the in-window one.
  void OnShowPoint(WPARAM wParam, LPARAM lParam) {
    std::lock_guard lock(mutex_);
    points_.push_back({static_cast<int>(wParam), static_cast<int>(lParam)});
  }
  // Ends this thread's message loop, so that TearDown's WaitForThreads can return.
  void OnQuit(WPARAM, LPARAM) { platform::PostQuitMessage(0); }

  // Mutable so that the const Points() can lock it.
  mutable std::mutex mutex_;
  std::vector<platform::POINT> points_;
};

class ZAV_FlightOrderSenderTest : public ::testing::Test {
 protected:
  // The render window's procedure records every message posted to it, and the tests compare
  // posted_ with an exact expected list.
  void SetUp() override {
    render_ = platform::CreateWindow(
        [this](platform::HWND, UINT message, WPARAM wParam, LPARAM lParam) -> platform::LRESULT {
          posted_.push_back({message, wParam, lParam});
          return 0;
        },
        "Google Earth");
    main_.Create("main");
    throttle_.CreateThread();
    hud_.CreateThread();
    // The throttle thread gets the sender's busy counter before any press is sent.
    // ThrottlePressesWaitForTheThrottleThreadToFinishThePreviousOne relies on the counter reading
    // 1 after a press until throttle_.Free() is called.
    throttle_.PostThreadMessage(ZAV_MSG_THROTTLE_BUSY_COUNTER,
                                reinterpret_cast<WPARAM>(&sender_.ZAV_GetThrottleBusyCounter()), 0);
    // The callback only counts calls, so tests can check how many ZAV_WAKE_UP_COMAPI orders were
    // carried out.
    sender_.ZAV_SetListeners(&main_, &throttle_, &hud_, [this] { ++wakeUps_; });
  }
  // Both threads must be told to quit before the wait, which gives up after 5000 ms. The flash
  // flag is a global that some tests set to true, so it is put back here for the tests that
  // follow.
  void TearDown() override {
    for (platform::CWinThread* thread :
         {static_cast<platform::CWinThread*>(&throttle_), static_cast<platform::CWinThread*>(&hud_)}) {
      thread->PostThreadMessage(ZAV_MSG_QUIT_THREAD, 0, 0);
    }
    EXPECT_EQ(platform::WaitForThreads({&throttle_, &hud_}, 5000), platform::WAIT_OBJECT_0);
    main_.DestroyWindow();
    platform::DestroyWindow(render_);
    ZAV_FlashStickPositionEnabled = false;
  }

  // Sends, lets the listeners take what came, and gives how long the send
  // took, in nanoseconds.
  std::int64_t Send(const ZAV_FlightOrders& orders) { return Send(sender_, orders); }
  // Only ZAV_Send is timed on the simulated clock. The sleep and the dispatch come after the
  // second reading, so they never add to the result, and they let the threads and windows handle
  // what was posted before the test checks.
  std::int64_t Send(ZAV_FlightOrderSender& sender, const ZAV_FlightOrders& orders) {
    const std::int64_t start = clock_.NowNanoseconds();
    sender.ZAV_Send(orders);
    const std::int64_t took = clock_.NowNanoseconds() - start;
    platform::Sleep(10);
    test_support::DispatchWaiting();
    return took;
  }
  // Only the render window is set. Every other order keeps its default, which the tests rely on to
  // mean that nothing else is sent.
  ZAV_FlightOrders Orders() const {
    ZAV_FlightOrders orders;
    orders.ZAV_RenderWindow = render_;
    return orders;
  }

  platform::SimulatedClock clock_;
  // Declared after clock_, so the simulated clock exists before this installs it. Declared before
  // sender_, so the sender is built, and later destroyed, while the simulated clock is in place.
  platform::ScopedClock scope_{clock_};
  platform::HWND render_ = 0;
  std::vector<PostedMessage> posted_;
  MainWindow main_;
  ThrottleThread throttle_;
  HudThread hud_;
  int wakeUps_ = 0;
  // Declared last, so it is constructed after the listeners and clock scope and destroyed before
  // them.
  ZAV_FlightOrderSender sender_;
};

TEST_F(ZAV_FlightOrderSenderTest, RenderWindowGetsTheKeysAndTheClickInTheRecordsOrder) {
  // The first point is the in-window position and the second is the on-screen position.
  const ZAV_StickClick click{{320, 210}, {420, 290}};
  // The click messages carry the in-window point packed into lParam.
  const LPARAM at = platform::MAKELPARAM(320, 210);
  struct Case {
    const char* what;
    std::vector<SequenceOrder> sequenceOrders;
    bool clicks;
    Brakes brakes;
    std::optional<Steering> steering;
    std::vector<PostedMessage> want;
  };
  // A click shows up as two button down/up pairs after any sequence keys.
  const Case cases[] = {
      {"the gear, then the click",
       {{SequenceOrder::ZAV_GEAR, 0, 0}},
       true,
       Brakes::ZAV_UNCHANGED,
       std::nullopt,
       {{platform::WM_KEYDOWN, kGearKey, 0},
        {platform::WM_KEYUP, kGearKey, 0},
        {platform::WM_LBUTTONDOWN, 0, at},
        {platform::WM_LBUTTONUP, 0, at},
        {platform::WM_LBUTTONDOWN, 0, at},
        {platform::WM_LBUTTONUP, 0, at}}},
      {"a landing's brakes let up, then a gear key",
       {{SequenceOrder::ZAV_BRAKES_UP, 0, 0}, {SequenceOrder::ZAV_GEAR, 0, 0}},
       false,
       Brakes::ZAV_UNCHANGED,
       std::nullopt,
       {{platform::WM_KEYUP, kComma, 0},
        {platform::WM_KEYUP, kPeriod, 0},
        {platform::WM_KEYDOWN, kGearKey, 0},
        {platform::WM_KEYUP, kGearKey, 0}}},
      {"brakes down, then a steer left against them",
       {},
       false,
       Brakes::ZAV_DOWN,
       Steering{false, 99, true},
       {{platform::WM_KEYDOWN, kComma, 0},
        {platform::WM_KEYDOWN, kPeriod, 0},
        {platform::WM_KEYUP, kPeriod, 0},
        {platform::WM_KEYDOWN, kPeriod, kWasDown}}},
      {"brakes up, then a steer right",
       {},
       false,
       Brakes::ZAV_UP,
       Steering{true, 40, false},
       {{platform::WM_KEYUP, kComma, 0},
        {platform::WM_KEYUP, kPeriod, 0},
        {platform::WM_KEYDOWN, kPeriod, 0},
        {platform::WM_KEYUP, kPeriod, kWasDown}}},
      {"a steer left",
       {},
       false,
       Brakes::ZAV_UNCHANGED,
       Steering{false, 0, false},
       {{platform::WM_KEYDOWN, kComma, 0}, {platform::WM_KEYUP, kComma, kWasDown}}},
      {"a steer right against the brakes",
       {},
       false,
       Brakes::ZAV_UNCHANGED,
       Steering{true, 7, true},
       {{platform::WM_KEYUP, kComma, 0}, {platform::WM_KEYDOWN, kComma, kWasDown}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same sender_ is reused across cases, so only the recorded messages are reset between
    // them.
    posted_.clear();
    ZAV_FlightOrders orders = Orders();
    orders.ZAV_SequenceOrders = c.sequenceOrders;
    if (c.clicks) orders.ZAV_Click = click;
    orders.ZAV_Brakes = c.brakes;
    orders.ZAV_Steering = c.steering;
    const std::int64_t took = Send(orders);
    EXPECT_EQ(posted_, c.want);
    // The steering key stays down (or up) for its time, on the clock.
    EXPECT_EQ(took, c.steering ? std::int64_t{c.steering->ZAV_Milliseconds} * 1'000'000 : 0);
  }
}

TEST_F(ZAV_FlightOrderSenderTest, ReportsReachTheMainWindowWithTheirSignAndAWakeUpIsMade) {
  ZAV_FlightOrders orders = Orders();
  orders.ZAV_SequenceOrders = {{SequenceOrder::ZAV_REPORT, ZAV_MSG_CURRENT_WAYPOINT, 3},
                               {SequenceOrder::ZAV_WAKE_UP_COMAPI, 0, 0},
                               {SequenceOrder::ZAV_REPORT, ZAV_MSG_FLIGHTPLAN_ETA, -1}};
  // The -1 for the ETA has to arrive with its sign intact.
  Send(orders);
  EXPECT_EQ(main_.Values(ZAV_MSG_CURRENT_WAYPOINT), (std::vector{3}));
  EXPECT_EQ(main_.Values(ZAV_MSG_FLIGHTPLAN_ETA), (std::vector{-1}));
  EXPECT_EQ(wakeUps_, 1);
  EXPECT_TRUE(posted_.empty());
}

TEST_F(ZAV_FlightOrderSenderTest, ThrottlePressesWaitForTheThrottleThreadToFinishThePreviousOne) {
  ZAV_FlightOrders orders = Orders();
  orders.ZAV_ThrottlePress = -150;
  Send(orders);
  EXPECT_EQ(throttle_.Presses(), (std::vector<long>{-150}));
  // The counter stays at 1 until the throttle thread is freed. The 200 press sent meanwhile is
  // dropped, not queued: after Free only the third send delivers it.
  EXPECT_EQ(sender_.ZAV_GetThrottleBusyCounter().ZAV_GetTheValue(), 1);
  orders.ZAV_ThrottlePress = 200;
  Send(orders);
  EXPECT_EQ(throttle_.Presses(), (std::vector<long>{-150})) << "busy: the press is dropped";
  throttle_.Free();
  Send(orders);
  EXPECT_EQ(throttle_.Presses(), (std::vector<long>{-150, 200}));
}

TEST_F(ZAV_FlightOrderSenderTest, TheClickIsFlashedOnTheScreenOnlyWhenAskedFor) {
  ZAV_FlightOrders orders = Orders();
  orders.ZAV_Click = ZAV_StickClick{{320, 210}, {420, 290}};
  Send(orders);
  EXPECT_TRUE(hud_.Points().empty());
  ZAV_FlashStickPositionEnabled = true;
  Send(orders);
  ASSERT_EQ(hud_.Points().size(), 1u);
  EXPECT_EQ(hud_.Points().front().x, 420);
  EXPECT_EQ(hud_.Points().front().y, 290);
}

TEST_F(ZAV_FlightOrderSenderTest, WithoutListenersOnlyTheRenderWindowHearsAnything) {
  // This sender never gets ZAV_SetListeners, so it has no main window, throttle thread, HUD thread
  // or wake-up callback.
  ZAV_FlightOrderSender alone;
  ZAV_FlashStickPositionEnabled = true;
  ZAV_FlightOrders orders = Orders();
  orders.ZAV_SequenceOrders = {{SequenceOrder::ZAV_REPORT, ZAV_MSG_MARKER_ZONE, 2},
                               {SequenceOrder::ZAV_WAKE_UP_COMAPI, 0, 0}};
  orders.ZAV_Click = ZAV_StickClick{{320, 210}, {420, 290}};
  orders.ZAV_ThrottlePress = 100;
  Send(alone, orders);
  // That is two down/up pairs. The render window still gets the click even though every listener
  // is missing.
  EXPECT_EQ(posted_.size(), 4u) << "the double click";
  EXPECT_TRUE(main_.reports.empty());
  EXPECT_TRUE(throttle_.Presses().empty());
  EXPECT_EQ(alone.ZAV_GetThrottleBusyCounter().ZAV_GetTheValue(), 0) << "no throttle thread to free it";
  EXPECT_TRUE(hud_.Points().empty());
}

}  // namespace

// The flying step on its own, with no thread: what it orders (the stick's
// click, throttle, brakes, steering, the sequences' orders) for hand-made
// records, on the simulated clock.

#include "ZAV_AutoPilot/Flying/ZAV_FlightControl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "FlyingRecords.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_GainPresets.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointsInfo.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

namespace {

using namespace flying_test;
using Brakes = ZAV_FlightOrders::ZAV_BrakeKeys;
using SequenceOrder = ZAV_FlightOrders::ZAV_SequenceOrder;

// The HUD centre in the render window: where a centred stick clicks.
constexpr platform::POINT kNeutral{kHudCentre.x - kRenderRect.left, kHudCentre.y - kRenderRect.top};
// Five feet above the ground level of the shared records, so each step reads the aircraft as on
// its wheels.
constexpr double kOnTheGround = kGround + 5.0;
constexpr double kInTheAir = 4000.0;

// -1, 0 or +1: which side of the neutral point.
int Side(int value, int neutral) { return (value > neutral) - (value < neutral); }

// Each test gets its own simulated clock, installed through scope_, so platform::Sleep in Steps
// advances that clock rather than real time. The fixture also gives each test a fresh virtual
// desktop holding one render window at kRenderRect.
class ZAV_FlightControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Desktop().Reset();
    render_ = platform::CreateWindow(nullptr, "Google Earth");
    platform::Desktop().PlaceWindow(render_, kRenderRect, kRenderRect);
    ZAV_SetGainsHigh(command_);
    command_.ZAV_SetMode(ZAV_MODE_FLYING);
  }
  void TearDown() override {
    platform::DestroyWindow(render_);
    platform::Desktop().Reset();
  }

  // A step of its own owner, engaged with command_ and fixed at `altitude`.
  std::unique_ptr<ZAV_FlightControl> Engage(double altitude) {
    auto control = std::make_unique<ZAV_FlightControl>();
    control->ZAV_MergeCommand(command_);
    EXPECT_TRUE(control->ZAV_TakeAPIRecord(FixRecord({.altitude = altitude}, render_)));
    return control;
  }
  // `n` HUD records half a second apart; the orders of the last.
  ZAV_FlightOrders Steps(ZAV_FlightControl& control, int n, const Reading& reading) {
    std::optional<ZAV_FlightOrders> orders;
    for (int k = 0; k < n; ++k) {
      platform::Sleep(500);
      orders = control.ZAV_TakeHUDRecord(HudRecord(reading));
      if (!orders) {
        ADD_FAILURE() << "no step ran";
        return {};
      }
    }
    return orders.value_or(ZAV_FlightOrders{});
  }

  // clock_ is declared before scope_, so it is constructed before scope_ installs it and destroyed
  // after scope_ removes it.
  platform::SimulatedClock clock_;
  platform::ScopedClock scope_{clock_};
  platform::HWND render_ = 0;
  ZAV_AutopilotCommand command_;
};

TEST_F(ZAV_FlightControlTest, StickClickFollowsTheHeldAxesOnTheGroundAndInTheAir) {
  struct Case {
    const char* what;
    // A function pointer that sets which axes the command holds. The captureless lambdas below
    // convert to it.
    void (*hold)(ZAV_AutopilotCommand&);
    double altitude;
    Reading reading;
    bool wantClick;
    // wantStickX is compared with the control's reported stick position rather than the click
    // point. The -999 case expects the full-left value the case names.
    std::optional<int> wantSideX, wantSideY;  // none: either
    std::optional<int> wantStickX;
  };
  const auto bankRight = [](ZAV_AutopilotCommand& c) {
    c.ZAV_SetBankIsCommanded(true);
    c.ZAV_SetBankCommanded(25.0);
  };
  const auto bankHardLeft = [](ZAV_AutopilotCommand& c) {
    c.ZAV_SetBankIsCommanded(true);
    c.ZAV_SetBankCommanded(-60.0);
  };
  const auto climb = [](ZAV_AutopilotCommand& c) {
    c.ZAV_SetVerticalSpeedIsCommanded(true);
    c.ZAV_SetVerticalSpeedCommanded(1000.0);
  };
  const auto speedOnly = [](ZAV_AutopilotCommand& c) {
    c.ZAV_SetSpeedIsCommanded(true);
    c.ZAV_SetSpeedCommanded(120.0);
  };
  const Case cases[] = {
      {"bank to the right in the air", bankRight, kInTheAir, {}, true, +1, 0, std::nullopt},
      {"bank on the ground: the wheels keep the wings level",
       bankRight,
       kOnTheGround,
       {.altitude = kOnTheGround},
       true,
       0,
       std::nullopt,
       0},
      {"far from the bank: full left, still inside the window",
       bankHardLeft,
       kInTheAir,
       {.bank = 85.0},
       true,
       -1,
       std::nullopt,
       -999},
      {"sinking below the climb: pull, the click below",
       climb,
       kInTheAir,
       {.verticalSpeed = -500.0},
       true,
       0,
       +1,
       std::nullopt},
      {"upside down the pull pushes",
       climb,
       kInTheAir,
       {.bank = -120.0, .verticalSpeed = -500.0},
       true,
       std::nullopt,
       -1,
       std::nullopt},
      {"no stick axis held: no click", speedOnly, kInTheAir, {}, false, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // command_ is reset per case so axes held by an earlier case do not leak into the next one.
    command_ = {};
    ZAV_SetGainsHigh(command_);
    command_.ZAV_SetMode(ZAV_MODE_FLYING);
    c.hold(command_);
    const auto control = Engage(c.altitude);
    // Twenty seconds: long enough for the smoothed bank target to swing from 0 to -60.
    const ZAV_FlightOrders orders = Steps(*control, 40, c.reading);
    ASSERT_EQ(orders.ZAV_Click.has_value(), c.wantClick);
    if (!c.wantClick) {
      continue;
    }
    const platform::POINT at = orders.ZAV_Click->ZAV_InWindow;
    // The click must land inside the render window's client area, at least one pixel from its left
    // and top edges and short of its width and height.
    EXPECT_GE(at.x, 1);
    EXPECT_LT(at.x, kRenderRect.right - kRenderRect.left);
    EXPECT_GE(at.y, 1);
    EXPECT_LT(at.y, kRenderRect.bottom - kRenderRect.top);
    // The flash goes to the same point, on the screen.
    EXPECT_EQ(orders.ZAV_Click->ZAV_OnScreen.x, at.x + kRenderRect.left);
    EXPECT_EQ(orders.ZAV_Click->ZAV_OnScreen.y, at.y + kRenderRect.top);
    // Sides are checked only where a case names one. A case with no side accepts any position on
    // that axis.
    if (c.wantSideX) {
      EXPECT_EQ(Side(at.x, kNeutral.x), *c.wantSideX) << at.x;
    }
    if (c.wantSideY) {
      EXPECT_EQ(Side(at.y, kNeutral.y), *c.wantSideY) << at.y;
    }
    if (c.wantStickX) {
      EXPECT_EQ(control->ZAV_GetStatus().ZAV_StickX, *c.wantStickX);
    }
  }
}

TEST_F(ZAV_FlightControlTest, WithTheRenderWindowGoneTheStickMovesButNothingIsClicked) {
  command_.ZAV_SetBankIsCommanded(true);
  command_.ZAV_SetBankCommanded(25.0);
  const auto control = Engage(kInTheAir);
  // Six steps, three seconds, are enough for the right bank to produce a click before the window
  // is removed.
  ASSERT_TRUE(Steps(*control, 6, {}).ZAV_Click);
  ASSERT_TRUE(platform::Desktop().RemoveWindow(render_));
  const ZAV_FlightOrders orders = Steps(*control, 1, {});
  EXPECT_FALSE(orders.ZAV_Click);
  // The stick position is still worked out and reported after the window is gone. Only the click
  // is dropped.
  EXPECT_GT(control->ZAV_GetStatus().ZAV_StickX, 0);
}

// Two steps half a second apart give the speed trend. For 110 then 118 knots, that is 16 knots per
// second, which projects to about 150 knots two seconds on. That is above the 120 target, so the
// press is negative even though the speed is still below the target.
TEST_F(ZAV_FlightControlTest, ThrottlePressGoesTheWayTheSpeedWillBeOffTwoSecondsOn) {
  struct Case {
    const char* what;
    bool speedHeld;
    double previous, now;
    bool hasThrottle;
    int wantSign;  // 0: no press
  };
  const Case cases[] = {
      {"steady below the target: more power", true, 100.0, 100.0, true, +1},
      {"steady above the target: less power", true, 140.0, 140.0, true, -1},
      {"steady on the target: nothing", true, 120.0, 120.0, true, 0},
      {"closing fast from below: less power before it overshoots", true, 110.0, 118.0, true, -1},
      {"falling fast from above: more power before it undershoots", true, 130.0, 122.0, true, +1},
      {"no throttle reading: nothing", true, 100.0, 100.0, false, 0},
      {"no speed held: nothing", false, 100.0, 100.0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    command_.ZAV_SetSpeedIsCommanded(c.speedHeld);
    command_.ZAV_SetSpeedCommanded(120.0);
    const auto control = Engage(kInTheAir);
    Steps(*control, 1, {.speed = c.previous});
    const std::optional<int> press =
        Steps(*control, 1, {.speed = c.now, .hasThrottle = c.hasThrottle}).ZAV_ThrottlePress;
    if (c.wantSign == 0) {
      // gtest evaluates the streamed message only on failure, which here means only when press
      // holds a value.
      EXPECT_FALSE(press) << *press;
    } else {
      ASSERT_TRUE(press);
      EXPECT_EQ(*press > 0 ? +1 : -1, c.wantSign) << *press;
    }
  }
}

// In the stopping case the brakes go down once at 30 knots. They stay unchanged while the aircraft
// slows, go up once it reads 0.5 knots, and go down again when it speeds up to 5 knots. A speed
// target of 5 knots never brakes.
TEST_F(ZAV_FlightControlTest, BrakesGoDownOnceWhileStoppingAndUpOnceStopped) {
  struct Flight {
    const char* what;
    double targetSpeed;
    std::vector<std::pair<double, Brakes>> steps;  // the speed read, the brake order
  };
  const Flight flights[] = {
      {"stopping",
       0.0,
       {{30.0, Brakes::ZAV_DOWN},
        {30.0, Brakes::ZAV_UNCHANGED},
        {10.0, Brakes::ZAV_UNCHANGED},
        {0.5, Brakes::ZAV_UP},
        {0.5, Brakes::ZAV_UNCHANGED},
        {5.0, Brakes::ZAV_DOWN}}},
      {"already stopped", 0.0, {{0.5, Brakes::ZAV_UNCHANGED}, {0.0, Brakes::ZAV_UNCHANGED}}},
      {"taxiing slowly", 5.0, {{30.0, Brakes::ZAV_UNCHANGED}, {2.0, Brakes::ZAV_UNCHANGED}}},
  };
  for (const Flight& f : flights) {
    SCOPED_TRACE(f.what);
    command_.ZAV_SetSpeedIsCommanded(true);
    command_.ZAV_SetSpeedCommanded(f.targetSpeed);
    // A new control for each flight, so the brake state of one sequence never carries into the
    // next.
    const auto control = Engage(kOnTheGround);
    for (const auto& [speed, want] : f.steps) {
      EXPECT_EQ(Steps(*control, 1, {.altitude = kOnTheGround, .speed = speed}).ZAV_Brakes, want) << speed << " kn";
    }
  }
}

TEST_F(ZAV_FlightControlTest, OnTheGroundSteeringTurnsTowardTheHeldHeading) {
  using Steering = ZAV_FlightOrders::ZAV_SteeringOrder;
  enum Press { kNone, kShort, kLongest };
  struct Case {
    const char* what;
    double altitude;
    double heading;
    bool stopping;  // with the speed held at 0, rolling: the brakes are down
    bool wantRight;
    Press wantPress;
    bool wantAgainstBrakes;
  };
  // With the heading held at 0, a heading of 340 turns right, taking the short way across north
  // rather than 340 degrees left. A heading of 359.5 is close enough for a press shorter than the
  // longest.
  const Case cases[] = {
      {"pointing right of the runway: left", kOnTheGround, 20.0, false, false, kLongest, false},
      {"pointing left of it, across north: right", kOnTheGround, 340.0, false, true, kLongest, false},
      {"a little off: a short press", kOnTheGround, 359.5, false, true, kShort, false},
      {"in the air the keys are left alone", kInTheAir, 20.0, false, false, kNone, false},
      {"braking: the other side's brake let up", kOnTheGround, 20.0, true, false, kLongest, true},
  };
  // The longest press is steering gain 1 under the high gains from SetUp. The cases change only
  // heading and speed, so reading it once holds for every case.
  const double longest = command_.ZAV_GetGainValue(ZAV_CONTROLLER_STEERING, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    command_.ZAV_SetHeadingIsCommanded(true);
    command_.ZAV_SetHeadingCommanded(0.0);
    command_.ZAV_SetSpeedIsCommanded(c.stopping);
    command_.ZAV_SetSpeedCommanded(0.0);
    const auto control = Engage(c.altitude);
    const std::optional<Steering> steering =
        Steps(*control, 2, {.altitude = c.altitude, .heading = c.heading, .speed = 30.0}).ZAV_Steering;
    if (c.wantPress == kNone) {
      EXPECT_FALSE(steering);
      continue;
    }
    ASSERT_TRUE(steering);
    EXPECT_EQ(steering->ZAV_Right, c.wantRight);
    EXPECT_EQ(steering->ZAV_AgainstBrakes, c.wantAgainstBrakes);
    if (c.wantPress == kLongest) {
      EXPECT_EQ(steering->ZAV_Milliseconds, longest);
    } else {
      EXPECT_GT(steering->ZAV_Milliseconds, 0u);
      EXPECT_LT(steering->ZAV_Milliseconds, longest);
    }
  }
}

TEST_F(ZAV_FlightControlTest, SequencesOrdersKeepTheOrderTheyWereAskedIn) {
  const auto control = Engage(kInTheAir);
  // Gives the control a HUD reading, heading north toward the far waypoint, before the plan
  // starts.
  Steps(*control, 1, {.heading = 0.0});
  auto plan = std::make_unique<ZAV_WaypointsInfo>();
  // Two gear records with a speed-change record between them show that the orders come out in plan
  // order, not grouped by kind.
  for (const std::uint32_t flags : {ZAV_WPF_GEAR, ZAV_WPF_SPEEDCHANGE | ZAV_WPF_SPEED, ZAV_WPF_GEAR}) {
    ZAV_Waypoint* record = plan->ZAV_Waypoints.ZAV_Add();
    record->ZAV_Flags = flags;
    record->ZAV_Speed = 140.0;
  }
  ZAV_Waypoint* far = plan->ZAV_Waypoints.ZAV_Add();
  far->ZAV_Flags = ZAV_WPF_WAYPOINT | ZAV_WPF_POSITION;
  far->ZAV_Latitude = kLatitude + 1.0;
  far->ZAV_Longitude = kLongitude;
  far->ZAV_Altitude = 5000.0;
  control->ZAV_TakeFlightPlan(std::move(plan));

  const ZAV_FlightOrders orders = control->ZAV_StartFlightPlan(0);
  EXPECT_EQ(orders.ZAV_RenderWindow, render_) << "the gear key goes where the latest fix says";
  // Seven orders: a current-waypoint report for each of the four records, a gear order after each
  // gear record, and the ETA last. The speed-change record adds no order of its own.
  ASSERT_EQ(orders.ZAV_SequenceOrders.size(), 7u);
  const std::vector<SequenceOrder> first(orders.ZAV_SequenceOrders.begin(), orders.ZAV_SequenceOrders.end() - 1);
  EXPECT_EQ(first, (std::vector<SequenceOrder>{{SequenceOrder::ZAV_REPORT, ZAV_MSG_CURRENT_WAYPOINT, 0},
                                               {SequenceOrder::ZAV_GEAR, 0, 0},
                                               {SequenceOrder::ZAV_REPORT, ZAV_MSG_CURRENT_WAYPOINT, 1},
                                               {SequenceOrder::ZAV_REPORT, ZAV_MSG_CURRENT_WAYPOINT, 2},
                                               {SequenceOrder::ZAV_GEAR, 0, 0},
                                               {SequenceOrder::ZAV_REPORT, ZAV_MSG_CURRENT_WAYPOINT, 3}}));
  // The ETA is checked apart from the rest because its value depends on distance and speed rather
  // than on fixed indices.
  const SequenceOrder& eta = orders.ZAV_SequenceOrders.back();
  EXPECT_EQ(eta.ZAV_Message, ZAV_MSG_FLIGHTPLAN_ETA);
  EXPECT_GT(eta.ZAV_Value, 0) << "a whole degree north at 120 knots";
  EXPECT_FALSE(orders.ZAV_Click) << "a plan's start moves no control";

  // The next HUD step carries only its own ETA order. The start's reports and gear orders are not
  // repeated.
  const ZAV_FlightOrders next = Steps(*control, 1, {.heading = 0.0});
  ASSERT_EQ(next.ZAV_SequenceOrders.size(), 1u) << "each step's orders are its own";
  EXPECT_EQ(next.ZAV_SequenceOrders.front().ZAV_Message, ZAV_MSG_FLIGHTPLAN_ETA);
}

}  // namespace

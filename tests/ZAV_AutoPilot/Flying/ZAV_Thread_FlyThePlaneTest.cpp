// The flying thread's control step fed HUD and automation records by hand,
// on the simulated clock.

#include "ZAV_AutoPilot/Flying/ZAV_Thread_FlyThePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "FlyThePlaneFixture.h"

namespace {

using namespace flying_test;

class ZAV_Thread_FlyThePlaneTest : public FlyThePlaneFixture {};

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

/*
 * Checks that ZAV_Thread goes through its states in order and back to idle, and that a step out of
 * order, or a return from stopped in any other state, ends the program with a failed check naming
 * ZAV_Thread.cpp. On a simulated clock, it then checks that a thread ends on its quit message and
 * how ZAV_SendKey delivers a character to a window or a key down and up to the foreground window.
 * Times come from the simulated clock, so the pauses show as exact milliseconds.
 */
#include "ZAV_AutoPilot/Threads/ZAV_Thread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Thread.h"
#include "ZAV_Platform/Core/Window.h"
#include "tests/Support/DispatchWaiting.h"
#include "tests/Support/FailedCheckMessage.h"

namespace {

using namespace platform;

// The source file that the failed-check messages are expected to name.
constexpr const char* kThreadFile = "ZAV_AutoPilot/Threads/ZAV_Thread.cpp";

TEST(ZAV_Thread, GoesRoundTheStatesAndBackToIdle) {
  ZAV_Thread thread;
  EXPECT_EQ(thread.ZAV_GetState(), ZAV_THREADSTATE_IDLE);
  for (long state :
       {ZAV_THREADSTATE_STARTING, ZAV_THREADSTATE_RUNNING, ZAV_THREADSTATE_STOPPING, ZAV_THREADSTATE_STOPPED}) {
    thread.ZAV_AdvanceState(state);
    EXPECT_EQ(thread.ZAV_GetState(), state);
  }
  thread.ZAV_ReturnFromStopped();
  EXPECT_EQ(thread.ZAV_GetState(), ZAV_THREADSTATE_IDLE);
  // One round trip leaves the counter at 16 and a second at 32, so the counter grows by 16 each
  // time while the state returns to idle.
  EXPECT_EQ(thread.ZAV_GetCounter(), 16);
  // A second round trip works the same from the grown counter.
  for (long state = 1; state <= 4; ++state) {
    thread.ZAV_AdvanceState(state);
  }
  thread.ZAV_ReturnFromStopped();
  EXPECT_EQ(thread.ZAV_GetCounter(), 32);
}

TEST(ZAV_Thread, HasItsRunTimeClassName) {
  ZAV_Thread thread;
  EXPECT_STREQ(thread.GetRuntimeClass()->m_lpszClassName, "ZAV_Thread");
}

TEST(ZAV_ThreadDeathTest, AStateOutOfOrderEndsTheProgram) {
  struct Case {
    const char* name;
    long advancesFirst;  // steps taken before the bad one
    long badNewState;
  };
  // Each case takes some legal steps and then asks for a state that is not one past the current
  // one: either a skip (2 to 4, 0 to 2) or a repeat (0 to 0, 1 to 1).
  const Case cases[] = {
      {"2 to 4", 2, 4},
      {"0 to 0", 0, 0},
      {"1 to 1", 1, 1},
      {"0 to 2", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DEATH(
        {
          ZAV_Thread thread;
          for (long state = 1; state <= c.advancesFirst; ++state) {
            thread.ZAV_AdvanceState(state);
          }
          thread.ZAV_AdvanceState(c.badNewState);
        },
        test_support::FailedCheck("((ZAV_GetState() + 1) & ZAV_THREADSTATE_MASK) == NewState", kThreadFile));
  }
}

TEST(ZAV_ThreadDeathTest, ReturningFromStoppedOutsideStoppedEndsTheProgram) {
  // Zero advances leaves the thread idle and three leave it stopping; neither state is stopped.
  for (long advances : {0L, 3L}) {
    EXPECT_DEATH(
        {
          ZAV_Thread thread;
          for (long state = 1; state <= advances; ++state) {
            thread.ZAV_AdvanceState(state);
          }
          thread.ZAV_ReturnFromStopped();
        },
        test_support::FailedCheck("State == ZAV_THREADSTATE_STOPPED", kThreadFile));
  }
}

class ZAV_ThreadConcurrency : public ::testing::Test {
 protected:
  SimulatedClock clock;
  ScopedClock scope{clock};
};

TEST_F(ZAV_ThreadConcurrency, EndsOnTheQuitMessage) {
  ZAV_Thread thread;
  ASSERT_TRUE(thread.CreateThread(CREATE_SUSPENDED));
  thread.ResumeThread();
  // A one-second wait times out, so the running thread does not end by itself.
  EXPECT_EQ(WaitForThreads({&thread}, 1000), WAIT_TIMEOUT);
  ASSERT_TRUE(thread.PostThreadMessage(ZAV_MSG_QUIT_THREAD, 0, 0));
  EXPECT_EQ(WaitForThreads({&thread}, 1000), WAIT_OBJECT_0);
  EXPECT_EQ(thread.GetExitCode(), 0);
}

struct Received {
  UINT message;
  WPARAM wParam;
  // Kept as 32 bits so the key flags compare as they are written in the tests.
  std::uint32_t lParam;
  // Whole milliseconds since the window object was built, rounded.
  long millisecond;
  friend bool operator==(const Received&, const Received&) = default;
};

class KeyTarget : public CWnd {
 public:
  std::vector<Received> received;
  // Taken when the window object is built, on the installed clock.
  double start = Now();

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    received.push_back({message, wParam, static_cast<std::uint32_t>(lParam), std::lround((Now() - start) * 1000.0)});
    return 0;
  }
};

using test_support::DispatchWaiting;

TEST_F(ZAV_ThreadConcurrency, SendsAKeyAsACharacterToAWindowWithPausesEitherSide) {
  KeyTarget target;
  ASSERT_TRUE(target.Create());
  EXPECT_TRUE(ZAV_Thread::ZAV_SendKey('G', &target));
  // ZAV_SendKey itself takes exactly 20 ms of the clock.
  EXPECT_NEAR(Now() - target.start, 0.020, 1e-9);
  DispatchWaiting();
  // The character is stamped at 20 ms because DispatchWaiting hands it over after ZAV_SendKey
  // returns.
  EXPECT_EQ(target.received, (std::vector<Received>{{WM_CHAR, 'G', 0, 20}}));
}

TEST_F(ZAV_ThreadConcurrency, SendsAKeyDownAndUpToTheForegroundWindowWithoutAWindow) {
  KeyTarget target;
  ASSERT_TRUE(target.Create());
  ASSERT_TRUE(SetForegroundWindow(target.m_hWnd));
  EXPECT_TRUE(ZAV_Thread::ZAV_SendKey(VK_NEXT));
  // 0x07 has no scan code, so nothing is sent and the call fails.
  EXPECT_FALSE(ZAV_Thread::ZAV_SendKey(0x07));  // no scan code
  DispatchWaiting();
  // The down and the up differ in lParam only in the two top bits, and both arrive with no time
  // passing.
  EXPECT_EQ(target.received,
            (std::vector<Received>{{WM_KEYDOWN, VK_NEXT, 0x00510001u, 0}, {WM_KEYUP, VK_NEXT, 0xC0510001u, 0}}));
  target.DestroyWindow();
  // With the window destroyed nothing is in the foreground, so the call fails.
  EXPECT_FALSE(ZAV_Thread::ZAV_SendKey(VK_NEXT));  // nobody in the foreground
}

}  // namespace

#include "ZAVLIB/ZAV_Timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ZAVLIB/ZAV_OneShotTimer.h"
#include "ZAVLIB/ZAV_TimeStamp.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Thread.h"
#include "ZAV_Platform/Core/Window.h"
#include "tests/Support/DispatchWaiting.h"
#include "tests/Support/FailedCheckMessage.h"

namespace {

using namespace platform;

constexpr UINT kQuit = WM_APP + 21;

// A thread that logs "<ms> <message>:<wParam>" for each thread message and
// can run a function on itself.
class LoggingThread : public CWinThread {
 public:
  std::vector<std::string> log;
  double start = Now();
  std::function<void(UINT)> onMessage;

  bool PreTranslateMessage(MSG& msg) override {
    if (msg.hwnd != 0 || msg.message == WM_TIMER) {
      return false;
    }
    if (msg.message == kQuit) {
      PostQuitMessage(0);
      return true;
    }
    log.push_back(std::to_string(std::lround((Now() - start) * 1000.0)) + " " + std::to_string(msg.message - WM_APP) +
                  ":" + std::to_string(msg.wParam));
    if (onMessage) {
      onMessage(msg.message);
    }
    return true;
  }
};

class ZAV_TimerConcurrency : public ::testing::Test {
 protected:
  SimulatedClock clock;
  ScopedClock scope{clock};
};

TEST_F(ZAV_TimerConcurrency, TicksTowardAThreadFromTheThreadThatStartedIt) {
  LoggingThread thread;
  ZAV_Timer timer;
  thread.onMessage = [&](UINT message) {
    if (message == WM_APP + 1) {
      timer.ZAV_Start(&thread, 500, WM_APP + 16, 7, 0);
      EXPECT_TRUE(timer.ZAV_IsRunning());
      EXPECT_EQ(GetWindowThreadId(timer.m_hWnd), thread.m_nThreadID);
      EXPECT_EQ(GetWindowStyle(timer.m_hWnd), WS_CHILD);
      EXPECT_EQ(GetParent(timer.m_hWnd), kDesktopWindowHandle);
      EXPECT_EQ(GetWindowText(timer.m_hWnd), "");
    } else if (message == WM_APP + 2) {
      timer.ZAV_Stop();
      EXPECT_FALSE(timer.ZAV_IsRunning());
    }
  };
  ASSERT_TRUE(thread.CreateThread());
  thread.PostThreadMessage(WM_APP + 1, 0, 0);
  Sleep(1600);
  thread.PostThreadMessage(WM_APP + 2, 0, 0);
  Sleep(2000);
  thread.PostThreadMessage(kQuit, 0, 0);
  WaitForThreads({&thread}, INFINITE);
  EXPECT_EQ(thread.log, (std::vector<std::string>{"0 1:0", "500 16:7", "1000 16:7", "1500 16:7", "1600 2:0"}));
}

TEST_F(ZAV_TimerConcurrency, StartingAgainReplacesTargetAndPeriod) {
  LoggingThread first;
  LoggingThread second;
  ASSERT_TRUE(first.CreateThread());
  ASSERT_TRUE(second.CreateThread());
  {
    ZAV_Timer timer;
    timer.ZAV_Start(&first, 300, WM_APP + 16, 1, 0);
    MSG msg;
    auto pumpTicks = [&](int ticks) {
      for (int i = 0; i < ticks; ++i) {
        ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
        DispatchMessage(&msg);
      }
    };
    pumpTicks(2);
    timer.ZAV_Start(&second, 200, WM_APP + 17, 2, 0);
    pumpTicks(3);
  }  // the destructor stops it
  Sleep(1000);
  for (LoggingThread* thread : {&first, &second}) {
    thread->PostThreadMessage(kQuit, 0, 0);
  }
  WaitForThreads({&first, &second}, INFINITE);
  EXPECT_EQ(first.log, (std::vector<std::string>{"300 16:1", "600 16:1"}));
  EXPECT_EQ(second.log, (std::vector<std::string>{"800 17:2", "1000 17:2", "1200 17:2"}));
}

TEST_F(ZAV_TimerConcurrency, StopsWhenItsWindowIsDestroyed) {
  LoggingThread thread;
  ASSERT_TRUE(thread.CreateThread());
  ZAV_Timer timer;
  timer.ZAV_Start(&thread, 100, WM_APP + 16, 0, 0);
  ASSERT_TRUE(timer.ZAV_IsRunning());
  timer.DestroyWindow();
  EXPECT_FALSE(timer.ZAV_IsRunning());
  Sleep(500);
  thread.PostThreadMessage(kQuit, 0, 0);
  WaitForThreads({&thread}, INFINITE);
  EXPECT_TRUE(thread.log.empty());
}

TEST_F(ZAV_TimerConcurrency, TicksTowardAWindow) {
  struct Target : CWnd {
    std::vector<long> ticks;
    double start = Now();
    LRESULT WindowProc(UINT message, WPARAM, LPARAM) override {
      if (message == WM_APP + 2) {
        ticks.push_back(std::lround((Now() - start) * 1000.0));
      }
      return 0;
    }
  } target;
  ASSERT_TRUE(target.Create());
  ZAV_Timer timer;
  timer.ZAV_Start(&target, 110, WM_APP + 2, 0, 0);
  MSG msg;
  while (target.ticks.size() < 3) {
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    DispatchMessage(&msg);
  }
  EXPECT_EQ(target.ticks, (std::vector<long>{110, 220, 330}));
}

TEST_F(ZAV_TimerConcurrency, OneShotsPostOnceAfterTheirDelay) {
  LoggingThread thread;
  ASSERT_TRUE(thread.CreateThread());
  struct Target : CWnd {
    std::vector<long> at;
    double start = Now();
    LRESULT WindowProc(UINT, WPARAM, LPARAM) override {
      at.push_back(std::lround((Now() - start) * 1000.0));
      return 0;
    }
  } target;
  ASSERT_TRUE(target.Create());
  const DWORD toThread = ZAV_OneShotTimer::ZAV_Start(250, 0, thread.m_nThreadID, WM_APP + 5, 9, 0);
  const DWORD toBoth = ZAV_OneShotTimer::ZAV_Start(400, target.m_hWnd, thread.m_nThreadID, WM_APP + 6, 3, 0);
  EXPECT_EQ(WaitForThreads({toThread, toBoth}, INFINITE), WAIT_OBJECT_0);
  test_support::DispatchWaiting();
  thread.PostThreadMessage(kQuit, 0, 0);
  WaitForThreads({&thread}, INFINITE);
  EXPECT_EQ(thread.log, (std::vector<std::string>{"250 5:9", "400 6:3"}));
  EXPECT_EQ(target.at, (std::vector<long>{400}));
}

TEST_F(ZAV_TimerConcurrency, TimeStampsTwoSecondsApartDifferByTwo) {
  ZAV_TimeStamp first;
  ZAV_TimeStamp second;
  EXPECT_TRUE(first.ZAV_IsNotSet());
  first.ZAV_SetToNow();
  EXPECT_FALSE(first.ZAV_IsNotSet());
  Sleep(2000);
  second.ZAV_SetToNow();
  EXPECT_NEAR(second.ZAV_Difference(first), 2.0, 1e-9);
  EXPECT_NEAR(first.ZAV_Difference(second), -2.0, 1e-9);
  ZAV_TimeStamp copy;
  copy.ZAV_CopyFrom(second);
  EXPECT_EQ(copy.ZAV_GetSeconds(), second.ZAV_GetSeconds());
}

TEST(ZAV_TimerDeathTest, APostToAVanishedWindowEndsTheProgram) {
  EXPECT_DEATH(
      {
        SimulatedClock clock;
        ScopedClock scope(clock);
        CWnd gone;
        gone.Create();
        ZAV_Timer timer;
        timer.ZAV_Start(&gone, 100, WM_APP + 2, 0, 0);
        gone.DestroyWindow();
        MSG msg;
        GetMessage(&msg, 0, 0, 0);
        DispatchMessage(&msg);
      },
      test_support::FailedCheck("pZAV_Timer->ZAV_pCWnd_PostMessagesHere->PostMessage(pZAV_Timer->ZAV_MsgId, "
                                "pZAV_Timer->ZAV_wparam, pZAV_Timer->ZAV_lparam) != 0",
                                "ZAVLIB/ZAV_Timer.cpp"));
}

}  // namespace

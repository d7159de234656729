/*
 * Checks window timers: ticks arrive at whole multiples of the period on the thread that made the
 * window, a second SetTimer with the same id replaces the period, a late timer delivers one
 * WM_TIMER rather than one per missed period, a posted message comes before a due tick, and a
 * timer needs a window that exists or none. Each test gets a fixture holding a SimulatedClock and
 * a ScopedClock built on it. Ticks are recorded through the file-level currentLog, which LogTick
 * dereferences, so a test passing LogTick points it at its own TickLog first.
 */
#include "ZAV_Platform/Core/Timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CoreTestThread.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Thread.h"
#include "ZAV_Platform/Core/Window.h"

namespace {

using namespace platform;
using platform_test::CoreTestThread;
using platform_test::kQuit;

class TimerConcurrency : public ::testing::Test {
 protected:
  SimulatedClock clock;
  // Declared after clock, so it is built after it and destroyed before it, since members are
  // destroyed in reverse order.
  ScopedClock scope{clock};
};

// Clock times (ms after the start) of the ticks a window's procedure got.
struct TickLog {
  std::vector<long> times;
  std::vector<DWORD> threads;
  // Taken when the log is built, so every recorded time is relative to the test's own start.
  double start = Now();
  void Tick() {
    // Seconds become whole milliseconds: a tick 0.5 s after start records 500, and rounding keeps
    // a value just under 0.5 s from becoming 499.
    times.push_back(std::lround((Now() - start) * 1000.0));
    threads.push_back(GetCurrentThreadId());
  }
};

// LogTick has the timer-callback signature and cannot carry a pointer, so it reaches the current
// test's log through this.
TickLog* currentLog = nullptr;
void LogTick(HWND, UINT, UINT_PTR, DWORD) { currentLog->Tick(); }

TEST_F(TimerConcurrency, TicksComeAtThePeriodOnTheWindowsThread) {
  TickLog log;
  currentLog = &log;
  CoreTestThread owner;
  HWND window = 0;
  owner.OnStart([&] {
    window = CreateWindow(nullptr);
    // Made inside OnStart, so the window and its timer belong to the owner thread, whose id the
    // ticks are checked against.
    SetTimer(window, 1, 500, &LogTick);
  });
  ASSERT_TRUE(owner.CreateThread());
  Sleep(2100);
  // 2100 ms at a 500 ms period reaches the ticks at 500, 1000, 1500 and 2000; the one at 2500 is
  // not reached.
  EXPECT_EQ(log.times, (std::vector<long>{500, 1000, 1500, 2000}));
  for (DWORD thread : log.threads) {
    EXPECT_EQ(thread, owner.m_nThreadID);
  }
  EXPECT_TRUE(KillTimer(window, 1));
  // The timer is already gone, so a second kill reports failure.
  EXPECT_FALSE(KillTimer(window, 1));
  Sleep(2000);
  // Two more seconds pass with no tick after the kill.
  EXPECT_EQ(log.times.size(), 4u);
  owner.PostThreadMessage(kQuit, 0, 0);
  WaitForThreads({&owner}, INFINITE);
}

TEST_F(TimerConcurrency, SettingTheSameTimerAgainReplacesItsPeriod) {
  TickLog log;
  currentLog = &log;
  const HWND window = CreateWindow(nullptr);
  EXPECT_EQ(SetTimer(window, 9, 1000, &LogTick), 9u);
  // Setting id 9 again returns the same id, and the expected times show no tick from the old 1000
  // ms period.
  EXPECT_EQ(SetTimer(window, 9, 300, &LogTick), 9u);
  MSG msg;
  // After the tick at 900 less than a second has passed, so GetMessage waits for and dispatches
  // the tick at 1200 before the loop ends.
  while (Now() - log.start < 1.0) {
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    DispatchMessage(&msg);
  }
  EXPECT_EQ(log.times, (std::vector<long>{300, 600, 900, 1200}));
  DestroyWindow(window);
}

TEST_F(TimerConcurrency, ALateTimerSkipsTheTicksItMissed) {
  const HWND window = CreateWindow([](HWND, UINT, WPARAM, LPARAM) { return LRESULT{0}; });
  SetTimer(window, 1, 100, nullptr);
  Sleep(1050);  // busy elsewhere for ten periods
  MSG msg;
  int ticks = 0;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.wParam, 1u);
    ++ticks;
  }
  // After 1050 ms ten periods have passed, yet only one WM_TIMER is queued.
  EXPECT_EQ(ticks, 1);
  // The next tick is due a full period after now, at 1150 ms, not at 1100 on the old schedule.
  EXPECT_NEAR(GetNextTimerTime() - Now(), 0.1, 1e-9);
  DestroyWindow(window);
  // With the window gone no timer is pending, and the next timer time reads as zero.
  EXPECT_NEAR(GetNextTimerTime(), 0.0, 1e-9);
}

TEST_F(TimerConcurrency, PostedMessagesGoBeforeADueTick) {
  const HWND window = CreateWindow(nullptr);
  SetTimer(window, 1, 100, nullptr);
  // By 200 ms a tick is due, yet the message posted afterwards is retrieved first.
  Sleep(200);
  PostMessage(window, WM_APP + 1, 0, 0);
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, WM_APP + 1);
  ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, WM_TIMER);
  DestroyWindow(window);
}

TEST_F(TimerConcurrency, TimersNeedAWindowThatExists) {
  // A handle naming no window is refused with zero.
  EXPECT_EQ(SetTimer(0x7777770u, 1, 100, nullptr), 0u);
  // With no window and id 0, each call returns its own nonzero id.
  const UINT_PTR first = SetTimer(0, 0, 100, nullptr);
  const UINT_PTR second = SetTimer(0, 0, 100, nullptr);
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  EXPECT_TRUE(KillTimer(0, first));
  EXPECT_TRUE(KillTimer(0, second));
}

}  // namespace

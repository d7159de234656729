/*
 * Tests the clocks. A SimulatedClock installed with ScopedClock starts at 1000 s, moves only when
 * threads sleep or wait, and runs threads in a fixed order, so runs repeat exactly. RealClock
 * follows real time at a given rate. The death tests show that a simulated run aborts when every
 * thread waits with nothing due, or when the clock is removed while threads still run.
 */
#include "ZAV_Platform/Core/SimulatedClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "CoreTestThread.h"
#include "ZAV_Platform/Core/CEvent.h"
#include "ZAV_Platform/Core/RealClock.h"
#include "ZAV_Platform/Core/Thread.h"
#include "ZAV_Platform/Core/Window.h"

namespace {

using namespace platform;

TEST(SimulatedClockConcurrency, StartsAtAThousandSecondsAndJumpsOverSleeps) {
  SimulatedClock clock;
  ScopedClock scope(clock);
  EXPECT_EQ(Now(), 1000.0);
  EXPECT_EQ(GetTickCount(), 1000000u);
  // 3'600'000 ms is 3600 s, so the time goes from 1000 to 4600.
  Sleep(3'600'000);
  EXPECT_EQ(Now(), 4600.0);
  Sleep(0);
  EXPECT_EQ(Now(), 4600.0);
}

// A run's local times are the clock's own, the same in every run.
TEST(SimulatedClockConcurrency, TheTimeOfDayIsTheClocksTimeWrappedAtMidnight) {
  SimulatedClock clock;
  ScopedClock scope(clock);
  EXPECT_EQ(TimeOfDay(), 1000.0);
  Sleep(85'400'000);
  // 1000 + 85400 = 86400 s, exactly one day, so the time of day wraps to 0.
  EXPECT_EQ(TimeOfDay(), 0.0);
  Sleep(32'707'000);
  // 32707 s after midnight is 9 h 5 min 7 s.
  EXPECT_EQ(TimeOfDay(), 9 * 3600.0 + 5 * 60.0 + 7.0);
}

// Three sleepers with equal and different wake times, and a yielder: who runs
// when is fixed by creation order and the clock alone.
std::string Interleaving() {
  SimulatedClock clock;
  ScopedClock scope(clock);
  std::string log;
  auto sleeper = [&](char name, DWORD milliseconds) {
    return [&log, name, milliseconds] {
      for (int i = 0; i < 3; ++i) {
        log += name;
        Sleep(milliseconds);
      }
    };
  };
  const DWORD a = StartThread(sleeper('a', 20));
  const DWORD b = StartThread(sleeper('b', 20));
  const DWORD c = StartThread(sleeper('c', 30));
  const DWORD d = StartThread([&] {
    for (int i = 0; i < 3; ++i) {
      log += 'd';
      Sleep(0);
    }
  });
  WaitForThreads({a, b, c, d}, INFINITE);
  log += '|' + std::to_string(std::lround((Now() - 1000.0) * 1000.0));
  return log;
}

TEST(SimulatedClockConcurrency, RunsThreadsInCreationOrderAndRepeatsExactly) {
  const std::string first = Interleaving();
  // a, b and c log at 0 ms, and d loops with Sleep(0), which takes no time. Then a and b log at
  // 20, c at 30, a and b at 40, and c at 60. c's last sleep ends the run at 90 ms.
  EXPECT_EQ(first, "abcdddabcabc|90");
  for (int run = 0; run < 5; ++run) {
    EXPECT_EQ(Interleaving(), first);
  }
}

// Handles and thread identifiers too come out the same in every run.
std::pair<HWND, DWORD> FirstHandles() {
  SimulatedClock clock;
  ScopedClock scope(clock);
  const HWND window = CreateWindow(nullptr);
  const DWORD thread = StartThread([] {});
  WaitForThreads({thread}, INFINITE);
  DestroyWindow(window);
  return {window, thread};
}

TEST(SimulatedClockConcurrency, NumbersWindowsAndThreadsTheSameInEveryRun) {
  const auto first = FirstHandles();
  // Fresh clocks hand out the same first window handle and thread id.
  EXPECT_EQ(FirstHandles(), first);
}

TEST(SimulatedClockConcurrency, PutsTheRealClockBackAfterwards) {
  {
    SimulatedClock clock;
    ScopedClock scope(clock);
    // A simulated clock reports rate 0; after its scope the real clock at rate 1 is current again.
    EXPECT_EQ(CurrentClock().Rate(), 0.0);
  }
  EXPECT_EQ(CurrentClock().Rate(), 1.0);
  EXPECT_GE(Now(), 1000.0);
}

TEST(RealClock, RunsForwardFromAThousandSeconds) {
  // Only the reported rate is checked against 2.0; the times are checked just for moving forward
  // from 1000 s.
  RealClock clock(2.0);
  const double first = clock.Now();
  const double second = clock.Now();
  EXPECT_GE(first, 1000.0);
  EXPECT_GE(second, first);
  EXPECT_EQ(clock.Rate(), 2.0);
  EXPECT_GE(clock.TimeOfDay(), 0.0);
  EXPECT_LT(clock.TimeOfDay(), Clock::kSecondsPerDay);
}

TEST(RealClockConcurrency, NoWakeIsLostWhetherTheWaiterWatchesOrSleeps) {
  // Answers at once find the asker still watching for them; answers after a
  // pause find it asleep, and after several such it stops watching first.
  constexpr UINT kPing = WM_APP + 1;
  constexpr UINT kPong = WM_APP + 2;
  const DWORD self = GetCurrentThreadId();
  platform_test::CoreTestThread echo;
  echo.On(kPing, [self](WPARAM pause, LPARAM n) {
    if (pause > 0) {
      Sleep(static_cast<std::uint32_t>(pause));
    }
    PostThreadMessage(self, kPong, 0, n);
  });
  ASSERT_TRUE(echo.CreateThread());
  const WPARAM pauses[] = {0, 0, 0, 2, 2, 2, 2, 2, 2, 0, 0, 0, 2, 0};
  LPARAM n = 0;
  for (int round = 0; round < 2; ++round) {
    for (const WPARAM pause : pauses) {
      // n tags each ping so the matching pong can be checked.
      ASSERT_TRUE(echo.PostThreadMessage(kPing, pause, ++n));
      MSG msg;
      ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
      ASSERT_EQ(msg.message, kPong);
      ASSERT_EQ(msg.lParam, n);
    }
  }
  for (int quick = 0; quick < 2000; ++quick) {
    ASSERT_TRUE(echo.PostThreadMessage(kPing, 0, ++n));
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    ASSERT_EQ(msg.lParam, n);
  }
  echo.PostThreadMessage(platform_test::kQuit, 0, 0);
  EXPECT_EQ(WaitForThreads({&echo}, INFINITE), WAIT_OBJECT_0);

  // A timed wait that nothing ends still ends, whether its deadline falls
  // within the watch or after it.
  CEvent never;
  for (const DWORD milliseconds : {0u, 1u, 30u}) {
    EXPECT_EQ(never.Wait(milliseconds), WAIT_TIMEOUT) << milliseconds;
  }
}

TEST(SimulatedClockDeathTest, EveryThreadWaitingWithNothingDueEndsTheRun) {
  // Waiting forever on an event nobody sets leaves no thread able to run, which aborts with this
  // message.
  EXPECT_DEATH(
      {
        SimulatedClock clock;
        ScopedClock scope(clock);
        CEvent never;
        never.Wait(INFINITE);
      },
      "every thread waits and nothing is due");
}

TEST(SimulatedClockDeathTest, TakingTheClockAwayFromRunningThreadsEndsTheRun) {
  // Resetting the scope while the started thread still sleeps aborts the run.
  EXPECT_DEATH(
      {
        SimulatedClock clock;
        auto scope = std::make_unique<ScopedClock>(clock);
        StartThread([] { Sleep(1000); });
        scope.reset();
      },
      "threads are still running");
}

}  // namespace

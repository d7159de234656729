/*
 * Tests CEvent under a SimulatedClock, where timed waits advance the clock by exactly their
 * length, so elapsed times can be checked to 1e-9 s. TwoWaiters runs two waiting threads against
 * one event to compare auto-reset with manual-reset, and SetEvent with PulseEvent.
 */
#include "ZAV_Platform/Core/CEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Thread.h"

namespace {

using namespace platform;

class CEventConcurrency : public ::testing::Test {
 protected:
  SimulatedClock clock;
  // Installs the simulated clock for the test's lifetime. It is declared after clock, so it is
  // built after the clock and destroyed before it, and start below reads the simulated time.
  ScopedClock scope{clock};
  double start = Now();
  double Elapsed() const { return Now() - start; }
};

TEST_F(CEventConcurrency, WaitsOnTheThreadAlone) {
  struct Case {
    const char* name;
    bool initiallySignalled;
    bool manualReset;
    DWORD firstWait;
    DWORD firstResult;
    DWORD secondResult;  // a second 0 ms wait
  };
  const Case cases[] = {
      {"auto-reset, signalled", true, false, 100, WAIT_OBJECT_0, WAIT_TIMEOUT},
      {"manual-reset, signalled", true, true, 100, WAIT_OBJECT_0, WAIT_OBJECT_0},
      {"not signalled", false, false, 100, WAIT_TIMEOUT, WAIT_TIMEOUT},
      {"not signalled, no wait", false, false, 0, WAIT_TIMEOUT, WAIT_TIMEOUT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CEvent event(c.initiallySignalled, c.manualReset);
    const double before = Now();
    EXPECT_EQ(event.Wait(c.firstWait), c.firstResult);
    // A timed-out wait advances the clock by exactly its timeout, e.g. 100 ms gives 0.1 s. A
    // signalled wait takes no time.
    EXPECT_NEAR(Now() - before, c.firstResult == WAIT_TIMEOUT ? c.firstWait / 1000.0 : 0.0, 1e-9);
    // The first wait consumed the auto-reset event, so this 0 ms check times out. The manual-reset
    // event stays signalled.
    EXPECT_EQ(WaitForSingleObject(event, 0), c.secondResult);
  }
}

TEST_F(CEventConcurrency, APulseWithNobodyWaitingIsLost) {
  CEvent event;
  EXPECT_TRUE(PulseEvent(event));
  // The pulse left the event unsignalled, so this wait times out after 10 ms.
  EXPECT_EQ(event.Wait(10), WAIT_TIMEOUT);
  EXPECT_TRUE(SetEvent(event));
  EXPECT_TRUE(ResetEvent(event));
  EXPECT_EQ(event.Wait(10), WAIT_TIMEOUT);
}

// Two threads wait 10 s; the main thread signals at 1 s and at 2 s.
std::vector<std::string> TwoWaiters(bool manualReset, bool pulse) {
  CEvent event(false, manualReset);
  std::vector<std::string> log;
  const double start = Now();
  auto waiter = [&](const char* name) {
    return [&, name] {
      const DWORD result = event.Wait(10000);
      // Rounds elapsed seconds to whole seconds, so a release at 1 s logs 1.
      log.push_back(std::string(name) + (result == WAIT_OBJECT_0 ? " released at " : " timed out at ") +
                    std::to_string(std::lround(Now() - start)));
    };
  };
  const DWORD first = StartThread(waiter("first"));
  const DWORD second = StartThread(waiter("second"));
  Sleep(1000);
  pulse ? event.PulseEvent() : event.SetEvent();
  Sleep(1000);
  pulse ? event.PulseEvent() : event.SetEvent();
  WaitForThreads({first, second}, INFINITE);
  return log;
}

TEST_F(CEventConcurrency, SignalsReleaseWaitersInTurn) {
  // Auto-reset: each SetEvent or PulseEvent releases one waiter, so the second waiter is released
  // by the second signal at 2 s.
  EXPECT_EQ(TwoWaiters(false, false), (std::vector<std::string>{"first released at 1", "second released at 2"}));
  EXPECT_EQ(TwoWaiters(false, true), (std::vector<std::string>{"first released at 1", "second released at 2"}));
  // Manual-reset: the first signal releases both waiters at 1 s, and the second finds nobody
  // waiting.
  EXPECT_EQ(TwoWaiters(true, false), (std::vector<std::string>{"first released at 1", "second released at 1"}));
  EXPECT_EQ(TwoWaiters(true, true), (std::vector<std::string>{"first released at 1", "second released at 1"}));
}

TEST_F(CEventConcurrency, APulseEndsATimedWaitEarly) {
  CEvent event;
  double releasedAfter = 0.0;
  const DWORD waiter = StartThread([&] {
    const double before = Now();
    EXPECT_EQ(event.Wait(10000), WAIT_OBJECT_0);
    releasedAfter = Now() - before;
  });
  Sleep(3500);
  event.PulseEvent();
  WaitForThreads({waiter}, INFINITE);
  // The pulse at 3.5 s releases the waiter long before its 10 s timeout.
  EXPECT_NEAR(releasedAfter, 3.5, 1e-9);
  EXPECT_NEAR(Elapsed(), 3.5, 1e-9);
}

}  // namespace

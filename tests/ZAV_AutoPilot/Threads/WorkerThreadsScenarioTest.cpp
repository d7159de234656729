#include "WorkerThreadsScenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "ZAV_Platform/Core/RealClock.h"
#include "ZAV_Platform/Core/SimulatedClock.h"

namespace {

using namespace worker_threads_scenario;

Result RunSimulated(DWORD milliseconds, bool keepLog) {
  platform::SimulatedClock clock;
  platform::ScopedClock scope(clock);
  return worker_threads_scenario::Run(milliseconds, keepLog);
}

TEST(WorkerThreadsConcurrency, AnHourOnTheSimulatedClockCountsExactly) {
  const Result result = RunSimulated(3'600'250, false);
  EXPECT_EQ(result.endWait, platform::WAIT_OBJECT_0);
  EXPECT_EQ(result.tickerState, ZAV_THREADSTATE_IDLE);
  EXPECT_EQ(result.cyclerState, ZAV_THREADSTATE_IDLE);
  const Counts& c = result.counts;
  EXPECT_EQ(c.ticks, 7200);    // every 500 ms
  EXPECT_EQ(c.presses, 1200);  // every 3 s
  EXPECT_EQ(c.characters, 1200);
  EXPECT_EQ(c.keyDowns, 1200);
  EXPECT_EQ(c.keyUps, 1200);
  EXPECT_EQ(c.echoes, 1200);
  // Woken by every 7th press (171 of them) and by the stop; two 10 s
  // timeouts fit in each 21 s between wake-ups.
  EXPECT_EQ(c.cyclesWoken, 172);
  EXPECT_EQ(c.cyclesTimedOut, 342);
  EXPECT_EQ(c.duplicateCycles, 0);
  EXPECT_EQ(c.recordsSent, 18001);  // every 200 ms, the last at 3600.2 s
  EXPECT_EQ(c.recordsAnswered, 18001);
  EXPECT_EQ(c.tornCopies, 0);
}

TEST(WorkerThreadsConcurrency, TwoRunsWriteTheSameEventLog) {
  const Result first = RunSimulated(600'000, true);
  const Result second = RunSimulated(600'000, true);
  ASSERT_GT(first.log.size(), 100000u);
  EXPECT_TRUE(first.log == second.log)
      << "the runs part at byte "
      << std::mismatch(first.log.begin(), first.log.end(), second.log.begin(), second.log.end()).first -
             first.log.begin();
  // The log's first events, in order of time and thread.
  EXPECT_EQ(first.log.substr(0, 27), "1000.000000 ticker started\n");
}

// Scaled 100 times, three wall seconds are 300 clock seconds.
TEST(WorkerThreadsConcurrency, TheRealClockGivesTheSameShape) {
  // Three wall seconds at ten times life: fast enough to be worth comparing,
  // slow enough that a loaded or sanitized machine keeps the cadence.
  const Result simulated = RunSimulated(30'000, false);
  Result real;
  {
    platform::RealClock clock(10.0);
    platform::ScopedClock scope(clock);
    // A loaded machine may take more than 50 wall milliseconds to end five threads.
    real = worker_threads_scenario::Run(30'000, false, 20'000);
  }
  EXPECT_EQ(real.endWait, platform::WAIT_OBJECT_0);
  EXPECT_EQ(real.tickerState, ZAV_THREADSTATE_IDLE);
  EXPECT_EQ(real.cyclerState, ZAV_THREADSTATE_IDLE);
  struct Pair {
    const char* name;
    int simulated;
    int real;
  };
  const Counts& s = simulated.counts;
  const Counts& r = real.counts;
  const Pair pairs[] = {
      {"ticks", s.ticks, r.ticks},
      {"presses", s.presses, r.presses},
      {"characters", s.characters, r.characters},
      {"key downs", s.keyDowns, r.keyDowns},
      {"echoes", s.echoes, r.echoes},
      {"cycles woken", s.cyclesWoken, r.cyclesWoken},
      {"cycles timed out", s.cyclesTimedOut, r.cyclesTimedOut},
      {"records answered", s.recordsAnswered, r.recordsAnswered},
  };
  for (const Pair& p : pairs) {
    EXPECT_NEAR(p.real, p.simulated, std::max(3.0, 0.15 * p.simulated)) << p.name;
  }
  EXPECT_EQ(r.keyDowns, r.keyUps);
  EXPECT_LE(r.tornCopies, r.recordsSent / 10);
}

}  // namespace

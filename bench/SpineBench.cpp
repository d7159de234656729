// The spine every worker thread hangs on: a posted message and its answer
// between two threads, and what the simulated clock costs per virtual event.

#include <benchmark/benchmark.h>

#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Thread.h"
#include "tests/ZAV_AutoPilot/Threads/WorkerThreadsScenario.h"

namespace {

using namespace platform;

constexpr UINT kPing = WM_APP + 1;
constexpr UINT kPong = WM_APP + 2;
constexpr UINT kQuit = WM_APP + 21;

// Answers each ping with a pong to the thread named in wParam.
class Echo : public CWinThread {
 protected:
  const ThreadMessageMap* GetMessageMap() const override {
    static const ThreadMessageEntry entries[] = {
        ON_THREAD_MESSAGE(kPing, &Echo::OnPing),
        ON_THREAD_MESSAGE(kQuit, &Echo::OnQuit),
    };
    static const ThreadMessageMap map{CWinThread::GetMessageMap(), entries};
    return &map;
  }

 private:
  void OnPing(WPARAM wParam, LPARAM lParam) {
    platform::PostThreadMessage(static_cast<DWORD>(wParam), kPong, 0, lParam);
  }
  void OnQuit(WPARAM, LPARAM) { PostQuitMessage(0); }
};

void PingPong(benchmark::State& state) {
  Echo echo;
  echo.CreateThread();
  const DWORD self = GetCurrentThreadId();
  MSG msg;
  for (auto _ : state) {
    echo.PostThreadMessage(kPing, self, 0);
    GetMessage(&msg, 0, 0, 0);
    benchmark::DoNotOptimize(msg);
  }
  echo.PostThreadMessage(kQuit, 0, 0);
  WaitForThreads({&echo}, INFINITE);
}

// One post and its answer between two threads on the real clock.
void BM_PostAndReceiveRoundTrip(benchmark::State& state) { PingPong(state); }
BENCHMARK(BM_PostAndReceiveRoundTrip)->UseRealTime();

// The same on the simulated clock: each round trip is two handoffs.
void BM_SimulatedClockHandoff(benchmark::State& state) {
  SimulatedClock clock;
  ScopedClock scope(clock);
  const std::uint64_t before = clock.Handoffs();
  PingPong(state);
  state.counters["handoffs_per_round_trip"] =
      static_cast<double>(clock.Handoffs() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SimulatedClockHandoff)->UseRealTime();

// A jump of virtual time with nobody else to run: the cheapest virtual event.
void BM_SimulatedClockTimeJump(benchmark::State& state) {
  SimulatedClock clock;
  ScopedClock scope(clock);
  for (auto _ : state) {
    Sleep(1);
  }
}
BENCHMARK(BM_SimulatedClockTimeJump)->UseRealTime();

// The five-thread scenario for one virtual hour: its wall time, and its cost
// per handoff.
void BM_SimulatedHourOfWorkerThreads(benchmark::State& state) {
  std::uint64_t handoffs = 0;
  std::uint64_t jumps = 0;
  for (auto _ : state) {
    SimulatedClock clock;
    ScopedClock scope(clock);
    benchmark::DoNotOptimize(worker_threads_scenario::Run(3'600'250, false));
    handoffs += clock.Handoffs();
    jumps += clock.TimeJumps();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["handoffs"] = static_cast<double>(handoffs) / runs;
  state.counters["time_jumps"] = static_cast<double>(jumps) / runs;
  state.counters["virtual_events_per_s"] =
      benchmark::Counter(static_cast<double>(handoffs + jumps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatedHourOfWorkerThreads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

// Whole flights as `ornavel hold` and `ornavel plan` fly them on the
// simulated clock: the simulator, the hub with its five threads and the HUD
// thread at the reference window size. The figure is virtual seconds flown
// per wall second (virtual_s_per_wall_s).

#include <benchmark/benchmark.h>

#include "ZAV_AutoPilot/FlightPlan/ZAV_FlightPlanFile.h"
#include "app/Flights/HoldFlight.h"
#include "app/Flights/MissionFlight.h"

namespace {

// Take-off from EGLL 27, one waypoint, and the landing back on it.
constexpr const char* kCircuit =
    "Depart EGLL 27, TakeOff, 110, 800, 1500\n"
    "North-east, Waypoint, 51.5480 N, 0.1075 W, 3500\n"
    "Final EGLL 27, Waypoint, 51.4773 N, 0.2210 W, 2900\n"
    "Land EGLL 27, Land, 51.477500 N, 0.461700 W, 83, 270\n";

void ReportFlown(benchmark::State& state, double virtualSeconds, double wallSeconds, double handoffs) {
  state.counters["virtual_s_per_wall_s"] =
      benchmark::Counter(wallSeconds > 0 ? virtualSeconds / wallSeconds : 0.0, benchmark::Counter::kAvgIterations);
  state.counters["virtual_s"] = benchmark::Counter(virtualSeconds, benchmark::Counter::kAvgIterations);
  state.counters["handoffs_per_virtual_s"] =
      benchmark::Counter(virtualSeconds > 0 ? handoffs / virtualSeconds : 0.0, benchmark::Counter::kAvgIterations);
}

// Two minutes holding altitude, heading and speed at 1278 x 933.
void BM_HoldFlight(benchmark::State& state) {
  double virtualSeconds = 0.0;
  double wallSeconds = 0.0;
  double handoffs = 0.0;
  for (auto _ : state) {
    ornavel::HoldOptions options;
    options.width = 1278;
    options.height = 933;
    options.air = simulator::InFlightStart{51.4775, -0.4617, 3000.0, 270.0, 120.0};
    options.altitude = 3000.0;
    options.heading = 270.0;
    options.speed = 120.0;
    options.minutes = 2.0;
    options.wholePictures = state.range(0) != 0;
    const ornavel::HoldResult result = ornavel::HoldFlight(options).Run();
    virtualSeconds += result.virtualSeconds;
    wallSeconds += result.wallSeconds;
    handoffs += static_cast<double>(result.handoffs);
  }
  ReportFlown(state, virtualSeconds, wallSeconds, handoffs);
}
BENCHMARK(BM_HoldFlight)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// A circuit flown from its plan to a stop on the runway.
void BM_LandingFlight(benchmark::State& state) {
  double virtualSeconds = 0.0;
  double wallSeconds = 0.0;
  double handoffs = 0.0;
  int landings = 0;
  for (auto _ : state) {
    ornavel::MissionOptions options;
    options.width = 1278;
    options.height = 933;
    options.mission = ornavel::Mission::Plan;
    options.plan = ZAV_FlightPlanFile::ZAV_FromText(kCircuit).ZAV_Records;
    options.maxMinutes = 30.0;
    options.wholePictures = state.range(0) != 0;
    const ornavel::MissionResult result = ornavel::MissionFlight(options).Run();
    virtualSeconds += result.virtualSeconds;
    wallSeconds += result.wallSeconds;
    handoffs += static_cast<double>(result.handoffs);
    landings += static_cast<int>(result.landings.size());
  }
  ReportFlown(state, virtualSeconds, wallSeconds, handoffs);
  state.counters["landings"] = benchmark::Counter(landings, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LandingFlight)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

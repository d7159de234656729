#include <benchmark/benchmark.h>

#include <memory>

#include "ZAV_Simulator/Model/AutomationCamera.h"
#include "ZAV_Simulator/Model/Simulation.h"

namespace {

using simulator::AircraftType;
using simulator::Simulation;

std::shared_ptr<const simulator::World> Earth() {
  static const std::shared_ptr<const simulator::World> world = std::make_shared<simulator::World>();
  return world;
}

// Physics steps per second (items per second), flying low over the hills,
// where every step looks at the terrain.
void BM_SimulatorStepsInFlight(benchmark::State& state) {
  const auto type = static_cast<AircraftType>(state.range(0));
  Simulation sim = Simulation::InFlight(type, Earth(), 47.0, 8.0, 12000.0, 90.0, 250.0, 0.0);
  double t = 0.0;
  for (auto _ : state) {
    t += 1.0;
    sim.AdvanceTo(t);
    benchmark::DoNotOptimize(sim.Snapshot());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(sim.Steps()));
}
BENCHMARK(BM_SimulatorStepsInFlight)->Arg(0)->Arg(1)->Arg(2);

// Rolling down a runway: the terrain under the wheels every step.
void BM_SimulatorStepsOnTheGround(benchmark::State& state) {
  const simulator::Runway& runway = *Earth()->terrain.FindRunway("EGLL 27");
  std::int64_t steps = 0;
  for (auto _ : state) {
    Simulation sim = Simulation::OnRunway(AircraftType::SR22, Earth(), runway, 0.0);
    sim.Post(simulator::ControlInput::KeyDown(0.0, simulator::ControlKey::ThrottleUp));
    sim.AdvanceTo(10.0);
    steps += static_cast<std::int64_t>(sim.Steps());
  }
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_SimulatorStepsOnTheGround);

// One reading of the automation interface: camera and a terrain probe.
void BM_SimulatorCameraAndProbe(benchmark::State& state) {
  simulator::TruthSnapshot aircraft;
  aircraft.latitude = 47.0;
  aircraft.longitude = 8.0;
  aircraft.altitudeFt = 12000.0;
  aircraft.headingDeg = 45.0;
  for (auto _ : state) {
    const simulator::AutomationCamera camera(Earth()->terrain, aircraft);
    benchmark::DoNotOptimize(camera.View());
    benchmark::DoNotOptimize(camera.PointOnTerrain(0.0, -1.0));
  }
}
BENCHMARK(BM_SimulatorCameraAndProbe);

}  // namespace

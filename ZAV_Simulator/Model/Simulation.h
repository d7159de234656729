#pragma once
// The simulator's clock-driven core: one aircraft in one world, advanced in
// fixed physics steps up to whatever time it is asked about, taking the
// pilot's inputs at the steps their times fall on. Nothing here reads a
// clock: the same inputs at the same times give the same flight, bit for bit.
// Not thread-safe; whoever shares it across threads holds a lock.

#include <cstdint>
#include <deque>
#include <memory>

#include "ZAV_Simulator/Model/ControlInput.h"
#include "ZAV_Simulator/Model/FlightModel.h"
#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "ZAV_Simulator/Model/World.h"

namespace simulator {

class Simulation {
 public:
  static constexpr double kStepSeconds = 0.01;
  // Throttle units per second while Page Up or Page Down is held: the whole
  // range in a quarter of a second, so that the autopilot's presses of a few
  // milliseconds (at most 50) move the power enough to hold a jet's speed.
  static constexpr double kThrottleRatePerSecond = 4000.0;

  // Standing on a runway (engine idle, brakes off), from a time on.
  static Simulation OnRunway(AircraftType type, std::shared_ptr<const World> world, const Runway& runway,
                             double startTime, double alongFt = 0.0);
  // Flying level and trimmed at an indicated airspeed.
  static Simulation InFlight(AircraftType type, std::shared_ptr<const World> world, double latitudeDeg,
                             double longitudeDeg, double altitudeFt, double headingDeg, double airspeedKt,
                             double startTime);

  // Inputs are taken in the order posted; one whose time has already passed
  // (or is no number) is taken at the next step. A stick input that is no
  // number is dropped.
  void Post(const ControlInput& input);
  // Steps until the next step would end after this time.
  void AdvanceTo(double seconds);

  double Time() const;  // where the model stands: the start of its next step
  std::uint64_t Steps() const { return steps_; }
  TruthSnapshot Snapshot() const;
  const ControlState& Controls() const { return controls_; }
  // The model's LevelFlightStickY at the current step.
  double LevelFlightStickY() const { return model_.LevelFlightStickY(); }

 private:
  Simulation(AircraftType type, std::shared_ptr<const World> world, double startTime);
  void Apply(const ControlInput& input);
  void StepOnce();

  FlightModel model_;
  ControlState controls_;
  std::deque<ControlInput> pending_;
  double startTime_ = 0.0;
  std::uint64_t steps_ = 0;
};

}  // namespace simulator

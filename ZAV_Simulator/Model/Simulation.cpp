/*
 * Runs the flight model in fixed 0.01 s steps, with a time-ordered queue of pilot inputs in front
 * of it. Post stamps and queues an input, and AdvanceTo runs whole steps up to a time. Each
 * StepOnce first applies every queued input due by the step's start, then moves the throttle for a
 * held key, then steps the model. Snapshot adds the clock and the controls to the model's own
 * snapshot.
 */
#include "ZAV_Simulator/Model/Simulation.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace simulator {

Simulation::Simulation(AircraftType type, std::shared_ptr<const World> world, double startTime)
    : model_(type, std::move(world)), startTime_(startTime) {}

Simulation Simulation::OnRunway(AircraftType type, std::shared_ptr<const World> world, const Runway& runway,
                                double startTime, double alongFt) {
  Simulation simulation(type, std::move(world), startTime);
  simulation.model_.PlaceOnRunway(runway, alongFt);
  return simulation;
}

Simulation Simulation::InFlight(AircraftType type, std::shared_ptr<const World> world, double latitudeDeg,
                                double longitudeDeg, double altitudeFt, double headingDeg, double airspeedKt,
                                double startTime) {
  Simulation simulation(type, std::move(world), startTime);
  simulation.controls_ = simulation.model_.PlaceInFlight(latitudeDeg, longitudeDeg, altitudeFt, headingDeg, airspeedKt);
  return simulation;
}

// Time is derived from the step count rather than summed step by step, so it does not drift: 150
// steps from 0 read as 1.5 s.
double Simulation::Time() const { return startTime_ + static_cast<double>(steps_) * kStepSeconds; }

void Simulation::Post(const ControlInput& input) {
  if (input.kind == ControlInput::Kind::Stick && !(std::isfinite(input.stickX) && std::isfinite(input.stickY))) {
    return;  // a stick position that is no number moves nothing
  }
  ControlInput taken = input;
  if (!std::isfinite(taken.time)) {
    taken.time = Time();
  }
  // Keep the queue in time order; a late input goes in at the model's time.
  const double earliest = pending_.empty() ? Time() : std::max(Time(), pending_.back().time);
  // An input posted for 2.0 s after one queued for 2.5 s is taken at 2.5 s. This keeps the deque
  // sorted, so StepOnce can stop at the first input that is not yet due.
  taken.time = std::max(taken.time, earliest);
  pending_.push_back(taken);
}

void Simulation::AdvanceTo(double seconds) {
  // A small allowance so that a time meant to land on a step boundary does.
  constexpr double kSlack = 1e-9;
  // Runs a step only if it ends by the asked time. From 0, AdvanceTo(0.025) runs two steps and
  // leaves Time() at 0.02.
  while (startTime_ + static_cast<double>(steps_ + 1) * kStepSeconds <= seconds + kSlack) {
    StepOnce();
  }
}

void Simulation::StepOnce() {
  const double now = Time();
  while (!pending_.empty() && pending_.front().time <= now + 1e-9) {
    Apply(pending_.front());
    pending_.pop_front();
  }
  const bool up = controls_.Held(ControlKey::ThrottleUp);
  const bool down = controls_.Held(ControlKey::ThrottleDown);
  // Holding both keys, or neither, leaves the throttle alone. One key moves it 40 units per step,
  // clamped to 0..1000.
  if (up != down) {
    const double change = kThrottleRatePerSecond * kStepSeconds;
    controls_.throttle = std::clamp(controls_.throttle + (up ? change : -change), 0.0, 1000.0);
  }
  model_.Step(controls_, kStepSeconds);
  ++steps_;
}

void Simulation::Apply(const ControlInput& input) {
  switch (input.kind) {
    case ControlInput::Kind::Stick:
      controls_.stickX = std::clamp(input.stickX, -1.0, 1.0);
      controls_.stickY = std::clamp(input.stickY, -1.0, 1.0);
      break;
    case ControlInput::Kind::KeyDown: {
      // The key's enum value indexes the held array directly.
      bool& held = controls_.held[static_cast<int>(input.key)];
      // A repeated key-down of a key already held changes nothing.
      if (!held && input.key == ControlKey::Gear) {
        model_.ToggleGear();
      }
      held = true;
      break;
    }
    case ControlInput::Kind::KeyUp:
      controls_.held[static_cast<int>(input.key)] = false;
      break;
  }
}

TruthSnapshot Simulation::Snapshot() const {
  TruthSnapshot snapshot = model_.Snapshot();
  snapshot.time = Time();
  snapshot.steps = steps_;
  snapshot.throttle = controls_.throttle;
  snapshot.stickX = controls_.stickX;
  snapshot.elevator = controls_.stickY;
  return snapshot;
}

}  // namespace simulator

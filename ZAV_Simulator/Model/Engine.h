#pragma once
// The engine: where it has spooled to, following the throttle, and the thrust
// that gives. Jets: a static thrust growing with Mach and falling with the
// air's density. Propellers: the engine's power, falling with density,
// through a constant-speed propeller, with the static thrust taking over at
// low speed.

#include "ZAV_Simulator/Model/AircraftParameters.h"
#include "ZAV_Simulator/Model/Airflow.h"

namespace simulator {

class Engine {
 public:
  // The throttle's travel: 0 idle .. this, full power.
  static constexpr double kFullThrottle = 1000.0;

  explicit Engine(const AircraftParameters& parameters) : parameters_(&parameters) {}

  // 0 idle .. 1 full power, at once.
  void SpoolTo(double spooled) { spooled_ = spooled; }
  // Follows a throttle setting (0 .. kFullThrottle) for a time.
  void Follow(double throttle, double dt);
  double Spooled() const { return spooled_; }

  // Pounds of thrust as spooled now, and at full power.
  double ThrustLb(const Airflow& flow) const;
  double FullThrustLb(const Airflow& flow) const;
  // The spool (0 .. 1) whose thrust balances a drag in pounds.
  double SpoolFor(double dragLb, const Airflow& flow) const;

 private:
  const AircraftParameters* parameters_;
  double spooled_ = 0.0;
};

}  // namespace simulator

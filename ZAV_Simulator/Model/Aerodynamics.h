#pragma once
// The air's forces on the aircraft and how its attitude answers the stick:
// lift and drag from the angle of attack (past the stall and into the drag
// rise included), the pitch that settles at the angle of attack the stick
// asks for through the short period response, and the roll rate the stick
// sets. Knows nothing of the ground.

#include "ZAV_Simulator/Model/AircraftParameters.h"
#include "ZAV_Simulator/Model/Airflow.h"

namespace simulator {

class Aerodynamics {
 public:
  // Pounds, in the plane of symmetry.
  struct Forces {
    double liftLb = 0.0;
    double dragLb = 0.0;
    double normalLb = 0.0;  // across the flight path: lift and the thrust's part
    double alongLb = 0.0;   // along it: the thrust's part less the drag
  };

  explicit Aerodynamics(const AircraftParameters& parameters) : parameters_(&parameters) {}

  Forces ForcesAt(double alphaDeg, const Airflow& flow, double gearPosition, double thrustLb) const;

  // Level flight: the angle of attack whose lift carries the weight, and the
  // drag there, the stall's and the drag rise's parts left out.
  double TrimAlphaDeg(const Airflow& flow) const;
  // The angle of attack whose lift is loadFactor times the weight.
  double AlphaForLoadDeg(const Airflow& flow, double loadFactor) const;
  double TrimDragLb(const Airflow& flow, double gearPosition) const;
  // The stick position (-1 .. 1) that asks for an angle of attack.
  double StickForAlpha(double alphaDeg) const;

  // The angle of attack the stick (-1 .. 1) asks for, within the limiter and,
  // where there is one, the g limiter.
  double AlphaAskedDeg(double stickY, const Airflow& flow) const;
  // One step of the short period response towards an asked angle of attack.
  void SettlePitch(double askedDeg, double dt, double& alphaDeg, double& alphaRateDegS) const;
  // One step of the roll: the stick (-1 .. 1) sets a roll rate, weaker at low
  // speed, which the bank follows.
  void Roll(double stickX, const Airflow& flow, double dt, double& bankDeg, double& rollRateDegS) const;

 private:
  // The drag coefficient of the wing's polar: zero lift, gear and induced drag.
  double PolarDrag(double lift, double gearPosition) const;

  const AircraftParameters* parameters_;
};

}  // namespace simulator

/*
 * Models the gear and the wheels on the ground: the gear's commanded and actual position, how far
 * the stick may raise the nose on the wheels, the rolling speed under friction and brakes,
 * steering by one brake, and whether a touch-down wrecks the aircraft. The gear state set by
 * PlaceGear, ToggleGear and MoveGear decides, through GearDown, between rolling and belly friction
 * and whether brakes and steering act.
 */
#include "ZAV_Simulator/Model/GroundContact.h"

#include <algorithm>
#include <cmath>

#include "ZAV_Simulator/Model/Earth.h"

namespace simulator {

namespace {

// One brake alone brakes with half the friction of both.
constexpr double kOneBrakeShare = 0.5;
// The tyres' sideways grip, in g: no turn on the ground is tighter than this holds.
constexpr double kTyreGripG = 0.3;

}  // namespace

void GroundContact::PlaceGear(bool down) {
  gearCommandedDown_ = down;
  // Placing sets the gear at once, with no travel time.
  gearPosition_ = down ? 1.0 : 0.0;
}

void GroundContact::ToggleGear(bool onWheels) {
  if (!parameters_->retractableGear) {
    return;
  }
  if (onWheels && gearCommandedDown_) {
    return;  // the wheels carry the aircraft: the gear stays locked down
  }
  gearCommandedDown_ = !gearCommandedDown_;
}

void GroundContact::MoveGear(double dt) {
  const AircraftParameters& p = *parameters_;
  if (!p.retractableGear) {
    return;
  }
  // The gear moves at a fixed rate: with gearTransitS 4, a 0.1 s step moves it 0.025, so a full
  // travel takes 40 steps.
  const double travel = dt / p.gearTransitS;
  gearPosition_ = gearCommandedDown_ ? std::min(1.0, gearPosition_ + travel) : std::max(0.0, gearPosition_ - travel);
}

double GroundContact::AlphaAskedOnWheelsDeg(double askedDeg, double indicatedKt) const {
  const AircraftParameters& p = *parameters_;
  // Authority grows with the square of speed: at half rotationAuthorityKt the nose gets a quarter
  // of the rise asked above the ground pitch.
  const double authority = std::min(1.0, std::pow(indicatedKt / p.rotationAuthorityKt, 2));
  return std::clamp(p.groundPitchDeg + authority * std::max(0.0, askedDeg - p.groundPitchDeg), p.groundPitchDeg,
                    p.tailStrikePitchDeg);
}

double GroundContact::NoseHeldDeg(double alphaDeg) const {
  return std::clamp(alphaDeg, parameters_->groundPitchDeg, parameters_->tailStrikePitchDeg);
}

// The wheels leave the ground once the lift exceeds the weight.
bool GroundContact::LiftsOff(double normalLb) const { return parameters_->weightLb - normalLb < 0.0; }

double GroundContact::RolledSpeedFtS(double speedFtS, double alongLb, double normalLb, Brakes brakes, double dt) const {
  const AircraftParameters& p = *parameters_;
  const double mass = p.weightLb / kGravityFtPerS2;
  // Friction acts only on the weight the wings do not carry.
  const double load = p.weightLb - normalLb;
  double friction = GearDown() ? p.rollingFriction : p.bellyFriction;
  if (GearDown() && (brakes.left || brakes.right)) {
    friction += brakes.left && brakes.right ? p.brakingFriction : kOneBrakeShare * p.brakingFriction;
  }
  const double resistance = friction * load;
  // At a standstill a push that friction can match leaves the aircraft still rather than rolling
  // it backwards.
  if (speedFtS <= 0.0 && alongLb <= resistance) {
    return 0.0;  // friction holds it
  }
  return std::max(0.0, speedFtS + (alongLb - resistance) / mass * dt);
}

double GroundContact::SteeringRateDegS(double speedFtS, Brakes brakes) const {
  const AircraftParameters& p = *parameters_;
  // Steering needs the gear down, exactly one brake held and some speed.
  if (!GearDown() || brakes.left == brakes.right || speedFtS <= 0.0) {
    return 0.0;
  }
  const double byRadius = Degrees(speedFtS / p.turnRadiusFt);
  const double byGrip = Degrees(kTyreGripG * kGravityFtPerS2 / speedFtS);
  // The slowest limit wins; the grip limit falls with speed, so at 100 ft/s it allows about 5.5
  // degrees per second.
  const double rate = std::min({p.steeringRateDegS, byRadius, byGrip});
  return brakes.left ? -rate : rate;
}

CrashCause GroundContact::WreckedBy(double sinkFpm, double bankDeg) const {
  // Checked in this order, so a gear-up touch-down reports WheelsUp even when also too steep or
  // banked.
  if (!GearDown()) {
    return CrashCause::WheelsUp;
  }
  if (sinkFpm > kCrashSinkFpm) {
    return CrashCause::SinkRate;
  }
  return std::abs(bankDeg) > kCrashBankDeg ? CrashCause::Bank : CrashCause::None;
}

}  // namespace simulator

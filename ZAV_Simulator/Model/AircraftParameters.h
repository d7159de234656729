#pragma once
// What makes one aircraft fly differently from another: mass and wing,
// lift and drag, engine, handling and undercarriage. Units: pounds, square
// feet, degrees, seconds, knots.

#include "ZAV_Simulator/Model/AircraftType.h"

namespace simulator {

struct AircraftParameters {
  AircraftType type = AircraftType::SR22;

  // Mass and wing.
  double weightLb = 0;
  double wingAreaFt2 = 0;
  double aspectRatio = 0;
  double oswaldEfficiency = 0;

  // Lift: linear up to the stall, then falling away.
  double liftAtZeroAlpha = 0;
  double liftPerDegree = 0;
  double stallAlphaDeg = 0;
  double liftLossPerDegreePastStall = 0;
  double stallDragPerDegree = 0;  // extra drag coefficient per degree past the stall
  // Drag.
  double zeroLiftDrag = 0;
  double gearDrag = 0;         // added with the gear fully down
  double dragRiseMach = 0;     // compressibility drag starts here
  double dragRisePerMach = 0;  // and grows by this much per 0.1 Mach, squared

  // Engine. Jets: static thrust growing with Mach. Propellers: power through a
  // propeller whose efficiency rises with speed, limited to a static thrust.
  bool jet = false;
  double staticThrustLb = 0;
  double thrustGainPerMach = 0;
  double powerHp = 0;
  double propellerEfficiency = 0;
  double propellerEfficiencySpeedKt = 0;  // speed at which 63% of it is reached
  double staticThrustFadeKt = 0;          // the static thrust is gone by this speed
  double idleThrustFraction = 0;
  double spoolUpTimeS = 0;  // engine response to the throttle
  double spoolDownTimeS = 0;

  // Pitch: the stick sets the angle of attack the aircraft settles at.
  double neutralAlphaDeg = 0;  // with the stick at neutral
  double alphaPerStick = 0;    // degrees per full deflection
  double minAlphaDeg = 0;
  double maxAlphaDeg = 0;     // a limiter (fly-by-wire) or the elevator's stop
  double maxLoadFactor = 0;   // g limiter; 0 = none
  double pitchFrequency = 0;  // short period, radians per second
  double pitchDamping = 0;

  // Roll: full stick gives the full roll rate from a speed upward.
  double maxRollRateDegS = 0;
  double fullRollRateFromKt = 0;
  double rollTimeConstantS = 0;

  // Undercarriage and ground handling.
  double gearHeightFt = 0;  // reference point above the ground on the wheels
  double groundPitchDeg = 0;
  double tailStrikePitchDeg = 0;
  double rotationAuthorityKt = 0;  // the elevator can lift the nose fully from this speed
  double rollingFriction = 0;
  double brakingFriction = 0;
  double bellyFriction = 0;
  double steeringRateDegS = 0;  // one brake held: the fastest turn
  double turnRadiusFt = 0;      // and its tightest radius
  bool retractableGear = false;
  double gearTransitS = 0;

  double InducedDragFactor() const;
  double MaxLift() const;
  // The lift coefficient at an angle of attack, past the stall included.
  double Lift(double alphaDeg) const;
  // The angle of attack that gives a lift coefficient on the linear part.
  double AlphaForLift(double lift) const;
};

const AircraftParameters& ParametersOf(AircraftType type);

}  // namespace simulator

/*
 * Holds the three aircraft's fixed parameter sets and the lift curve built from them. ParametersOf
 * builds each set once, as a function-local static, and hands out references that last to the
 * program's end. Lift and AlphaForLift share one curve. It is linear between a negative stall at
 * 0.8 of the positive stall angle and the positive stall, and the lift falls away past either end.
 */
#include "ZAV_Simulator/Model/AircraftParameters.h"

#include <algorithm>

#include "ZAV_Simulator/Model/Earth.h"

namespace simulator {

namespace {

// A cambered wing stalls sooner below zero lift than above: at this share of
// the positive stall angle.
constexpr double kNegativeStallShare = 0.8;
// Past the stall the lift falls away, to no less than this share of its best.
constexpr double kLeastStalledLiftShare = 0.6;

AircraftParameters MakeSR22() {
  AircraftParameters p;
  p.type = AircraftType::SR22;
  p.weightLb = 3400;
  p.wingAreaFt2 = 144.9;
  p.aspectRatio = 10.0;
  p.oswaldEfficiency = 0.80;
  p.liftAtZeroAlpha = 0.25;
  p.liftPerDegree = 0.085;
  p.stallAlphaDeg = 13.65;
  p.liftLossPerDegreePastStall = 0.04;
  p.stallDragPerDegree = 0.01;
  p.zeroLiftDrag = 0.0262;
  p.gearDrag = 0.0;  // fixed gear: its drag is part of the airframe's
  p.dragRiseMach = 0.6;
  p.dragRisePerMach = 0.004;
  // A propeller: powerHp and the propeller fields give the thrust, and thrustGainPerMach stays 0.
  p.jet = false;
  p.staticThrustLb = 1350;
  p.powerHp = 310;
  p.propellerEfficiency = 0.82;
  p.propellerEfficiencySpeedKt = 75;
  p.staticThrustFadeKt = 160;
  p.idleThrustFraction = 0.03;
  p.spoolUpTimeS = 0.4;
  p.spoolDownTimeS = 0.4;
  p.neutralAlphaDeg = 0.7;
  p.alphaPerStick = 15;
  p.minAlphaDeg = -12;
  p.maxAlphaDeg = 18;
  // No g limiter, so AlphaAskedDeg limits only by minAlphaDeg and maxAlphaDeg.
  p.maxLoadFactor = 0;
  p.pitchFrequency = 3.5;
  p.pitchDamping = 0.65;
  p.maxRollRateDegS = 60;
  p.fullRollRateFromKt = 100;
  p.rollTimeConstantS = 0.25;
  p.gearHeightFt = 4;
  p.groundPitchDeg = 1;
  p.tailStrikePitchDeg = 12;
  p.rotationAuthorityKt = 55;
  p.rollingFriction = 0.02;
  p.brakingFriction = 0.4;
  p.bellyFriction = 0.5;
  p.steeringRateDegS = 20;
  p.turnRadiusFt = 25;
  p.retractableGear = false;
  p.gearTransitS = 0;
  return p;
}

AircraftParameters MakeF16() {
  AircraftParameters p;
  p.type = AircraftType::F16;
  p.weightLb = 24000;
  p.wingAreaFt2 = 300;
  p.aspectRatio = 3.0;
  p.oswaldEfficiency = 0.75;
  p.liftAtZeroAlpha = 0.0;
  p.liftPerDegree = 0.068;
  p.stallAlphaDeg = 32;
  p.liftLossPerDegreePastStall = 0.03;
  p.stallDragPerDegree = 0.01;
  p.zeroLiftDrag = 0.021;
  p.gearDrag = 0.012;
  p.dragRiseMach = 0.88;
  p.dragRisePerMach = 0.0025;
  // A jet: powerHp and the propeller fields stay 0, and the static thrust grows with Mach instead.
  p.jet = true;
  p.staticThrustLb = 12000;
  p.thrustGainPerMach = 1.0;
  p.idleThrustFraction = 0.04;
  p.spoolUpTimeS = 1.5;
  p.spoolDownTimeS = 1.0;
  p.neutralAlphaDeg = 2;
  p.alphaPerStick = 18;
  p.minAlphaDeg = -5;
  p.maxAlphaDeg = 25;
  p.maxLoadFactor = 9;
  p.pitchFrequency = 6;
  p.pitchDamping = 0.8;
  p.maxRollRateDegS = 240;
  p.fullRollRateFromKt = 250;
  p.rollTimeConstantS = 0.15;
  p.gearHeightFt = 6;
  p.groundPitchDeg = 0.5;
  p.tailStrikePitchDeg = 13;
  p.rotationAuthorityKt = 140;
  p.rollingFriction = 0.02;
  p.brakingFriction = 0.5;
  p.bellyFriction = 0.6;
  p.steeringRateDegS = 15;
  p.turnRadiusFt = 40;
  p.retractableGear = true;
  p.gearTransitS = 5;
  return p;
}

// A subsonic jet trainer.
AircraftParameters MakeOther() {
  AircraftParameters p;
  p.type = AircraftType::Other;
  p.weightLb = 11500;
  p.wingAreaFt2 = 180;
  p.aspectRatio = 5.3;
  p.oswaldEfficiency = 0.8;
  p.liftAtZeroAlpha = 0.1;
  p.liftPerDegree = 0.075;
  p.stallAlphaDeg = 16;
  p.liftLossPerDegreePastStall = 0.04;
  p.stallDragPerDegree = 0.01;
  p.zeroLiftDrag = 0.02;
  p.gearDrag = 0.015;
  p.dragRiseMach = 0.72;
  p.dragRisePerMach = 0.02;
  p.jet = true;
  p.staticThrustLb = 5800;
  p.thrustGainPerMach = 0.3;
  p.idleThrustFraction = 0.05;
  p.spoolUpTimeS = 2.5;
  p.spoolDownTimeS = 1.5;
  p.neutralAlphaDeg = 1.5;
  p.alphaPerStick = 16;
  p.minAlphaDeg = -8;
  p.maxAlphaDeg = 20;
  p.maxLoadFactor = 0;
  p.pitchFrequency = 4.5;
  p.pitchDamping = 0.7;
  p.maxRollRateDegS = 200;
  p.fullRollRateFromKt = 200;
  p.rollTimeConstantS = 0.2;
  p.gearHeightFt = 5;
  p.groundPitchDeg = 0.5;
  p.tailStrikePitchDeg = 14;
  p.rotationAuthorityKt = 100;
  p.rollingFriction = 0.02;
  p.brakingFriction = 0.45;
  p.bellyFriction = 0.6;
  p.steeringRateDegS = 15;
  p.turnRadiusFt = 35;
  p.retractableGear = true;
  p.gearTransitS = 5;
  return p;
}

}  // namespace

// 1 / (pi e AR): the SR22 gives 1 / (pi * 0.8 * 10), about 0.0398.
double AircraftParameters::InducedDragFactor() const { return 1.0 / (kPi * oswaldEfficiency * aspectRatio); }

// The lift coefficient at the positive stall: for the SR22, 0.25 + 0.085 * 13.65 = 1.41.
double AircraftParameters::MaxLift() const { return liftAtZeroAlpha + liftPerDegree * stallAlphaDeg; }

double AircraftParameters::Lift(double alphaDeg) const {
  const double negativeStallDeg = -stallAlphaDeg * kNegativeStallShare;
  if (alphaDeg > stallAlphaDeg) {
    // Past the stall the lift drops linearly but never below 60% of MaxLift. The SR22 at 20
    // degrees gives 1.41 - 0.04 * 6.35 = 1.16, and from about 27.8 degrees on it stays at 0.85.
    return std::max(MaxLift() - liftLossPerDegreePastStall * (alphaDeg - stallAlphaDeg),
                    kLeastStalledLiftShare * MaxLift());
  }
  if (alphaDeg < negativeStallDeg) {
    // The mirror image below the negative stall. minLift is negative, so the added loss moves it
    // towards zero, and min keeps at least 60% of minLift's size. For the SR22 the negative stall
    // is -10.92 degrees and minLift is -0.68.
    const double minLift = liftAtZeroAlpha + liftPerDegree * negativeStallDeg;
    return std::min(minLift + liftLossPerDegreePastStall * (negativeStallDeg - alphaDeg),
                    kLeastStalledLiftShare * minLift);
  }
  return liftAtZeroAlpha + liftPerDegree * alphaDeg;
}

double AircraftParameters::AlphaForLift(double lift) const {
  // Clamped to the linear range, so a lift beyond MaxLift gives the stall angle, not an angle past
  // it.
  return std::clamp((lift - liftAtZeroAlpha) / liftPerDegree, -stallAlphaDeg * kNegativeStallShare, stallAlphaDeg);
}

const AircraftParameters& ParametersOf(AircraftType type) {
  static const AircraftParameters sr22 = MakeSR22();
  static const AircraftParameters f16 = MakeF16();
  static const AircraftParameters other = MakeOther();
  // Any value outside the three enumerators falls through to the Other set.
  switch (type) {
    case AircraftType::SR22:
      return sr22;
    case AircraftType::F16:
      return f16;
    case AircraftType::Other:
      return other;
  }
  return other;
}

}  // namespace simulator

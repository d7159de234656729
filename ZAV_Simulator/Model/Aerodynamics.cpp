/*
 * Turns an angle of attack and the airflow into lift and drag, and into their parts across and
 * along the flight path. It also finds the angles and the drag for level or loaded flight, and
 * steps pitch and roll by dt towards what the stick asks for. Every coefficient comes from the
 * AircraftParameters it points at, which must outlive it. Forces are coefficients times dynamic
 * pressure times wing area.
 */
#include "ZAV_Simulator/Model/Aerodynamics.h"

#include <algorithm>
#include <cmath>

#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Lag.h"

namespace simulator {

namespace {

// The drag rise grows with the square of the tenths of Mach past its start.
constexpr double kDragRiseStepMach = 0.1;
// Below this dynamic pressure (lb/ft^2) the g limiter's angle means nothing:
// it would divide by almost no lift.
constexpr double kLeastLimiterPressure = 1.0;

}  // namespace

double Aerodynamics::PolarDrag(double lift, double gearPosition) const {
  const AircraftParameters& p = *parameters_;
  return p.zeroLiftDrag + gearPosition * p.gearDrag + p.InducedDragFactor() * lift * lift;
}

Aerodynamics::Forces Aerodynamics::ForcesAt(double alphaDeg, const Airflow& flow, double gearPosition,
                                            double thrustLb) const {
  const AircraftParameters& p = *parameters_;
  const double lift = p.Lift(alphaDeg);
  const double pastStall = std::max(0.0, std::abs(alphaDeg) - p.stallAlphaDeg);
  // SR22 at Mach 0.8: ((0.8 - 0.6) / 0.1)^2 * 0.004 = 0.016 added to the drag coefficient; nothing
  // is added below dragRiseMach.
  const double dragRise =
      std::pow(std::max(0.0, (flow.mach - p.dragRiseMach) / kDragRiseStepMach), 2) * p.dragRisePerMach;
  const double drag = PolarDrag(lift, gearPosition) + p.stallDragPerDegree * pastStall + dragRise;
  Forces forces;
  forces.liftLb = flow.dynamicPressure * p.wingAreaFt2 * lift;
  forces.dragLb = flow.dynamicPressure * p.wingAreaFt2 * drag;
  const double alpha = Radians(alphaDeg);
  // The thrust is tilted alpha from the flight path, so its sine adds to the normal force and its
  // cosine to the force along the path.
  forces.normalLb = forces.liftLb + thrustLb * std::sin(alpha);
  forces.alongLb = thrustLb * std::cos(alpha) - forces.dragLb;
  return forces;
}

double Aerodynamics::TrimAlphaDeg(const Airflow& flow) const { return AlphaForLoadDeg(flow, 1.0); }

double Aerodynamics::AlphaForLoadDeg(const Airflow& flow, double loadFactor) const {
  const AircraftParameters& p = *parameters_;
  return p.AlphaForLift(loadFactor * p.weightLb / (flow.dynamicPressure * p.wingAreaFt2));
}

double Aerodynamics::TrimDragLb(const Airflow& flow, double gearPosition) const {
  const AircraftParameters& p = *parameters_;
  const double lift = p.weightLb / (flow.dynamicPressure * p.wingAreaFt2);
  return flow.dynamicPressure * p.wingAreaFt2 * PolarDrag(lift, gearPosition);
}

double Aerodynamics::StickForAlpha(double alphaDeg) const {
  const AircraftParameters& p = *parameters_;
  return std::clamp((alphaDeg - p.neutralAlphaDeg) / p.alphaPerStick, -1.0, 1.0);
}

double Aerodynamics::AlphaAskedDeg(double stickY, const Airflow& flow) const {
  const AircraftParameters& p = *parameters_;
  const double asked =
      std::clamp(p.neutralAlphaDeg + p.alphaPerStick * std::clamp(stickY, -1.0, 1.0), p.minAlphaDeg, p.maxAlphaDeg);
  // F-16, stick full back: 2 + 18 = 20 degrees asked. At a dynamic pressure of 1000 lb/ft^2, nine
  // g needs a lift of 9 * 24000 / 300000 = 0.72, about 10.6 degrees, so 10.6 is returned.
  if (p.maxLoadFactor > 0.0 && flow.dynamicPressure > kLeastLimiterPressure) {
    return std::min(asked, p.AlphaForLift(p.maxLoadFactor * p.weightLb / (flow.dynamicPressure * p.wingAreaFt2)));
  }
  return asked;
}

void Aerodynamics::SettlePitch(double askedDeg, double dt, double& alphaDeg, double& alphaRateDegS) const {
  const AircraftParameters& p = *parameters_;
  const double omega = p.pitchFrequency;
  // A damped second-order response: the rate is updated first, and the angle then moves with the
  // new rate.
  alphaRateDegS += (omega * omega * (askedDeg - alphaDeg) - 2.0 * p.pitchDamping * omega * alphaRateDegS) * dt;
  alphaDeg += alphaRateDegS * dt;
}

void Aerodynamics::Roll(double stickX, const Airflow& flow, double dt, double& bankDeg, double& rollRateDegS) const {
  const AircraftParameters& p = *parameters_;
  // Authority grows linearly up to fullRollRateFromKt: an SR22 at 50 kt indicated gets at most 30
  // deg/s.
  const double authority = std::min(1.0, flow.indicatedKt / p.fullRollRateFromKt);
  rollRateDegS =
      Lag(rollRateDegS, std::clamp(stickX, -1.0, 1.0) * p.maxRollRateDegS * authority, p.rollTimeConstantS, dt);
  bankDeg = WrapDegrees180(bankDeg + rollRateDegS * dt);
}

}  // namespace simulator

#include "ZAV_Simulator/Model/Engine.h"

#include <algorithm>
#include <cmath>

#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Lag.h"

namespace simulator {

namespace {

constexpr double kHorsepowerFtLbPerS = 550.0;
// A jet's thrust falls with the density ratio to this power: the usual fit
// for turbojets and turbofans at subsonic speeds.
constexpr double kJetDensityExponent = 0.7;
// An unsupercharged piston engine keeps sigma - (1 - sigma) / 7.55 of its
// power at density ratio sigma (Gagg and Ferrar): friction takes a part that
// thinner air does not reduce.
constexpr double kPistonFrictionDivisor = 7.55;
// The propeller's thrust is its power over the speed; at a standstill this
// speed (ft/s) stands in, and the static thrust is the larger there anyway.
constexpr double kLeastPropellerSpeedFtS = 1.0;

}  // namespace

void Engine::Follow(double throttle, double dt) {
  const AircraftParameters& p = *parameters_;
  const double wanted = std::clamp(throttle / kFullThrottle, 0.0, 1.0);
  spooled_ = Lag(spooled_, wanted, wanted > spooled_ ? p.spoolUpTimeS : p.spoolDownTimeS, dt);
}

double Engine::ThrustLb(const Airflow& flow) const {
  const AircraftParameters& p = *parameters_;
  return FullThrustLb(flow) * (p.idleThrustFraction + (1.0 - p.idleThrustFraction) * spooled_);
}

double Engine::FullThrustLb(const Airflow& flow) const {
  const AircraftParameters& p = *parameters_;
  const double densityRatio = flow.densityRatio;
  if (p.jet) {
    return p.staticThrustLb * (1.0 + p.thrustGainPerMach * flow.mach) * std::pow(densityRatio, kJetDensityExponent);
  }
  const double power =
      p.powerHp * kHorsepowerFtLbPerS * std::max(densityRatio - (1.0 - densityRatio) / kPistonFrictionDivisor, 0.0);
  // A constant-speed propeller: its efficiency climbs towards its best as
  // 1 - exp(-(v / v0)^2); at low speed the static thrust takes over, falling
  // away as the aircraft gathers speed.
  const double referenceFtS = p.propellerEfficiencySpeedKt * kFeetPerSecondPerKnot;
  const double speed = std::max(flow.speedFtS, kLeastPropellerSpeedFtS);
  const double x = speed / referenceFtS;
  const double propeller = power * p.propellerEfficiency * (1.0 - std::exp(-x * x)) / speed;
  const double staticPart =
      p.staticThrustLb * densityRatio * std::max(0.0, 1.0 - speed / (p.staticThrustFadeKt * kFeetPerSecondPerKnot));
  return std::max(propeller, staticPart);
}

double Engine::SpoolFor(double dragLb, const Airflow& flow) const {
  const AircraftParameters& p = *parameters_;
  return std::clamp((dragLb / FullThrustLb(flow) - p.idleThrustFraction) / (1.0 - p.idleThrustFraction), 0.0, 1.0);
}

}  // namespace simulator

#include "ZAV_Simulator/Model/FlightModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ZAV_Simulator/Model/Atmosphere.h"
#include "ZAV_Simulator/Model/Earth.h"

namespace simulator {

namespace {

constexpr double kHorsepowerFtLbPerS = 550.0;
// Below this the equations of flight are taken at this speed, so that a
// tail slide stays finite.
constexpr double kLeastFlyingSpeedFtS = 30.0;

double Lag(double value, double target, double timeConstantS, double dt) {
  if (timeConstantS <= 0.0) {
    return target;
  }
  return value + (target - value) * (1.0 - std::exp(-dt / timeConstantS));
}

}  // namespace

FlightModel::FlightModel(AircraftType type, std::shared_ptr<const World> world)
    : parameters_(&ParametersOf(type)), world_(std::move(world)) {
  gearPosition_ = 1.0;
  gearCommandedDown_ = true;
}

void FlightModel::PlaceOnRunway(const Runway& runway, double alongFt) {
  position_ = runway.PointAt(alongFt, 0.0);
  groundElevationFt_ = world_->terrain.ElevationFt(position_);
  altitudeFt_ = groundElevationFt_ + parameters_->gearHeightFt;
  // Along a great circle the heading drifts; take the centreline's own direction here.
  headingDeg_ = HeadingOf(LocalFrameAt(position_), runway.PointAt(alongFt + 100.0, 0.0) - position_);
  speedFtS_ = 0.0;
  flightPathDeg_ = 0.0;
  alphaDeg_ = parameters_->groundPitchDeg;
  alphaRateDegS_ = 0.0;
  bankDeg_ = 0.0;
  rollRateDegS_ = 0.0;
  engine_ = 0.0;
  gearPosition_ = 1.0;
  gearCommandedDown_ = true;
  onGround_ = true;
  braking_ = false;
  crashed_ = false;
  touchdownSinkFpm_ = 0.0;
  lastGroundVelocity_ = {};
  lastClimbFtS_ = 0.0;
}

ControlState FlightModel::PlaceInFlight(double latitudeDeg, double longitudeDeg, double altitudeFt,
                                        double headingDeg, double airspeedKt) {
  const AircraftParameters& p = *parameters_;
  position_ = UnitVector(latitudeDeg, longitudeDeg);
  groundElevationFt_ = world_->terrain.ElevationFt(position_);
  altitudeFt_ = altitudeFt;
  headingDeg_ = WrapDegrees360(headingDeg);
  const AtmosphereSample air = StandardAtmosphere(altitudeFt);
  speedFtS_ = airspeedKt * kFeetPerSecondPerKnot / std::sqrt(air.densityRatio);
  flightPathDeg_ = 0.0;
  bankDeg_ = 0.0;
  rollRateDegS_ = 0.0;
  alphaRateDegS_ = 0.0;
  gearCommandedDown_ = !p.retractableGear;
  gearPosition_ = gearCommandedDown_ ? 1.0 : 0.0;
  onGround_ = false;
  braking_ = false;
  crashed_ = false;
  touchdownSinkFpm_ = 0.0;

  const double dynamicPressure = 0.5 * air.densitySlugPerFt3 * speedFtS_ * speedFtS_;
  const double lift = p.weightLb / (dynamicPressure * p.wingAreaFt2);
  alphaDeg_ = p.AlphaForLift(lift);
  const double drag = dynamicPressure * p.wingAreaFt2 *
                      (p.zeroLiftDrag + gearPosition_ * p.gearDrag + p.InducedDragFactor() * lift * lift);
  const double available = ThrustLb(speedFtS_, speedFtS_ / air.speedOfSoundFtPerS, air.densityRatio);
  const double needed = std::clamp((drag / available - p.idleThrustFraction) / (1.0 - p.idleThrustFraction), 0.0, 1.0);
  engine_ = needed;

  ControlState controls;
  controls.stickY = std::clamp((alphaDeg_ - p.neutralAlphaDeg) / p.alphaPerStick, -1.0, 1.0);
  controls.throttle = 1000.0 * needed;
  const Vec3 airVelocity = speedFtS_ * HorizontalDirection(LocalFrameAt(position_), headingDeg_);
  lastGroundVelocity_ = airVelocity + WindVelocity();
  lastClimbFtS_ = 0.0;
  return controls;
}

void FlightModel::ToggleGear() {
  if (!parameters_->retractableGear) {
    return;
  }
  if (onGround_ && gearCommandedDown_) {
    return;  // the wheels carry the aircraft: the gear stays locked down
  }
  gearCommandedDown_ = !gearCommandedDown_;
}

Vec3 FlightModel::WindVelocity() const {
  const Wind& wind = world_->wind;
  if (wind.speedKt == 0.0) {
    return {};
  }
  // The wind blows from its direction towards the opposite one.
  return (wind.speedKt * kFeetPerSecondPerKnot) *
         HorizontalDirection(LocalFrameAt(position_), wind.fromDeg + 180.0);
}

double FlightModel::ThrustLb(double speedFtS, double mach, double densityRatio) const {
  const AircraftParameters& p = *parameters_;
  if (p.jet) {
    return p.staticThrustLb * (1.0 + p.thrustGainPerMach * mach) * std::pow(densityRatio, 0.7);
  }
  const double power = p.powerHp * kHorsepowerFtLbPerS * std::max(densityRatio - (1.0 - densityRatio) / 7.55, 0.0);
  // A constant-speed propeller: its efficiency climbs towards its best as
  // 1 - exp(-(v / v0)^2); at low speed the static thrust takes over, falling
  // away as the aircraft gathers speed.
  const double referenceFtS = p.propellerEfficiencySpeedKt * kFeetPerSecondPerKnot;
  const double speed = std::max(speedFtS, 1.0);
  const double x = speed / referenceFtS;
  const double propeller = power * p.propellerEfficiency * (1.0 - std::exp(-x * x)) / speed;
  const double staticPart = p.staticThrustLb * densityRatio *
                            std::max(0.0, 1.0 - speed / (p.staticThrustFadeKt * kFeetPerSecondPerKnot));
  return std::max(propeller, staticPart);
}

double FlightModel::AirspeedOnGround() const {
  const Vec3 along = HorizontalDirection(LocalFrameAt(position_), headingDeg_);
  return std::max(0.0, speedFtS_ - Dot(WindVelocity(), along));
}

void FlightModel::MoveOverGround(Vec3 groundVelocity, double climbFtS, double dt) {
  lastGroundVelocity_ = groundVelocity;
  lastClimbFtS_ = climbFtS;
  altitudeFt_ += climbFtS * dt;
  const double speed = Length(groundVelocity);
  if (speed <= 0.0) {
    return;
  }
  // Move along the great circle of the ground track, and carry the heading
  // along with it so that it stays the same relative to the track.
  const Vec3 track = (1.0 / speed) * groundVelocity;
  const Vec3 axis = Cross(position_, track);
  const Vec3 nose = HorizontalDirection(LocalFrameAt(position_), headingDeg_);
  const double angle = speed * dt / (kEarthRadiusFt + altitudeFt_);
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const Vec3 newPosition = Normalised(c * position_ + s * track);
  const Vec3 newTrack = c * track - s * position_;
  const Vec3 newNose = Dot(nose, track) * newTrack + Dot(nose, axis) * axis;
  position_ = newPosition;
  headingDeg_ = HeadingOf(LocalFrameAt(position_), newNose);
}

void FlightModel::Step(const ControlState& controls, double dt) {
  if (crashed_) {
    lastGroundVelocity_ = {};
    return;
  }
  const AircraftParameters& p = *parameters_;
  const double mass = p.weightLb / kGravityFtPerS2;
  const AtmosphereSample air = StandardAtmosphere(altitudeFt_);

  // Engine and gear.
  const double wanted = std::clamp(controls.throttle / 1000.0, 0.0, 1.0);
  engine_ = Lag(engine_, wanted, wanted > engine_ ? p.spoolUpTimeS : p.spoolDownTimeS, dt);
  if (p.retractableGear) {
    const double travel = dt / p.gearTransitS;
    gearPosition_ = gearCommandedDown_ ? std::min(1.0, gearPosition_ + travel) : std::max(0.0, gearPosition_ - travel);
  }
  const bool gearDown = gearPosition_ >= 1.0;

  const double airspeed = onGround_ ? AirspeedOnGround() : speedFtS_;
  const double dynamicPressure = 0.5 * air.densitySlugPerFt3 * airspeed * airspeed;
  const double indicatedKt = airspeed * std::sqrt(air.densityRatio) / kFeetPerSecondPerKnot;
  const double mach = airspeed / air.speedOfSoundFtPerS;
  const double thrust = ThrustLb(airspeed, mach, air.densityRatio) *
                        (p.idleThrustFraction + (1.0 - p.idleThrustFraction) * engine_);

  // Pitch: the stick asks for an angle of attack; the aircraft settles there
  // through its short period response.
  double alphaWanted = std::clamp(p.neutralAlphaDeg + p.alphaPerStick * std::clamp(controls.stickY, -1.0, 1.0),
                                  p.minAlphaDeg, p.maxAlphaDeg);
  if (p.maxLoadFactor > 0.0 && dynamicPressure > 1.0) {
    alphaWanted = std::min(alphaWanted, p.AlphaForLift(p.maxLoadFactor * p.weightLb / (dynamicPressure * p.wingAreaFt2)));
  }
  if (onGround_) {
    // On the wheels the elevator can only lift the nose, and only with speed.
    const double authority = std::min(1.0, std::pow(indicatedKt / p.rotationAuthorityKt, 2));
    alphaWanted = std::clamp(p.groundPitchDeg + authority * std::max(0.0, alphaWanted - p.groundPitchDeg),
                             p.groundPitchDeg, p.tailStrikePitchDeg);
  }
  const double omega = p.pitchFrequency;
  alphaRateDegS_ += (omega * omega * (alphaWanted - alphaDeg_) - 2.0 * p.pitchDamping * omega * alphaRateDegS_) * dt;
  alphaDeg_ += alphaRateDegS_ * dt;
  if (onGround_ && (alphaDeg_ < p.groundPitchDeg || alphaDeg_ > p.tailStrikePitchDeg)) {
    alphaDeg_ = std::clamp(alphaDeg_, p.groundPitchDeg, p.tailStrikePitchDeg);
    alphaRateDegS_ = 0.0;
  }

  const double lift = p.Lift(alphaDeg_);
  const double pastStall = std::max(0.0, std::abs(alphaDeg_) - p.stallAlphaDeg);
  const double compressibility = std::pow(std::max(0.0, (mach - p.dragRiseMach) / 0.1), 2) * p.dragRisePerMach;
  const double drag = p.zeroLiftDrag + gearPosition_ * p.gearDrag + p.InducedDragFactor() * lift * lift +
                      p.stallDragPerDegree * pastStall + compressibility;
  const double liftForce = dynamicPressure * p.wingAreaFt2 * lift;
  const double dragForce = dynamicPressure * p.wingAreaFt2 * drag;
  const double alpha = Radians(alphaDeg_);
  const double normalForce = liftForce + thrust * std::sin(alpha);

  if (onGround_) {
    const double load = p.weightLb - normalForce;
    if (load < 0.0) {
      // Lift-off: from here the speed is through the air.
      speedFtS_ = airspeed;
      onGround_ = false;
      flightPathDeg_ = 0.0;
    }
  }

  if (onGround_) {
    bankDeg_ = 0.0;
    rollRateDegS_ = 0.0;
    flightPathDeg_ = 0.0;
    const bool left = controls.Held(ControlKey::LeftBrake);
    const bool right = controls.Held(ControlKey::RightBrake);
    braking_ = left && right;
    const double load = p.weightLb - normalForce;
    double friction = gearDown ? p.rollingFriction : p.bellyFriction;
    if (gearDown && (left || right)) {
      friction += braking_ ? p.brakingFriction : 0.5 * p.brakingFriction;
    }
    const double push = thrust * std::cos(alpha) - dragForce;
    const double resistance = friction * load;
    double speed = speedFtS_ + (push - resistance) / mass * dt;
    if (speedFtS_ <= 0.0 && push <= resistance) {
      speed = 0.0;  // friction holds it
    }
    speedFtS_ = std::max(0.0, speed);
    if (gearDown && left != right && speedFtS_ > 0.0) {
      // One brake alone swings the aircraft to its side, as tight as the
      // wheels allow and the tyres hold.
      const double byRadius = Degrees(speedFtS_ / p.turnRadiusFt);
      const double byGrip = Degrees(0.3 * kGravityFtPerS2 / speedFtS_);
      const double rate = std::min({p.steeringRateDegS, byRadius, byGrip});
      headingDeg_ = WrapDegrees360(headingDeg_ + (left ? -rate : rate) * dt);
    }
    const Vec3 along = HorizontalDirection(LocalFrameAt(position_), headingDeg_);
    MoveOverGround(speedFtS_ * along, 0.0, dt);
    groundElevationFt_ = world_->terrain.ElevationFt(position_);
    altitudeFt_ = groundElevationFt_ + p.gearHeightFt;
    lastClimbFtS_ = 0.0;
    return;
  }

  // Roll: the stick sets a roll rate, weaker at low speed.
  braking_ = false;
  const double rollAuthority = std::min(1.0, indicatedKt / p.fullRollRateFromKt);
  rollRateDegS_ = Lag(rollRateDegS_, std::clamp(controls.stickX, -1.0, 1.0) * p.maxRollRateDegS * rollAuthority,
                      p.rollTimeConstantS, dt);
  bankDeg_ = WrapDegrees180(bankDeg_ + rollRateDegS_ * dt);

  // Flight path: coordinated, without sideslip.
  const double gamma = Radians(flightPathDeg_);
  const double bank = Radians(bankDeg_);
  const double speedForTurning = std::max(speedFtS_, kLeastFlyingSpeedFtS);
  const double acceleration = (thrust * std::cos(alpha) - dragForce) / mass - kGravityFtPerS2 * std::sin(gamma);
  const double pathRate = (normalForce * std::cos(bank) - p.weightLb * std::cos(gamma)) / (mass * speedForTurning);
  const double turnRate = normalForce * std::sin(bank) / (mass * speedForTurning * std::max(std::cos(gamma), 0.05));
  speedFtS_ = std::max(1.0, speedFtS_ + acceleration * dt);
  flightPathDeg_ += Degrees(pathRate) * dt;
  headingDeg_ = WrapDegrees360(headingDeg_ + Degrees(turnRate) * dt);
  // Over the top of a loop the aircraft comes out the other way, upside down.
  if (flightPathDeg_ > 90.0 || flightPathDeg_ < -90.0) {
    flightPathDeg_ = (flightPathDeg_ > 0.0 ? 180.0 : -180.0) - flightPathDeg_;
    headingDeg_ = WrapDegrees360(headingDeg_ + 180.0);
    bankDeg_ = WrapDegrees180(bankDeg_ + 180.0);
  }

  const double newGamma = Radians(flightPathDeg_);
  const Vec3 along = HorizontalDirection(LocalFrameAt(position_), headingDeg_);
  MoveOverGround(speedFtS_ * std::cos(newGamma) * along + WindVelocity(), speedFtS_ * std::sin(newGamma), dt);

  if (altitudeFt_ - p.gearHeightFt <= world_->terrain.HighestElevationFt()) {
    groundElevationFt_ = world_->terrain.ElevationFt(position_);
    if (altitudeFt_ - p.gearHeightFt <= groundElevationFt_) {
      // Touch-down: the wheels (or the belly) take the weight. Too fast a
      // descent, a wing low or the gear not down, and that is the end of it.
      touchdownSinkFpm_ = -lastClimbFtS_ * 60.0;
      crashed_ = touchdownSinkFpm_ > kCrashSinkFpm || std::abs(bankDeg_) > kCrashBankDeg || !gearDown;
      const Vec3 nose = HorizontalDirection(LocalFrameAt(position_), headingDeg_);
      speedFtS_ = crashed_ ? 0.0 : std::max(0.0, Dot(lastGroundVelocity_, nose));
      altitudeFt_ = groundElevationFt_ + p.gearHeightFt;
      onGround_ = true;
      flightPathDeg_ = 0.0;
      bankDeg_ = 0.0;
      rollRateDegS_ = 0.0;
      lastClimbFtS_ = 0.0;
      alphaDeg_ = std::clamp(alphaDeg_, p.groundPitchDeg, p.tailStrikePitchDeg);
      alphaRateDegS_ = 0.0;
    }
  }
}

TruthSnapshot FlightModel::Snapshot() const {
  const AircraftParameters& p = *parameters_;
  TruthSnapshot s;
  s.aircraft = p.type;
  const LatLon where = ToLatLon(position_);
  s.latitude = where.latitude;
  s.longitude = where.longitude;
  s.altitudeFt = altitudeFt_;
  s.groundElevationFt = world_->terrain.ElevationFt(position_);
  s.heightAboveGroundFt = altitudeFt_ - s.groundElevationFt;
  s.headingDeg = headingDeg_;
  s.pitchDeg = flightPathDeg_ + alphaDeg_ * std::cos(Radians(bankDeg_));
  s.bankDeg = bankDeg_;
  s.angleOfAttackDeg = alphaDeg_;
  const AtmosphereSample air = StandardAtmosphere(altitudeFt_);
  const double airspeed = onGround_ ? AirspeedOnGround() : speedFtS_;
  s.trueAirspeedKt = airspeed / kFeetPerSecondPerKnot;
  s.airspeedKt = s.trueAirspeedKt * std::sqrt(air.densityRatio);
  const double groundSpeed = Length(lastGroundVelocity_);
  s.groundSpeedKt = groundSpeed / kFeetPerSecondPerKnot;
  s.trackDeg = groundSpeed > 0.0 ? HeadingOf(LocalFrameAt(position_), lastGroundVelocity_) : headingDeg_;
  s.verticalSpeedFpm = lastClimbFtS_ * 60.0;
  s.engine = engine_;
  s.gearPosition = gearPosition_;
  s.gearDown = gearPosition_ >= 1.0;
  s.gearCommandedDown = gearCommandedDown_;
  s.onGround = onGround_;
  s.braking = braking_;
  s.stalled = alphaDeg_ > p.stallAlphaDeg;
  s.crashed = crashed_;
  s.touchdownSinkFpm = touchdownSinkFpm_;
  return s;
}

}  // namespace simulator

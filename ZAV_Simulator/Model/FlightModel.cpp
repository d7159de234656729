#include "ZAV_Simulator/Model/FlightModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ZAV_Simulator/Model/Atmosphere.h"
#include "ZAV_Simulator/Model/Earth.h"

namespace simulator {

namespace {

// Below this the equations of flight are taken at this speed, so that a
// tail slide stays finite.
constexpr double kLeastFlyingSpeedFtS = 30.0;
// In the air the speed never falls below this (ft/s): the ground track's
// direction comes from the velocity.
constexpr double kLeastAirspeedFtS = 1.0;
// Straight up or down a bank turns the heading infinitely fast; the path's
// cosine is taken as no less than this.
constexpr double kLeastPathCosine = 0.05;
// A runway's direction is taken towards its centreline this far ahead: along
// a great circle the heading drifts.
constexpr double kCentrelineSightFt = 100.0;

}  // namespace

FlightModel::FlightModel(AircraftType type, std::shared_ptr<const World> world)
    : parameters_(&ParametersOf(type)),
      world_(std::move(world)),
      engine_(*parameters_),
      aerodynamics_(*parameters_),
      ground_(*parameters_) {}

void FlightModel::LevelMotion() {
  flightPathDeg_ = 0.0;
  bankDeg_ = 0.0;
  rollRateDegS_ = 0.0;
  alphaRateDegS_ = 0.0;
  lastClimbFtS_ = 0.0;
}

void FlightModel::StartFlight() {
  LevelMotion();
  braking_ = false;
  crashed_ = false;
  crashCause_ = CrashCause::None;
  touchdownSinkFpm_ = 0.0;
  landingSinkFpm_ = 0.0;
  airborneS_ = 0.0;
  landings_ = 0;
}

void FlightModel::PlaceOnRunway(const Runway& runway, double alongFt) {
  StartFlight();
  position_ = runway.PointAt(alongFt, 0.0);
  groundElevationFt_ = world_->terrain.ElevationFt(position_);
  altitudeFt_ = groundElevationFt_ + parameters_->gearHeightFt;
  headingDeg_ = HeadingOf(LocalFrameAt(position_), runway.PointAt(alongFt + kCentrelineSightFt, 0.0) - position_);
  speedFtS_ = 0.0;
  alphaDeg_ = parameters_->groundPitchDeg;
  engine_.SpoolTo(0.0);
  ground_.PlaceGear(true);
  onGround_ = true;
  lastGroundVelocity_ = {};
}

ControlState FlightModel::PlaceInFlight(double latitudeDeg, double longitudeDeg, double altitudeFt, double headingDeg,
                                        double airspeedKt) {
  StartFlight();
  position_ = UnitVector(latitudeDeg, longitudeDeg);
  groundElevationFt_ = world_->terrain.ElevationFt(position_);
  altitudeFt_ = altitudeFt;
  headingDeg_ = WrapDegrees360(headingDeg);
  const AtmosphereSample air = StandardAtmosphere(altitudeFt);
  speedFtS_ = airspeedKt * kFeetPerSecondPerKnot / std::sqrt(air.densityRatio);
  ground_.PlaceGear(!parameters_->retractableGear);
  onGround_ = false;
  airborneS_ = kBounceSeconds;

  const Airflow flow = Airflow::At(air, speedFtS_);
  alphaDeg_ = aerodynamics_.TrimAlphaDeg(flow);
  const double spool = engine_.SpoolFor(aerodynamics_.TrimDragLb(flow, ground_.GearPosition()), flow);
  engine_.SpoolTo(spool);

  ControlState controls;
  controls.stickY = aerodynamics_.StickForAlpha(alphaDeg_);
  controls.throttle = Engine::kFullThrottle * spool;
  const Vec3 airVelocity = speedFtS_ * HorizontalDirection(LocalFrameAt(position_), headingDeg_);
  lastGroundVelocity_ = airVelocity + WindVelocity();
  return controls;
}

void FlightModel::ToggleGear() { ground_.ToggleGear(onGround_); }

double FlightModel::LevelFlightStickY() const {
  const Airflow flow = Airflow::At(StandardAtmosphere(altitudeFt_), speedFtS_);
  if (onGround_ || crashed_ || flow.dynamicPressure <= 1.0) {
    return 0.0;
  }
  // Level in a turn takes 1 / cos(bank) g; upside down the stick is the pilot's.
  const double bank = std::abs(bankDeg_) < 90.0 ? std::min(std::abs(bankDeg_), kMostTrimmedBankDeg) : 0.0;
  return aerodynamics_.StickForAlpha(aerodynamics_.AlphaForLoadDeg(flow, 1.0 / std::cos(Radians(bank))));
}

Vec3 FlightModel::WindVelocity() const {
  const Wind& wind = world_->wind;
  if (wind.speedKt == 0.0) {
    return {};
  }
  // The wind blows from its direction towards the opposite one.
  return (wind.speedKt * kFeetPerSecondPerKnot) * HorizontalDirection(LocalFrameAt(position_), wind.fromDeg + 180.0);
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
  const AtmosphereSample air = StandardAtmosphere(altitudeFt_);
  engine_.Follow(controls.throttle, dt);
  ground_.MoveGear(dt);
  const Airflow flow = Airflow::At(air, onGround_ ? AirspeedOnGround() : speedFtS_);
  const double thrustLb = engine_.ThrustLb(flow);
  Pitch(controls.stickY, flow, dt);
  const Aerodynamics::Forces forces = aerodynamics_.ForcesAt(alphaDeg_, flow, ground_.GearPosition(), thrustLb);
  if (onGround_ && ground_.LiftsOff(forces.normalLb)) {
    // From here the speed is through the air.
    speedFtS_ = flow.speedFtS;
    onGround_ = false;
    airborneS_ = 0.0;
  }
  if (onGround_) {
    RollOnGround(controls, forces, dt);
  } else {
    FlyThroughAir(controls, flow, forces, dt);
    airborneS_ += dt;
    TouchDownIfLanded();
  }
}

// The stick asks for an angle of attack; the aircraft settles there through
// its short period response, on the wheels only as far as they let it.
void FlightModel::Pitch(double stickY, const Airflow& flow, double dt) {
  double askedDeg = aerodynamics_.AlphaAskedDeg(stickY, flow);
  if (onGround_) {
    askedDeg = ground_.AlphaAskedOnWheelsDeg(askedDeg, flow.indicatedKt);
  }
  aerodynamics_.SettlePitch(askedDeg, dt, alphaDeg_, alphaRateDegS_);
  if (onGround_) {
    const double heldDeg = ground_.NoseHeldDeg(alphaDeg_);
    if (heldDeg != alphaDeg_) {
      alphaDeg_ = heldDeg;
      alphaRateDegS_ = 0.0;
    }
  }
}

// On the wheels the wings and the path stay level, as placing and touch-down
// left them; the aircraft rolls along its heading.
void FlightModel::RollOnGround(const ControlState& controls, const Aerodynamics::Forces& forces, double dt) {
  const GroundContact::Brakes brakes{controls.Held(ControlKey::LeftBrake), controls.Held(ControlKey::RightBrake)};
  braking_ = brakes.left && brakes.right;
  speedFtS_ = ground_.RolledSpeedFtS(speedFtS_, forces.alongLb, forces.normalLb, brakes, dt);
  if (const double turnDegS = ground_.SteeringRateDegS(speedFtS_, brakes); turnDegS != 0.0) {
    headingDeg_ = WrapDegrees360(headingDeg_ + turnDegS * dt);
  }
  const Vec3 along = HorizontalDirection(LocalFrameAt(position_), headingDeg_);
  MoveOverGround(speedFtS_ * along, 0.0, dt);
  groundElevationFt_ = world_->terrain.ElevationFt(position_);
  altitudeFt_ = groundElevationFt_ + parameters_->gearHeightFt;
}

// A point mass flying coordinated, without sideslip: the forces along the
// path change the speed, those across it bend the path up and into the turn.
void FlightModel::FlyThroughAir(const ControlState& controls, const Airflow& flow, const Aerodynamics::Forces& forces,
                                double dt) {
  const AircraftParameters& p = *parameters_;
  braking_ = false;
  aerodynamics_.Roll(controls.stickX, flow, dt, bankDeg_, rollRateDegS_);

  const double mass = p.weightLb / kGravityFtPerS2;
  const double gamma = Radians(flightPathDeg_);
  const double bank = Radians(bankDeg_);
  const double speedForTurning = std::max(speedFtS_, kLeastFlyingSpeedFtS);
  const double acceleration = forces.alongLb / mass - kGravityFtPerS2 * std::sin(gamma);
  const double pathRate = (forces.normalLb * std::cos(bank) - p.weightLb * std::cos(gamma)) / (mass * speedForTurning);
  const double turnRate =
      forces.normalLb * std::sin(bank) / (mass * speedForTurning * std::max(std::cos(gamma), kLeastPathCosine));
  speedFtS_ = std::max(kLeastAirspeedFtS, speedFtS_ + acceleration * dt);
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
}

void FlightModel::TouchDownIfLanded() {
  const double wheelsFt = altitudeFt_ - parameters_->gearHeightFt;
  // The terrain is looked up only below its highest point.
  if (wheelsFt <= world_->terrain.HighestElevationFt()) {
    groundElevationFt_ = world_->terrain.ElevationFt(position_);
    if (wheelsFt <= groundElevationFt_) {
      TouchDown();
    }
  }
}

// The wheels (or the belly) take the weight. Too fast a descent, a wing low
// or the gear not down, and that is the end of it.
void FlightModel::TouchDown() {
  touchdownSinkFpm_ = -lastClimbFtS_ * kSecondsPerMinute;
  if (airborneS_ < kBounceSeconds) {
    landingSinkFpm_ = std::max(landingSinkFpm_, touchdownSinkFpm_);
  } else {
    ++landings_;
    landingSinkFpm_ = touchdownSinkFpm_;
  }
  crashCause_ = ground_.WreckedBy(touchdownSinkFpm_, bankDeg_);
  crashed_ = crashCause_ != CrashCause::None;
  const Vec3 nose = HorizontalDirection(LocalFrameAt(position_), headingDeg_);
  speedFtS_ = crashed_ ? 0.0 : std::max(0.0, Dot(lastGroundVelocity_, nose));
  altitudeFt_ = groundElevationFt_ + parameters_->gearHeightFt;
  onGround_ = true;
  LevelMotion();
  alphaDeg_ = ground_.NoseHeldDeg(alphaDeg_);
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
  s.verticalSpeedFpm = lastClimbFtS_ * kSecondsPerMinute;
  s.engine = engine_.Spooled();
  s.gearPosition = ground_.GearPosition();
  s.gearDown = ground_.GearDown();
  s.gearCommandedDown = ground_.GearCommandedDown();
  s.onGround = onGround_;
  s.braking = braking_;
  s.stalled = alphaDeg_ > p.stallAlphaDeg;
  s.crashed = crashed_;
  s.crashCause = crashCause_;
  s.touchdownSinkFpm = touchdownSinkFpm_;
  s.landingSinkFpm = landingSinkFpm_;
  s.landings = landings_;
  return s;
}

}  // namespace simulator

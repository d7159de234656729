#pragma once
// One aircraft's flight: a point mass with lift, drag, thrust and weight on a
// spherical earth, whose angle of attack follows the stick through a short
// period response, which rolls at a rate set by the stick, turns
// coordinated, and rolls, brakes and steers on its wheels. Stepped by a
// fixed time; everything is deterministic. The engine, the aerodynamics and
// the ground contact are parts of their own; this class holds the motion,
// moves the point mass and hands each step to the parts that act in it.

#include <cstdint>
#include <memory>

#include "ZAV_Simulator/Model/Aerodynamics.h"
#include "ZAV_Simulator/Model/AircraftParameters.h"
#include "ZAV_Simulator/Model/Airflow.h"
#include "ZAV_Simulator/Model/ControlInput.h"
#include "ZAV_Simulator/Model/Engine.h"
#include "ZAV_Simulator/Model/GroundContact.h"
#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "ZAV_Simulator/Model/Vec3.h"
#include "ZAV_Simulator/Model/World.h"

namespace simulator {

// Where the controls stand during one step.
struct ControlState {
  double stickX = 0.0;
  double stickY = 0.0;
  double throttle = 0.0;  // 0 .. Engine::kFullThrottle
  bool held[kControlKeyCount] = {};

  bool Held(ControlKey key) const { return held[static_cast<int>(key)]; }
};

class FlightModel {
 public:
  // A touch-down beyond these (or with the gear not down) wrecks the aircraft.
  static constexpr double kCrashSinkFpm = GroundContact::kCrashSinkFpm;
  static constexpr double kCrashBankDeg = GroundContact::kCrashBankDeg;
  // Back on the ground sooner than this after leaving it, the aircraft has
  // bounced: still the same landing.
  static constexpr double kBounceSeconds = 5.0;

  FlightModel(AircraftType type, std::shared_ptr<const World> world);

  // Standing still on a runway's centreline, the distance along it from the threshold.
  void PlaceOnRunway(const Runway& runway, double alongFt);
  // Flying wings level at an indicated airspeed; returns the controls that hold it level.
  ControlState PlaceInFlight(double latitudeDeg, double longitudeDeg, double altitudeFt, double headingDeg,
                             double airspeedKt);

  void Step(const ControlState& controls, double dt);
  // 'G': the gear starts moving the other way (not while the wheels carry the aircraft).
  void ToggleGear();

  // The stick (-1 .. 1) whose angle of attack holds the flight path level at
  // this speed and bank (a steep bank counts as kMostTrimmedBankDeg); 0 on the
  // wheels or too slow to fly.
  double LevelFlightStickY() const;
  static constexpr double kMostTrimmedBankDeg = 60.0;

  // Everything but the clock and the controls.
  TruthSnapshot Snapshot() const;
  Vec3 Position() const { return position_; }

 private:
  // Wings and flight path level, nothing turning, no climb: where every
  // placing and every touch-down starts from.
  void LevelMotion();
  // A new flight: level, whole, not braking.
  void StartFlight();
  void Pitch(double stickY, const Airflow& flow, double dt);
  void RollOnGround(const ControlState& controls, const Aerodynamics::Forces& forces, double dt);
  void FlyThroughAir(const ControlState& controls, const Airflow& flow, const Aerodynamics::Forces& forces, double dt);
  // Lands the aircraft if the wheels (or the belly) have reached the ground.
  void TouchDownIfLanded();
  void TouchDown();
  Vec3 WindVelocity() const;  // ft/s, earth-centred, at the current position
  void MoveOverGround(Vec3 groundVelocity, double climbFtS, double dt);
  double AirspeedOnGround() const;

  const AircraftParameters* parameters_;
  std::shared_ptr<const World> world_;
  Engine engine_;
  Aerodynamics aerodynamics_;
  GroundContact ground_;

  Vec3 position_{1.0, 0.0, 0.0};  // unit vector
  double altitudeFt_ = 0.0;
  double headingDeg_ = 0.0;
  double speedFtS_ = 0.0;  // true airspeed in the air, ground speed on the ground
  double flightPathDeg_ = 0.0;
  double alphaDeg_ = 0.0;
  double alphaRateDegS_ = 0.0;
  double bankDeg_ = 0.0;
  double rollRateDegS_ = 0.0;
  bool onGround_ = false;
  bool braking_ = false;
  bool crashed_ = false;
  CrashCause crashCause_ = CrashCause::None;
  double touchdownSinkFpm_ = 0.0;
  double landingSinkFpm_ = 0.0;
  double airborneS_ = 0.0;  // since the wheels last left the ground
  std::uint32_t landings_ = 0;
  double groundElevationFt_ = 0.0;
  Vec3 lastGroundVelocity_{};
  double lastClimbFtS_ = 0.0;
};

}  // namespace simulator

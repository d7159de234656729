#pragma once
// The aircraft on its wheels: the undercarriage going up and down, the nose
// held between resting on the wheels and the tail striking, rolling against
// friction and brakes, steering by one brake, the moment the wings lift it
// off, and whether a touch-down is survived.

#include "ZAV_Simulator/Model/AircraftParameters.h"
#include "ZAV_Simulator/Model/CrashCause.h"

namespace simulator {

class GroundContact {
 public:
  // A touch-down beyond these (or with the gear not down) wrecks the aircraft.
  static constexpr double kCrashSinkFpm = 1500.0;
  static constexpr double kCrashBankDeg = 30.0;

  struct Brakes {
    bool left = false;
    bool right = false;
  };

  explicit GroundContact(const AircraftParameters& parameters) : parameters_(&parameters) {}

  // The gear at rest, fully down or fully up.
  void PlaceGear(bool down);
  // The gear starts moving the other way; not while the wheels carry the aircraft.
  void ToggleGear(bool onWheels);
  void MoveGear(double dt);
  double GearPosition() const { return gearPosition_; }   // 0 up .. 1 down
  bool GearDown() const { return gearPosition_ >= 1.0; }  // fully down and locked
  bool GearCommandedDown() const { return gearCommandedDown_; }

  // On the wheels the elevator can only lift the nose, and only with speed.
  double AlphaAskedOnWheelsDeg(double askedDeg, double indicatedKt) const;
  // The angle of attack the wheels and the tail leave the aircraft.
  double NoseHeldDeg(double alphaDeg) const;
  bool LiftsOff(double normalLb) const;

  // The speed (ft/s along the ground) after rolling for a time, pushed along
  // by a force against the friction of the wheels, the brakes or the belly.
  double RolledSpeedFtS(double speedFtS, double alongLb, double normalLb, Brakes brakes, double dt) const;
  // One brake alone swings the aircraft to its side, as tight as the wheels
  // allow and the tyres hold: degrees per second, right positive, 0 if not.
  double SteeringRateDegS(double speedFtS, Brakes brakes) const;

  // What wrecks the aircraft at a touch-down at this descent rate (ft/min)
  // and bank, None when it survives.
  CrashCause WreckedBy(double sinkFpm, double bankDeg) const;
  bool Wrecks(double sinkFpm, double bankDeg) const { return WreckedBy(sinkFpm, bankDeg) != CrashCause::None; }

 private:
  const AircraftParameters* parameters_;
  double gearPosition_ = 1.0;
  bool gearCommandedDown_ = true;
};

}  // namespace simulator

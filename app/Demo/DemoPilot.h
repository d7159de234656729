#pragma once
// The demonstration's stand-in pilot, not the autopilot: it flies on the
// simulator's truth with a few proportional loops. Full throttle, take-off
// roll, rotate, climb at a fixed speed, gear up where it retracts, a right
// turn of 90 degrees at 1000 ft above the field, level off, throttle back,
// and a turn back to the runway heading.
//
// Pure arithmetic: it decides the stick and the throttle; whoever runs it
// posts them to the render window.

#include <string_view>

#include "ZAV_Simulator/Model/AircraftType.h"
#include "ZAV_Simulator/Model/TruthSnapshot.h"

namespace ornavel {

// What the pilot's hands do after one look at the aircraft.
struct DemoPilotHands {
  double stickX = 0.0;    // -1 .. 1, right rolls right
  double stickY = 0.0;    // -1 .. 1, positive raises the nose
  double throttle = 0.0;  // the throttle wanted, 0 .. 1000
  bool gearUp = false;    // press G once
};

class DemoPilot {
 public:
  // The legs in order; each climbs until it levels off at the level altitude.
  enum class Phase { TakeOffRoll, Rotate, Climb, TurnOut, Outbound, TurnBack, Inbound };
  enum class Vertical { Climbing, LevellingOff, Level };

  DemoPilot(simulator::AircraftType type, double runwayHeadingDeg, double fieldElevationFt);

  // One look, `seconds` after the previous one.
  DemoPilotHands Decide(const simulator::TruthSnapshot& aircraft, double seconds);

  // What the pilot is doing, for the table: "take-off roll", "rotate",
  // "turn right", "turn left", else "climb", "level off" or "level".
  std::string_view Activity() const;

 private:
  void NextPhase(const simulator::TruthSnapshot& aircraft);
  double PitchStick(const simulator::TruthSnapshot& aircraft, double pitchTargetDeg, double seconds);
  double BankStick(const simulator::TruthSnapshot& aircraft, double bankTargetDeg) const;
  double BankForHeading(const simulator::TruthSnapshot& aircraft, double headingDeg) const;

  double runwayHeadingDeg_;
  double fieldElevationFt_;
  double rotateKt_;
  double climbKt_;
  double rotatePitchDeg_;
  double maxPitchDeg_;
  double levelFt_;
  double cruiseThrottle_;
  double maxRollRateDegS_;
  bool retractableGear_;

  Phase phase_ = Phase::TakeOffRoll;
  Vertical vertical_ = Vertical::Climbing;
  double pitchIntegral_ = 0.0;
  double levelTime_ = 0.0;  // seconds flown level so far
  bool gearRaised_ = false;
};

}  // namespace ornavel

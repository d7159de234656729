#pragma once
// The aircraft as it truly is at one moment: for tests, trials and the
// render window. Feet, knots, feet per minute, degrees.

#include <cstdint>

#include "ZAV_Simulator/Model/AircraftType.h"
#include "ZAV_Simulator/Model/CrashCause.h"

namespace simulator {

struct TruthSnapshot {
  double time = 0.0;  // seconds on the simulator's clock
  std::uint64_t steps = 0;
  AircraftType aircraft = AircraftType::SR22;

  double latitude = 0.0;
  double longitude = 0.0;
  double altitudeFt = 0.0;         // above the sphere
  double groundElevationFt = 0.0;  // terrain under the aircraft
  double heightAboveGroundFt = 0.0;
  double headingDeg = 0.0;  // 0 .. 360, true
  double pitchDeg = 0.0;
  double bankDeg = 0.0;  // -180 .. 180, right wing down positive
  double angleOfAttackDeg = 0.0;
  double airspeedKt = 0.0;  // indicated
  double trueAirspeedKt = 0.0;
  double groundSpeedKt = 0.0;
  double trackDeg = 0.0;  // direction moved over the ground
  double verticalSpeedFpm = 0.0;
  double throttle = 0.0;      // 0 .. 1000
  double engine = 0.0;        // 0 .. 1, where the engine has spooled to
  double stickX = 0.0;        // -1 .. 1, the aileron
  double elevator = 0.0;      // -1 .. 1, stick y (positive raises the nose)
  double gearPosition = 1.0;  // 0 up .. 1 down
  bool gearDown = true;       // fully down and locked
  bool gearCommandedDown = true;
  bool onGround = false;
  bool braking = false;  // both brakes held
  bool stalled = false;
  bool crashed = false;  // hit the ground too hard: it moves no more
  CrashCause crashCause = CrashCause::None;
  double touchdownSinkFpm = 0.0;  // rate of descent at the last touch-down
  double landingSinkFpm = 0.0;    // the hardest touch-down of the latest landing, bounces included
  std::uint32_t landings = 0;     // since placed; a bounce is no new one
};

}  // namespace simulator

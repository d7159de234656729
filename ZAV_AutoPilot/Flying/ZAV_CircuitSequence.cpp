/*
 * Runs a circuit as a state machine advanced one call at a time. Each state either waits and
 * returns, or sets commands, presses the gear key, or starts the take-off or landing sequence, and
 * then moves on. The command, the take-off point and the fresh-position wait are passed in and
 * changed in place. The departure fraction and the first circuit's runway stay in the object from
 * one circuit to the next. ZAV_Start sets the first state and forgets the circuit runway.
 */
#include "ZAV_AutoPilot/Flying/ZAV_CircuitSequence.h"

#include <cmath>
#include <cstdint>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"
#include "ZAV_AutoPilot/Flying/ZAV_GreatCircle.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceMath.h"

namespace {

// The departure heading is taken this high above the start, feet.
constexpr double kDepartureHeight = 500.0;
// The circuit turns back this far from the start: 10 km, in feet.
constexpr double kTurnBackFeet = 32808.39895013123;
// Below 1 knot on the HUD the aircraft counts as stopped, and it then waits two seconds before
// taking off again.
constexpr double kStoppedSpeed = 1.0;
constexpr double kStoppedSeconds = 2.0;
// The random draw has the 15 bits of the original generator.
constexpr std::uint32_t kDrawRange = 32768;

}  // namespace

void ZAV_CircuitSequence::ZAV_Start() {
  ZAV_State.ZAV_Set(ZAV_CIRCUIT_START);
  ZAV_Active = true;
  ZAV_HasCircuitRunway = false;
}

void ZAV_CircuitSequence::ZAV_Step(ZAV_SequenceStep& step, ZAV_TakeOffPoint& point, ZAV_FreshPositionWait& wait,
                                   ZAV_TakeOffSequence& takeOff, ZAV_LandingSequence& landing) {
  ZAV_AutopilotCommand& command = step.ZAV_Command;
  const ZAV_Thread_HUD_Stuff& hud = step.ZAV_HUD;
  switch (ZAV_State.ZAV_GetTheValue()) {
    case ZAV_CIRCUIT_START: {
      // The clock's seconds are converted to whole nanoseconds and cut to 32 bits for the seed.
      // The modulo by 2^15 makes the fraction lie in [0, 1) in steps of 1/32768.
      const auto nanoseconds = static_cast<std::uint64_t>(std::llround(step.ZAV_Now.ZAV_GetSeconds() * 1e9));
      ZAV_Random.seed(static_cast<std::uint32_t>(nanoseconds));
      ZAV_Fraction = static_cast<double>(ZAV_Random() % kDrawRange) / kDrawRange;
      // Nothing is commanded and the wait is reset, so the take-off state starts from a fresh
      // position.
      ZAV_ClearIsCommanded(command);
      wait.ZAV_Reset();
      ZAV_State.ZAV_Set(ZAV_CIRCUIT_TAKE_OFF);
      return;
    }
    case ZAV_CIRCUIT_TAKE_OFF:
      ZAV_TakeOff(step, point, wait, takeOff);
      return;
    case ZAV_CIRCUIT_CLIMB_OUT:
      // While the take-off sequence still holds its flag, the climb-out goes on. Once the flag is
      // cleared, the altitude hold takes over and the gear goes up.
      if (command.ZAV_TakeOffFlag().ZAV_GetTheValue()) {
        return;
      }
      command.ZAV_SetTakeOffFlag(false);
      command.ZAV_SetAltitudeIsCommanded(true);
      step.ZAV_Output.ZAV_PressGearKey();  // up
      ZAV_State.ZAV_Set(ZAV_CIRCUIT_DEPART);
      return;
    case ZAV_CIRCUIT_DEPART:
      // Without a HUD altitude this state waits. The departure heading is chosen only once the
      // aircraft is more than 500 feet above the take-off point's altitude.
      if (!hud.ZAV_HasAltitude ||
          hud.ZAV_Measured_HUD_Altitude <= point.ZAV_Altitude.ZAV_GetTheValue() + kDepartureHeight) {
        return;
      }
      // The fraction is moved on before it becomes a heading relative to the runway heading, so
      // successive departures differ.
      ZAV_Fraction = ZAV_NextCircuitFraction(ZAV_Fraction);
      command.ZAV_SetHeadingCommanded(ZAV_CircuitHeading(point.ZAV_Heading.ZAV_GetTheValue(), ZAV_Fraction));
      command.ZAV_SetHeadingIsCommanded(true);
      ZAV_State.ZAV_Set(ZAV_CIRCUIT_FLY_AWAY);
      return;
    case ZAV_CIRCUIT_FLY_AWAY: {
      // The great-circle distance in nautical miles, from the estimated position to the current
      // take-off point, is converted to feet for the 10 km test.
      const double feet =
          ZAV_GreatCircleDistanceNM(step.ZAV_EstimatedLatitude, step.ZAV_EstimatedLongitude,
                                    point.ZAV_Latitude.ZAV_GetTheValue(), point.ZAV_Longitude.ZAV_GetTheValue()) *
          ZAV_FeetPerNauticalMile;
      if (feet < kTurnBackFeet) {
        return;
      }
      step.ZAV_Output.ZAV_PressGearKey();  // down
      // The point is swapped to the first circuit's runway before the landing starts from the
      // current altitude.
      point = ZAV_CircuitRunway;
      landing.ZAV_Start(step.ZAV_AltitudeNow());
      command.ZAV_SetLandFlag(true);
      ZAV_State.ZAV_Set(ZAV_CIRCUIT_LAND);
      return;
    }
    case ZAV_CIRCUIT_LAND:
      // Without a HUD speed the state waits. Once the speed is under 1 knot, the land flag drops
      // and the stopwatch starts.
      if (!hud.ZAV_HasSpeed || hud.ZAV_Measured_HUD_Speed >= kStoppedSpeed) {
        return;
      }
      command.ZAV_SetLandFlag(false);
      ZAV_Stopwatch.ZAV_CopyFrom(step.ZAV_Now);
      ZAV_State.ZAV_Set(ZAV_CIRCUIT_STOPPED);
      return;
    default:
      // After two seconds, the take-off is tried in this same call. If no fresh position is ready
      // yet, the take-off state retries it on later calls.
      ZAV_CHECK(ZAV_State.ZAV_GetTheValue() == ZAV_CIRCUIT_STOPPED);
      if (step.ZAV_Now.ZAV_Difference(ZAV_Stopwatch) < kStoppedSeconds) {
        return;
      }
      ZAV_State.ZAV_Set(ZAV_CIRCUIT_TAKE_OFF);
      ZAV_TakeOff(step, point, wait, takeOff);
      return;
  }
}

void ZAV_CircuitSequence::ZAV_TakeOff(ZAV_SequenceStep& step, ZAV_TakeOffPoint& point, ZAV_FreshPositionWait& wait,
                                      ZAV_TakeOffSequence& takeOff) {
  // Nothing happens until the wait reports a fresh position. The first success copies the point,
  // as it stands after the wait, into the circuit runway.
  if (!wait.ZAV_Step(step, point)) {
    return;
  }
  if (!ZAV_HasCircuitRunway) {
    ZAV_CircuitRunway = point;
    ZAV_HasCircuitRunway = true;
  }
  ZAV_AutopilotCommand& command = step.ZAV_Command;
  const ZAV_PerformanceRow& row = step.ZAV_Row;
  // Altitude and heading are set before the take-off sequence starts with the performance row's
  // climb-out values. The flags are then raised and the state moves to climb out.
  command.ZAV_SetAltitudeCommanded(ZAV_TakeOffAltitude(point.ZAV_Altitude.ZAV_GetTheValue()));
  command.ZAV_SetHeadingCommanded(point.ZAV_Heading.ZAV_GetTheValue());
  takeOff.ZAV_Start(command, row.ZAV_ClimbOutSpeed, row.ZAV_ClimbOutVerticalSpeed, row.ZAV_CircuitLevelOffHeight);
  ZAV_SetIsCommanded(command, true, false, true, true, false);
  command.ZAV_SetLandFlag(false);
  command.ZAV_SetTakeOffFlag(true);
  ZAV_State.ZAV_Set(ZAV_CIRCUIT_CLIMB_OUT);
}

/*
 * Runs the take-off as a three-state machine, one state per call of ZAV_Step. ZAV_Start engages
 * the autopilot at once with speed and vertical speed held; the first step drops every hold and
 * restarts the shared fresh-position wait; once the wait has filled the take-off point, the
 * climb-out is commanded from the aircraft's performance row, and the sequence ends when the HUD
 * altitude exceeds the point's altitude plus the level-off height. The stored level-off height
 * carries the start's value into the later re-command.
 */
#include "ZAV_AutoPilot/Flying/ZAV_TakeOffSequence.h"

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceMath.h"

void ZAV_TakeOffSequence::ZAV_Start(ZAV_AutopilotCommand& command, double speed, double verticalSpeed,
                                    double levelOffHeight) {
  ZAV_CommandTakeOff(command, speed, verticalSpeed, levelOffHeight);
  ZAV_State.ZAV_Set(ZAV_TAKEOFF_START);
  ZAV_Active = true;
}

void ZAV_TakeOffSequence::ZAV_CommandTakeOff(ZAV_AutopilotCommand& command, double speed, double verticalSpeed,
                                             double levelOffHeight) {
  // Stopped before the holds and flags change, then set to flying last, so the record passes
  // through stopped each time the take-off is commanded.
  command.ZAV_SetMode(ZAV_MODE_STOPPED);
  ZAV_ClearIsCommanded(command);
  command.ZAV_SetLandFlag(false);
  command.ZAV_SetTakeOffFlag(false);
  // Kept for the re-command after the wait and for the climb's end test.
  ZAV_LevelOffHeight.ZAV_Set(levelOffHeight);
  command.ZAV_SetSpeedCommanded(speed);
  command.ZAV_SetVerticalSpeedCommanded(verticalSpeed);
  command.ZAV_SetSpeedIsCommanded(true);
  command.ZAV_SetVerticalSpeedIsCommanded(true);
  command.ZAV_SetMode(ZAV_MODE_FLYING);
  command.ZAV_SetTakeOffFlag(true);
}

bool ZAV_TakeOffSequence::ZAV_Step(ZAV_SequenceStep& step, ZAV_TakeOffPoint& point, ZAV_FreshPositionWait& wait) {
  ZAV_AutopilotCommand& command = step.ZAV_Command;
  switch (ZAV_State.ZAV_GetTheValue()) {
    case ZAV_TAKEOFF_START:
      ZAV_ClearIsCommanded(command);
      // A wait left half way by an earlier sequence would otherwise end at once on a stale count.
      wait.ZAV_Reset();
      ZAV_State.ZAV_Set(ZAV_TAKEOFF_WAIT);
      return false;
    case ZAV_TAKEOFF_WAIT:
      if (!wait.ZAV_Step(step, point)) {
        return false;
      }
      // The altitude and heading targets are set first; ZAV_CommandTakeOff clears only the
      // is-commanded fields, and the heading hold is switched back on after it.
      command.ZAV_SetAltitudeCommanded(ZAV_TakeOffAltitude(point.ZAV_Altitude.ZAV_GetTheValue()));
      command.ZAV_SetHeadingCommanded(point.ZAV_Heading.ZAV_GetTheValue());
      ZAV_CommandTakeOff(command, step.ZAV_Row.ZAV_ClimbOutSpeed, step.ZAV_Row.ZAV_ClimbOutVerticalSpeed,
                         ZAV_LevelOffHeight.ZAV_GetTheValue());
      ZAV_SetIsCommanded(command, false, false, true, true, true);
      ZAV_State.ZAV_Set(ZAV_TAKEOFF_CLIMB);
      return false;
    default: {
      ZAV_CHECK(ZAV_State.ZAV_GetTheValue() == ZAV_TAKEOFF_CLIMB);
      const ZAV_Thread_HUD_Stuff& hud = step.ZAV_HUD;
      const double levelOffAltitude = point.ZAV_Altitude.ZAV_GetTheValue() + ZAV_LevelOffHeight.ZAV_GetTheValue();
      // With no HUD altitude the climb goes on; with a point at 1234 feet and 500 feet to level
      // off, it ends at the first reading above 1734.
      if (!hud.ZAV_HasAltitude || hud.ZAV_Measured_HUD_Altitude <= levelOffAltitude) {
        return false;
      }
      command.ZAV_SetTakeOffFlag(false);
      ZAV_Active = false;
      return true;
    }
  }
}

/*
 * Walks the owned waypoint list from the current index on each step. Records that take no time are
 * consumed inside a loop: speed changes, gear presses, and positions under 30 seconds away. The
 * loop stops at the first record that needs time: a distant position, a landing or a take-off.
 * That record is copied out so the switch after the loop can act on it.
 */
#include "ZAV_AutoPilot/Flying/ZAV_WaypointFollowing.h"

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/Flying/ZAV_GreatCircle.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceMath.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"

namespace {

// A waypoint closer than this in time counts as reached.
constexpr double kReachedSeconds = 30.0;

enum class ZAV_NextRecord { ZAV_NONE, ZAV_POSITION, ZAV_LAND, ZAV_TAKEOFF };

}  // namespace

void ZAV_WaypointFollowing::ZAV_SetHeadingForWaypointN(ZAV_SequenceOutput& output, int index) {
  ZAV_HeadingForWaypointN = index;
  output.ZAV_PostToMainWindow(ZAV_MSG_CURRENT_WAYPOINT, index);
}

void ZAV_WaypointFollowing::ZAV_Advance(ZAV_SequenceOutput& output) {
  // Without a running plan there is nothing to move on (a take-off of its own ends here too).
  if (ZAV_pZAV_WaypointsInfo == nullptr || ZAV_HeadingForWaypointN < 0 ||
      ZAV_HeadingForWaypointN >= ZAV_pZAV_WaypointsInfo->ZAV_Waypoints.ZAV_GetNUsed()) {
    return;
  }
  ZAV_SetHeadingForWaypointN(output, ZAV_HeadingForWaypointN + 1);
}

void ZAV_WaypointFollowing::ZAV_Step(ZAV_SequenceStep& step, ZAV_TakeOffPoint& point, ZAV_TakeOffSequence& takeOff,
                                     ZAV_LandingSequence& landing) {
  // The HUD speed is required because the time to go to each position waypoint is computed from
  // it.
  if (ZAV_pZAV_WaypointsInfo == nullptr || ZAV_HeadingForWaypointN == -1 || !step.ZAV_HUD.ZAV_HasSpeed) {
    return;
  }
  ZAV_AutopilotCommand& command = step.ZAV_Command;
  ZAV_SequenceOutput& output = step.ZAV_Output;
  ZAV_NextRecord next = ZAV_NextRecord::ZAV_NONE;
  ZAV_Waypoint record;
  for (;;) {
    // Running off the end reports the plan done and sets the index to -1 directly, without a
    // CURRENT_WAYPOINT post; later steps then return at the guard above.
    if (ZAV_HeadingForWaypointN >= ZAV_pZAV_WaypointsInfo->ZAV_Waypoints.ZAV_GetNUsed()) {
      output.ZAV_PostToMainWindow(ZAV_MSG_FLIGHTPLAN_DONE, 0);
      ZAV_HeadingForWaypointN = -1;
      break;
    }
    ZAV_CHECK(ZAV_HeadingForWaypointN >= 0 &&
              ZAV_HeadingForWaypointN < ZAV_pZAV_WaypointsInfo->ZAV_Waypoints.ZAV_GetNUsed());
    record = ZAV_pZAV_WaypointsInfo->ZAV_Waypoints[ZAV_HeadingForWaypointN];
    // Flags are tested in this order, so a record acts only on its first matching flag. A record
    // with none of these flags is passed over.
    if ((record.ZAV_Flags & ZAV_WPF_SPEEDCHANGE) != 0) {
      command.ZAV_SetSpeedCommanded(record.ZAV_Speed);
    } else if ((record.ZAV_Flags & ZAV_WPF_GEAR) != 0) {
      output.ZAV_PressGearKey();
    } else if ((record.ZAV_Flags & ZAV_WPF_TAKEOFF) != 0) {
      next = ZAV_NextRecord::ZAV_TAKEOFF;
      break;
    } else if ((record.ZAV_Flags & ZAV_WPF_LAND) != 0) {
      next = ZAV_NextRecord::ZAV_LAND;
      break;
    } else if ((record.ZAV_Flags & ZAV_WPF_POSITION) != 0) {
      const double distance = ZAV_GreatCircleDistanceNM(step.ZAV_EstimatedLatitude, step.ZAV_EstimatedLongitude,
                                                        record.ZAV_Latitude, record.ZAV_Longitude);
      const double seconds = ZAV_TimeToGo(distance, step.ZAV_HUD.ZAV_Measured_HUD_Speed);
      // A position under 30 seconds away counts as reached and falls through to ZAV_Advance, so
      // several near waypoints can be passed in one step.
      if (seconds >= kReachedSeconds) {
        next = ZAV_NextRecord::ZAV_POSITION;
        output.ZAV_PostToMainWindow(ZAV_MSG_FLIGHTPLAN_ETA, ZAV_WholeSeconds(seconds));
        break;
      }
    }
    // Reached only by consumed records. A take-off, a landing or a distant position breaks out
    // first and leaves the index on that record.
    ZAV_Advance(output);
  }

  if (next != ZAV_NextRecord::ZAV_POSITION && next != ZAV_NextRecord::ZAV_LAND) {
    output.ZAV_PostToMainWindow(ZAV_MSG_FLIGHTPLAN_ETA, -1);
  }
  switch (next) {
    case ZAV_NextRecord::ZAV_POSITION:
      command.ZAV_SetHeadingCommanded(ZAV_InitialGreatCircleCourse(
          step.ZAV_EstimatedLatitude, step.ZAV_EstimatedLongitude, record.ZAV_Latitude, record.ZAV_Longitude));
      command.ZAV_SetAltitudeCommanded(record.ZAV_Altitude);
      command.ZAV_SetHeadingIsCommanded(true);
      command.ZAV_SetAltitudeIsCommanded(true);
      break;
    case ZAV_NextRecord::ZAV_LAND:
      // The land flag keeps the landing from restarting on later steps while the index stays on
      // this record; the take-off flag below does the same.
      if (!command.ZAV_LandFlag().ZAV_GetTheValue()) {
        point.ZAV_SetFrom(record);
        landing.ZAV_Start(step.ZAV_AltitudeNow());
        command.ZAV_SetLandFlag(true);
      }
      break;
    case ZAV_NextRecord::ZAV_TAKEOFF:
      if (!command.ZAV_TakeOffFlag().ZAV_GetTheValue()) {
        takeOff.ZAV_Start(command, record.ZAV_Speed, record.ZAV_VerticalSpeed, record.ZAV_Height);
        command.ZAV_SetTakeOffFlag(true);
      }
      break;
    case ZAV_NextRecord::ZAV_NONE:
      break;
  }
}

/*
 * Drives the landing as a three-state machine, one state per call of ZAV_Step. ZAV_Start records
 * the hold altitude and whether the approach is aided; each approach step then fills the command
 * record either from ZAV_ApproachStep's orders or from ZAV_AidedApproach, and both paths end in
 * ZAV_ApproachSpeedStep for the speed target, the time-to-threshold report and the flare's speed
 * cut. The approach phase and the flare cut persist between steps, so they must be reset only at
 * the start of a landing.
 */
#include "ZAV_AutoPilot/Flying/ZAV_LandingSequence.h"

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"

namespace {

// Below this speed the aircraft counts as stopped, knots.
constexpr double kStoppedSpeed = 1.0;
// Stopped this long, the brakes come off.
constexpr double kStoppedSeconds = 2.0;
// Below this height above the ground the throttle is closed for the flare.
constexpr double kFlareHeight = 50.0;

}  // namespace

void ZAV_LandingSequence::ZAV_Start(double startAltitude) {
  ZAV_ApproachStartAltitude.ZAV_Set(startAltitude);
  ZAV_ApproachPhase = ZAV_APPROACH_START;
  // The option is read once here, so turning it on or off mid-landing does not switch approach
  // method until the next start.
  ZAV_Aided = ZAV_AidedApproachEnabled.load();
  ZAV_State.ZAV_Set(ZAV_LANDING_START);
  ZAV_Active = true;
}

bool ZAV_LandingSequence::ZAV_Step(ZAV_SequenceStep& step, const ZAV_TakeOffPoint& runway) {
  ZAV_AutopilotCommand& command = step.ZAV_Command;
  const ZAV_Thread_HUD_Stuff& hud = step.ZAV_HUD;
  switch (ZAV_State.ZAV_GetTheValue()) {
    case ZAV_LANDING_START:
      // Only heading and speed stay held; altitude, bank and vertical speed are released before
      // the approach sets its own.
      ZAV_SetIsCommanded(command, false, false, true, true, false);
      // Cleared per landing: once cut, the speed target stays at zero for the rest of this
      // landing.
      ZAV_FlareSpeedCut = false;
      if (ZAV_Aided) {
        ZAV_vZAV_AidedApproach.ZAV_Begin(step, runway.ZAV_GetRunway());
      }
      ZAV_State.ZAV_Set(ZAV_LANDING_APPROACH);
      // The approach is flown in the same step as the start, so no step passes with no guidance.
      [[fallthrough]];
    case ZAV_LANDING_APPROACH:
      if (!hud.ZAV_HasSpeed) {
        return false;  // rolling or stopped cannot be told
      }
      // At 1 knot or more the aircraft still counts as moving; below it the landing is treated as
      // stopped and guidance ends.
      if (hud.ZAV_Measured_HUD_Speed >= kStoppedSpeed) {
        if (ZAV_Aided) {
          ZAV_AidedApproachStep(step, runway.ZAV_GetRunway());
        } else {
          ZAV_Approach(step, runway.ZAV_GetRunway());
        }
        return false;
      }
      // All holds are released and the stop time noted; the speed is not checked again while
      // waiting.
      ZAV_ClearIsCommanded(command);
      ZAV_Stopwatch.ZAV_CopyFrom(step.ZAV_Now);
      ZAV_State.ZAV_Set(ZAV_LANDING_STOPPED);
      return false;
    default:
      ZAV_CHECK(ZAV_State.ZAV_GetTheValue() == ZAV_LANDING_STOPPED);
      // Stopped at 10.0 s, the brakes come off at the first step at or after 12.0 s.
      if (step.ZAV_Now.ZAV_Difference(ZAV_Stopwatch) < kStoppedSeconds) {
        return false;
      }
      step.ZAV_Output.ZAV_ReleaseBrakes();
      // The land flag is cleared only here, after the brakes are released, so the landing ends on
      // the ground.
      command.ZAV_SetLandFlag(false);
      ZAV_Active = false;
      return true;
  }
}

void ZAV_LandingSequence::ZAV_Approach(ZAV_SequenceStep& step, const ZAV_Runway& runway) {
  ZAV_AutopilotCommand& command = step.ZAV_Command;
  const ZAV_ApproachPosition position{step.ZAV_EstimatedLatitude, step.ZAV_EstimatedLongitude,
                                      step.ZAV_EstimatedAltitude, step.ZAV_AltitudeNow(),
                                      step.ZAV_HUD.ZAV_Measured_HUD_Speed};
  // The phase goes in and the updated phase comes back, so the guidance keeps its progress across
  // steps.
  const ZAV_ApproachOrders orders = ZAV_ApproachStep(runway, position, ZAV_ApproachPhase);
  ZAV_ApproachPhase = orders.ZAV_Phase;

  command.ZAV_SetHeadingCommanded(orders.ZAV_Heading);
  command.ZAV_SetHeadingIsCommanded(true);
  step.ZAV_Output.ZAV_PostToMainWindow(ZAV_MSG_MARKER_ZONE, orders.ZAV_MarkerZone);

  // Past the threshold the altitude hold is dropped in favour of the ordered sink; before it, a
  // hold keeps the start altitude while below the glide path, else the ordered vertical speed is
  // flown.
  if (orders.ZAV_PastThreshold) {
    command.ZAV_SetAltitudeIsCommanded(false);
    command.ZAV_SetVerticalSpeedCommanded(orders.ZAV_VerticalSpeed);
    command.ZAV_SetVerticalSpeedIsCommanded(true);
  } else if (orders.ZAV_Hold) {
    command.ZAV_SetAltitudeCommanded(ZAV_ApproachStartAltitude.ZAV_GetTheValue());
    command.ZAV_SetAltitudeIsCommanded(true);
  } else {
    command.ZAV_SetVerticalSpeedCommanded(orders.ZAV_VerticalSpeed);
    command.ZAV_SetVerticalSpeedIsCommanded(true);
  }
  // The plain approach uses the same distance for the time to the threshold and for the speed
  // schedule.
  ZAV_ApproachSpeedStep(step, orders.ZAV_BeforeThreshold, orders.ZAV_BeforeThreshold);
}

void ZAV_LandingSequence::ZAV_AidedApproachStep(ZAV_SequenceStep& step, const ZAV_Runway& runway) {
  ZAV_AutopilotCommand& command = step.ZAV_Command;
  const ZAV_AidedOrders orders = ZAV_vZAV_AidedApproach.ZAV_Step(step, runway);
  // Close to the ground the wheels steer firmly so a crabbed touch-down is straightened.
  if (step.ZAV_HeightAboveGround < ZAV_OnGroundHeight) {
    step.ZAV_Output.ZAV_SteerFirmly();
  }
  command.ZAV_SetHeadingCommanded(orders.ZAV_Heading);
  // A bank order sets the bank hold instead of the heading hold; the heading value is still
  // written either way.
  if (orders.ZAV_ByBank) {
    command.ZAV_SetBankCommanded(orders.ZAV_Bank);
    command.ZAV_SetBankIsCommanded(true);
  } else {
    command.ZAV_SetHeadingIsCommanded(true);
  }
  step.ZAV_Output.ZAV_PostToMainWindow(ZAV_MSG_MARKER_ZONE, orders.ZAV_MarkerZone);
  if (orders.ZAV_Hold) {
    // The aided approach supplies its own hold altitude rather than the one given at the start.
    command.ZAV_SetAltitudeCommanded(orders.ZAV_HoldAltitude);
    command.ZAV_SetAltitudeIsCommanded(true);
  } else {
    command.ZAV_SetVerticalSpeedCommanded(orders.ZAV_VerticalSpeed);
    command.ZAV_SetVerticalSpeedIsCommanded(true);
  }
  ZAV_ApproachSpeedStep(step, orders.ZAV_BeforeThreshold, orders.ZAV_SpeedBefore);
}

void ZAV_LandingSequence::ZAV_ApproachSpeedStep(ZAV_SequenceStep& step, double before, double speedBefore) {
  ZAV_AutopilotCommand& command = step.ZAV_Command;
  // Does nothing while speed is not held or once the flare has cut it.
  if (!command.ZAV_SpeedIsCommanded().ZAV_GetTheValue() || ZAV_FlareSpeedCut) {
    return;
  }
  if (step.ZAV_HeightAboveGround < kFlareHeight) {
    // Under 50 feet above ground the speed target goes to zero, and -1 tells the main window there
    // is no time to the threshold any more.
    command.ZAV_SetSpeedCommanded(0.0);
    ZAV_FlareSpeedCut = true;
    step.ZAV_Output.ZAV_PostToMainWindow(ZAV_MSG_FLIGHTPLAN_ETA, -1);
    return;
  }
  const double speed =
      ZAV_ApproachSpeed(speedBefore, step.ZAV_Row.ZAV_FinalApproachSpeed, step.ZAV_Row.ZAV_InitialApproachSpeed);
  command.ZAV_SetSpeedCommanded(speed);
  // The time reported is at the speed just commanded.
  step.ZAV_Output.ZAV_PostToMainWindow(ZAV_MSG_FLIGHTPLAN_ETA, ZAV_SecondsToThreshold(before, speed));
  command.ZAV_SetSpeedIsCommanded(true);
}

/*
 * Runs the tuning search one state per call. ZAV_Start arms the start state, and each ZAV_Step
 * reads the step's HUD readings, controller status and time, then writes altitude, vertical-speed
 * and gain commands into the step's command record. A trial that lasts its full time raises the
 * trial number and levels off again at the same altitude. A failed trial raises the test altitude
 * by 1000 feet and restarts from trial 1. ZAV_Step never reads ZAV_Active.
 */
#include "ZAV_AutoPilot/Flying/ZAV_TuningSequence.h"

#include <cmath>

#include "ZAV_AutoPilot/ControlLaws/ZAV_AutoSensitivityOff.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_AutoPilot/Records/ZAV_PackedNumber.h"

namespace {

constexpr int kFirstTestAltitude = 1000;
constexpr int kTestAltitudeStep = 1000;
constexpr int kTrialPlaces = 2;
constexpr double kTestVerticalSpeed = 50.0;
// Level: this close to the test altitude and this slow.
constexpr double kLevelAltitude = 20.0;
constexpr double kLevelVerticalSpeed = 20.0;
// A trial lasts this long and fails on any of these.
constexpr double kTrialSeconds = 10.0;
constexpr double kSaturatedOutput = 998.0;
constexpr double kVerticalSpeedMiss = 100.0;
constexpr double kAltitudeMiss = 200.0;

}  // namespace

// Only arms the start state; the next ZAV_Step takes the default branch, which resets the options
// and the search.
void ZAV_TuningSequence::ZAV_Start() {
  ZAV_State.ZAV_Set(ZAV_TUNING_START);
  ZAV_Active = true;
}

void ZAV_TuningSequence::ZAV_Step(ZAV_SequenceStep& step) {
  ZAV_AutopilotCommand& command = step.ZAV_Command;
  const ZAV_Thread_HUD_Stuff& hud = step.ZAV_HUD;
  switch (ZAV_State.ZAV_GetTheValue()) {
    case ZAV_TUNING_LEVEL_OFF:
      command.ZAV_SetAltitudeCommanded(ZAV_TestAltitude);
      command.ZAV_SetAltitudeIsCommanded(false);
      command.ZAV_SetVerticalSpeedIsCommanded(false);
      command.ZAV_SetAltitudeIsCommanded(true);
      ZAV_VerticalSpeedAutoSensitivityOff = false;
      step.ZAV_Output.ZAV_PostToMainWindow(ZAV_MSG_OPTIONS_CHANGED, 0);
      ZAV_State.ZAV_Set(ZAV_TUNING_WAIT_LEVEL);
      return;
    case ZAV_TUNING_WAIT_LEVEL:
      // Keeps waiting while either reading is missing or off. At a test altitude of 1000 feet,
      // 1015 feet and -10 feet per minute count as level, but 1025 feet does not.
      if (!hud.ZAV_HasAltitude || std::abs(hud.ZAV_Measured_HUD_Altitude - ZAV_TestAltitude) > kLevelAltitude ||
          !hud.ZAV_HasVerticalSpeed || std::abs(hud.ZAV_Measured_HUD_VerticalSpeed) > kLevelVerticalSpeed) {
        return;
      }
      command.ZAV_SetAltitudeIsCommanded(false);
      command.ZAV_SetVerticalSpeedIsCommanded(false);
      command.ZAV_SetVerticalSpeedIsCommanded(true);
      // The trial's gains are not to be moved by auto-sensitivity.
      ZAV_VerticalSpeedAutoSensitivityOff = true;
      command.ZAV_SetVerticalSpeedCommanded(kTestVerticalSpeed);
      step.ZAV_Output.ZAV_PostToMainWindow(ZAV_MSG_OPTIONS_CHANGED, 0);
      ZAV_State.ZAV_Set(ZAV_TUNING_SET_GAINS);
      return;
    case ZAV_TUNING_SET_GAINS:
      // Gain 0 is cleared and gain 1 takes the trial value: trial 1 at two places packs -1, read
      // as -0.01, and trial 2 gives -0.02.
      command.ZAV_SetGain(ZAV_CONTROLLER_VERTICALSPEED, 0, ZAV_MakePackedNumber(0, 0));
      command.ZAV_SetGain(ZAV_CONTROLLER_VERTICALSPEED, 1, ZAV_MakePackedNumber(-ZAV_TrialN, ZAV_Places));
      ZAV_State.ZAV_Set(ZAV_TUNING_START_TRIAL);
      return;
    case ZAV_TUNING_START_TRIAL:
      // The watch runs in this same step with zero elapsed time, so the first step can already
      // fail on saturation or a large miss.
      ZAV_Stopwatch.ZAV_CopyFrom(step.ZAV_Now);
      ZAV_State.ZAV_Set(ZAV_TUNING_WATCH);
      [[fallthrough]];
    case ZAV_TUNING_WATCH:
      // Timeout is tested before failure, so a step past 10 seconds counts as held even if the
      // output saturated in it. A missing HUD reading skips its own check, but an output of 998 or
      // beyond, of either sign, always fails.
      if (step.ZAV_Now.ZAV_Difference(ZAV_Stopwatch) > kTrialSeconds) {
        ++ZAV_TrialN;  // held: level off again and try the next, larger gain
        ZAV_State.ZAV_Set(ZAV_TUNING_LEVEL_OFF);
      } else if (std::abs(step.ZAV_Status.ZAV_Controllers[ZAV_CONTROLLER_VERTICALSPEED].Output) >= kSaturatedOutput ||
                 (hud.ZAV_HasVerticalSpeed &&
                  std::abs(hud.ZAV_Measured_HUD_VerticalSpeed - kTestVerticalSpeed) >= kVerticalSpeedMiss) ||
                 (hud.ZAV_HasAltitude && std::abs(hud.ZAV_Measured_HUD_Altitude - ZAV_TestAltitude) >= kAltitudeMiss)) {
        ZAV_State.ZAV_Set(ZAV_TUNING_FAILED);
      }
      return;
    case ZAV_TUNING_FAILED:
      // The first failure moves the test to 2000 feet, and the search starts over from -0.01.
      ZAV_TestAltitude += kTestAltitudeStep;
      ZAV_Places = kTrialPlaces;
      ZAV_TrialN = 1;
      ZAV_State.ZAV_Set(ZAV_TUNING_LEVEL_OFF);
      return;
    default:  // the start, and any state not above
      // Turns auto-sensitivity back on for the whole process and clears each controller's
      // off-flag; a controller for which no flag is returned is skipped.
      ZAV_AutoSensitivityEnabled = true;
      for (int controllerN = 0; controllerN < ZAV_NCONTROLLERS; ++controllerN) {
        if (std::atomic<bool>* flag = ZAV_AutoSensitivityOffFlag(controllerN)) {
          *flag = false;
        }
      }
      ZAV_SetIsCommanded(command, true, false, true, true, false);
      command.ZAV_SetCircuitFlag(false);
      command.ZAV_SetLandFlag(false);
      command.ZAV_SetTakeOffFlag(false);
      command.ZAV_SetTuningFlag(true);
      command.ZAV_SetMode(ZAV_MODE_FLYING);
      ZAV_TestAltitude = kFirstTestAltitude;
      ZAV_Places = kTrialPlaces;
      ZAV_TrialN = 1;
      ZAV_State.ZAV_Set(ZAV_TUNING_LEVEL_OFF);
      return;
  }
}

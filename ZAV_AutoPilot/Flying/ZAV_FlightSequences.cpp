#include "ZAV_AutoPilot/Flying/ZAV_FlightSequences.h"

#include <utility>

void ZAV_FlightSequences::ZAV_Step(ZAV_SequenceStep& step) {
  ZAV_vZAV_WaypointFollowing.ZAV_Step(step, ZAV_vZAV_TakeOffPoint, ZAV_vZAV_TakeOffSequence, ZAV_vZAV_LandingSequence);
  if (ZAV_vZAV_TakeOffSequence.ZAV_IsActive() &&
      ZAV_vZAV_TakeOffSequence.ZAV_Step(step, ZAV_vZAV_TakeOffPoint, ZAV_vZAV_FreshPositionWait)) {
    ZAV_vZAV_WaypointFollowing.ZAV_Advance(step.ZAV_Output);
  }
  if (ZAV_vZAV_LandingSequence.ZAV_IsActive() && ZAV_vZAV_LandingSequence.ZAV_Step(step, ZAV_vZAV_TakeOffPoint)) {
    ZAV_vZAV_WaypointFollowing.ZAV_Advance(step.ZAV_Output);
  }
  if (ZAV_vZAV_CircuitSequence.ZAV_IsActive()) {
    ZAV_vZAV_CircuitSequence.ZAV_Step(step, ZAV_vZAV_TakeOffPoint, ZAV_vZAV_FreshPositionWait, ZAV_vZAV_TakeOffSequence,
                                      ZAV_vZAV_LandingSequence);
  }
  if (ZAV_vZAV_TuningSequence.ZAV_IsActive()) {
    ZAV_vZAV_TuningSequence.ZAV_Step(step);
  }
}

void ZAV_FlightSequences::ZAV_TakeFlightPlan(std::unique_ptr<ZAV_WaypointsInfo> pList) {
  ZAV_vZAV_WaypointFollowing.ZAV_TakeFlightPlan(std::move(pList));
}

void ZAV_FlightSequences::ZAV_StartFlightPlan(ZAV_SequenceStep& step, int index, bool follow) {
  ZAV_AutopilotCommand& command = step.ZAV_Command;
  command.ZAV_SetCircuitFlag(false);
  command.ZAV_SetLandFlag(false);
  command.ZAV_SetTakeOffFlag(false);
  command.ZAV_SetTuningFlag(false);
  ZAV_vZAV_CircuitSequence.ZAV_Stop();
  ZAV_vZAV_LandingSequence.ZAV_Stop();
  ZAV_vZAV_TakeOffSequence.ZAV_Stop();
  ZAV_vZAV_TuningSequence.ZAV_Stop();
  ZAV_vZAV_WaypointFollowing.ZAV_SetHeadingForWaypointN(step.ZAV_Output, index);
  if (follow) {
    ZAV_vZAV_WaypointFollowing.ZAV_Step(step, ZAV_vZAV_TakeOffPoint, ZAV_vZAV_TakeOffSequence,
                                        ZAV_vZAV_LandingSequence);
  }
}

void ZAV_FlightSequences::ZAV_SetTakeOff(ZAV_AutopilotCommand& command, bool on) {
  if (!on) {
    ZAV_vZAV_TakeOffSequence.ZAV_Stop();
    return;
  }
  ZAV_vZAV_LandingSequence.ZAV_Stop();
  ZAV_vZAV_TakeOffSequence.ZAV_Start(command, command.ZAV_SpeedCommanded().ZAV_GetTheValue(),
                                     command.ZAV_VerticalSpeedCommanded().ZAV_GetTheValue(),
                                     command.ZAV_AltitudeCommanded().ZAV_GetTheValue());
}

void ZAV_FlightSequences::ZAV_SetLanding(bool on, double startAltitude) {
  if (on) {
    ZAV_vZAV_LandingSequence.ZAV_Start(startAltitude);
  } else {
    ZAV_vZAV_LandingSequence.ZAV_Stop();
  }
}

void ZAV_FlightSequences::ZAV_SetCircuit(bool on) {
  if (on) {
    ZAV_vZAV_CircuitSequence.ZAV_Start();
  } else {
    ZAV_vZAV_CircuitSequence.ZAV_Stop();
  }
}

void ZAV_FlightSequences::ZAV_SetTuning(bool on) {
  if (!on) {
    ZAV_vZAV_TuningSequence.ZAV_Stop();
    return;
  }
  ZAV_vZAV_TakeOffSequence.ZAV_Stop();
  ZAV_vZAV_LandingSequence.ZAV_Stop();
  ZAV_vZAV_CircuitSequence.ZAV_Stop();
  ZAV_vZAV_TuningSequence.ZAV_Start();
}

#pragma once
// The flight sequences of the flying thread and the data they share: flight
// plan following, take-off, landing, circuit and PID tuning, the take-off
// point and the wait for a fresh position. Each step runs waypoint following
// and then one state of each active sequence, in the order take-off,
// landing, circuit, tuning, before the control step flies what they
// command. They act only on the command record they are given (every field
// set gets a fresh stamp) and through the output of the step.
//
// Starting a sequence stops the sequences whose flags its start clears:
// "Take off" the landing, "Tune PID Controllers" the take-off, landing and
// circuit, a flight plan's start all four.

#include <memory>

#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointsInfo.h"
#include "ZAV_AutoPilot/Flying/ZAV_CircuitSequence.h"
#include "ZAV_AutoPilot/Flying/ZAV_FreshPositionWait.h"
#include "ZAV_AutoPilot/Flying/ZAV_LandingSequence.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceStep.h"
#include "ZAV_AutoPilot/Flying/ZAV_TakeOffPoint.h"
#include "ZAV_AutoPilot/Flying/ZAV_TakeOffSequence.h"
#include "ZAV_AutoPilot/Flying/ZAV_TuningSequence.h"
#include "ZAV_AutoPilot/Flying/ZAV_WaypointFollowing.h"

class ZAV_FlightSequences {
 public:
  // One step: waypoint following, then each active sequence for one state.
  void ZAV_Step(ZAV_SequenceStep& step);

  // A new flight plan; the old one is destroyed.
  void ZAV_TakeFlightPlan(std::unique_ptr<ZAV_WaypointsInfo> pList);
  // Every sequence flag cleared, the index set and reported; then, when
  // `follow` (there is a position to follow from), waypoint following runs.
  void ZAV_StartFlightPlan(ZAV_SequenceStep& step, int index, bool follow);

  // "Take off": with the commanded speed, vertical speed and, as the
  // level-off height, the commanded altitude of the record.
  void ZAV_SetTakeOff(ZAV_AutopilotCommand& command, bool on);
  // "Land": onto the take-off point, holding `startAltitude` while below
  // the glide path.
  void ZAV_SetLanding(bool on, double startAltitude);
  void ZAV_SetCircuit(bool on);
  void ZAV_SetTuning(bool on);

 private:
  ZAV_TakeOffPoint ZAV_vZAV_TakeOffPoint;
  ZAV_FreshPositionWait ZAV_vZAV_FreshPositionWait;
  ZAV_WaypointFollowing ZAV_vZAV_WaypointFollowing;
  ZAV_TakeOffSequence ZAV_vZAV_TakeOffSequence;
  ZAV_LandingSequence ZAV_vZAV_LandingSequence;
  ZAV_CircuitSequence ZAV_vZAV_CircuitSequence;
  ZAV_TuningSequence ZAV_vZAV_TuningSequence;
};

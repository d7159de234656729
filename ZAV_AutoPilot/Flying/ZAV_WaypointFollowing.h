#pragma once
// Following the flight plan: the list of waypoint records the flight plan
// dialog sent (owned from then on) and the index of the record flown, -1
// when no plan runs. Each step passes at once over speed changes, gear
// presses and waypoints less than 30 seconds away, then flies to the next
// waypoint (its great-circle course and altitude) or starts the take-off or
// landing of the next record; those sequences move the plan on when they end.
//
// Posts to the main window: ZAV_MSG_CURRENT_WAYPOINT whenever the index
// moves, ZAV_MSG_FLIGHTPLAN_ETA (seconds to the waypoint, -1 for none) every
// step, ZAV_MSG_FLIGHTPLAN_DONE after the last record.

#include <memory>

#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointsInfo.h"
#include "ZAV_AutoPilot/Flying/ZAV_LandingSequence.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceStep.h"
#include "ZAV_AutoPilot/Flying/ZAV_TakeOffPoint.h"
#include "ZAV_AutoPilot/Flying/ZAV_TakeOffSequence.h"

class ZAV_WaypointFollowing {
 public:
  // The list held before is destroyed; the index stays.
  void ZAV_TakeFlightPlan(std::unique_ptr<ZAV_WaypointsInfo> pList) { ZAV_pZAV_WaypointsInfo = std::move(pList); }
  // The record to fly next (-1: none), reported to the main window.
  void ZAV_SetHeadingForWaypointN(ZAV_SequenceOutput& output, int index);

  // One step; nothing without a plan, with the index at -1, or without a
  // HUD speed.
  void ZAV_Step(ZAV_SequenceStep& step, ZAV_TakeOffPoint& point, ZAV_TakeOffSequence& takeOff,
                ZAV_LandingSequence& landing);
  // The next record: a take-off or landing has ended, or a record is done with.
  void ZAV_Advance(ZAV_SequenceOutput& output);

 private:
  std::unique_ptr<ZAV_WaypointsInfo> ZAV_pZAV_WaypointsInfo;
  int ZAV_HeadingForWaypointN = -1;
};

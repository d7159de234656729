/*
 * Counts the plan's Land steps when built. It posts the plan and then the start to the main
 * window, and judges the result by comparing its landings stopped on a runway with that count.
 */
#include "app/Flights/PlanMission.h"

#include "ZAV_AutoPilot/FlightPlan/ZAV_NewFlightPlanMessage.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointsInfo.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "app/Flights/LandingWatch.h"

namespace ornavel {

// plan_ is a reference, so the vector passed in must outlive this mission.
PlanMission::PlanMission(const std::vector<ZAV_WaypointInfoCStrings>& plan) : plan_(plan) {
  for (const ZAV_WaypointInfoCStrings& row : plan_) {
    ZAV_Waypoint step{};
    // A row that fails to convert is not counted as a Land step.
    if (row.ZAV_ConvertInto(step) && (step.ZAV_Flags & ZAV_WPF_LAND) != 0) ++landSteps_;
  }
}

void PlanMission::Start(HeadlessProgram& program, FlightSampler* sampler) {
  ZAV_MainParent_Dialog& mainWindow = program.MainWindow();
  ZAV_PostNewFlightPlanToWindow(mainWindow.GetSafeHwnd(), ZAV_WaypointsInfo::ZAV_Build(plan_));
  // Posted after the plan, so the window's queue holds the plan ahead of the start.
  mainWindow.PostMessage(ZAV_MSG_START_FLIGHTPLAN, 0, 0);
  if (sampler != nullptr) sampler->Plan(plan_);
}

bool PlanMission::Completed(const MissionResult& result) const {
  int onRunway = 0;
  for (const Landing& landing : result.landings) onRunway += landing.stoppedOnRunway ? 1 : 0;
  // With two Land steps, two landings stopped on runways give 2 >= 2 and 2 == 2. A third landing
  // stopped elsewhere breaks the equality.
  return result.planDone && result.stopped && onRunway >= landSteps_ &&
         onRunway == static_cast<int>(result.landings.size());
}

bool PlanMission::Done(const Look& look, const MissionResult& result) const {
  return result.planDone && LandingWatch::Stopped(look.truth);
}

}  // namespace ornavel

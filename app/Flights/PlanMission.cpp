#include "app/Flights/PlanMission.h"

#include "ZAV_AutoPilot/FlightPlan/ZAV_NewFlightPlanMessage.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointsInfo.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "app/Flights/LandingWatch.h"

namespace ornavel {

void PlanMission::Start(HeadlessProgram& program, FlightSampler* sampler) {
  ZAV_MainParent_Dialog& mainWindow = program.MainWindow();
  ZAV_PostNewFlightPlanToWindow(mainWindow.GetSafeHwnd(), ZAV_WaypointsInfo::ZAV_Build(plan_));
  mainWindow.PostMessage(ZAV_MSG_START_FLIGHTPLAN, 0, 0);
  if (sampler != nullptr) sampler->Plan(plan_);
}

bool PlanMission::Done(const Look& look, const MissionResult& result) const {
  return result.planDone && LandingWatch::Stopped(look.truth);
}

}  // namespace ornavel

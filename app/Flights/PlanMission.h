#pragma once
// A flight plan, started as the flight plan dialog starts one: the list
// sent, then the start. Done when flown to its end and the aircraft stands
// still; completed then only if it was landed as planned: a landing stopped
// on a runway for each Land step, and none anywhere else.

#include <vector>

#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointInfoCStrings.h"
#include "app/Flights/MissionKind.h"

namespace ornavel {

class PlanMission : public MissionKind {
 public:
  explicit PlanMission(const std::vector<ZAV_WaypointInfoCStrings>& plan);

  void Start(HeadlessProgram& program, FlightSampler* sampler) override;
  void Observe(const Look& /*look*/, MissionResult& /*result*/) override {}
  bool Done(const Look& look, const MissionResult& result) const override;
  void End(HeadlessProgram& /*program*/) override {}
  bool Completed(const MissionResult& result) const override;

 private:
  const std::vector<ZAV_WaypointInfoCStrings>& plan_;
  int landSteps_ = 0;
};

}  // namespace ornavel

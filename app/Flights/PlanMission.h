#pragma once
// A flight plan, started as the flight plan dialog starts one: the list
// sent, then the start. Done and completed when flown to its end and the
// aircraft stands still.

#include <vector>

#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointInfoCStrings.h"
#include "app/Flights/MissionKind.h"

namespace ornavel {

class PlanMission : public MissionKind {
 public:
  explicit PlanMission(const std::vector<ZAV_WaypointInfoCStrings>& plan) : plan_(plan) {}

  void Start(HeadlessProgram& program, FlightSampler* sampler) override;
  void Observe(const Look& /*look*/, MissionResult& /*result*/) override {}
  bool Done(const Look& look, const MissionResult& result) const override;
  void End(HeadlessProgram& /*program*/) override {}
  bool Completed(const MissionResult& result) const override { return result.planDone && result.stopped; }

 private:
  const std::vector<ZAV_WaypointInfoCStrings>& plan_;
};

}  // namespace ornavel

#pragma once
// Circuits: the autopilot engaged and the "Circuit" button pressed on the
// runway; take-off, away on a fresh heading, back and land, again. Done when
// the circuits asked for are landed and the aircraft stands still; completed
// when every landing stopped on the runway. Each departure's heading is
// noted: the first heading commanded after a lift-off other than the
// runway's.

#include "app/Flights/MissionKind.h"

namespace ornavel {

class CircuitsMission : public MissionKind {
 public:
  explicit CircuitsMission(int circuits) : circuits_(circuits) {}

  void Start(HeadlessProgram& program, FlightSampler* sampler) override;
  void Observe(const Look& look, MissionResult& result) override;
  bool Done(const Look& look, const MissionResult& result) const override;
  void End(HeadlessProgram& program) override;
  bool Completed(const MissionResult& result) const override;

 private:
  int circuits_;
  bool wasOnGround_ = false;
  bool awaitingDeparture_ = false;
  double departureRunwayHeading_ = 0.0;
};

}  // namespace ornavel

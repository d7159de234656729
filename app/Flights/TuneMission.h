#pragma once
// The PID tuning: "Tune PID Controllers" pressed in flight, speed and
// heading held at the start's first. Each trial is noted: the vertical-speed
// controller's gains set with no first gain, the test altitude and the
// integral gain tried. Runs until the time is up; completed when it tried
// at least once without landing.

#include <optional>

#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "app/Flights/MissionKind.h"

namespace ornavel {

class TuneMission : public MissionKind {
 public:
  explicit TuneMission(const std::optional<simulator::InFlightStart>& air) : air_(air) {}

  void Start(HeadlessProgram& program, FlightSampler* sampler) override;
  void Observe(const Look& look, MissionResult& result) override;
  bool Done(const Look& /*look*/, const MissionResult& /*result*/) const override { return false; }
  void End(HeadlessProgram& /*program*/) override {}
  bool Completed(const MissionResult& result) const override {
    return !result.trials.empty() && result.landings.empty();  // flown in the air throughout
  }

 private:
  std::optional<simulator::InFlightStart> air_;
  double lastGain_ = 0.0;
  double lastTestAltitude_ = 0.0;
};

}  // namespace ornavel

#include "app/Flights/TuneMission.h"

#include <cmath>

#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "app/Flights/PanelHolds.h"

namespace ornavel {

void TuneMission::Start(HeadlessProgram& program, FlightSampler* /*sampler*/) {
  // The tuning holds speed and heading at whatever the panel has: as a
  // pilot would, set them to the start's first.
  PanelHolds holds;
  if (air_) {
    holds.speed = air_->airspeedKt;
    holds.heading = static_cast<double>(std::lround(air_->headingDeg) % 360);
  }
  EngageOnPanel(program.Panel(), holds);
  program.MainWindow().PostMessage(ZAV_MSG_TOGGLE, ZAV_ID_TUNE_PID, 1);
}

void TuneMission::Observe(const Look& look, MissionResult& result) {
  const ZAV_AutopilotCommand& command = look.command;
  const double gain = command.ZAV_GetGainValue(ZAV_CONTROLLER_VERTICALSPEED, 1);
  const double testAltitude = command.ZAV_AltitudeCommanded().ZAV_GetTheValue();
  if (command.ZAV_TuningFlag().ZAV_GetTheValue() && command.ZAV_GetGainValue(ZAV_CONTROLLER_VERTICALSPEED, 0) == 0.0 &&
      (gain != lastGain_ || testAltitude != lastTestAltitude_)) {
    result.trials.push_back({look.elapsedS, testAltitude, gain});
    lastGain_ = gain;
    lastTestAltitude_ = testAltitude;
  }
}

}  // namespace ornavel

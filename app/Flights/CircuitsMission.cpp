#include "app/Flights/CircuitsMission.h"

#include <cmath>

#include "ZAV_Simulator/Model/Earth.h"
#include "app/Flights/LandingWatch.h"

namespace ornavel {

void CircuitsMission::Start(HeadlessProgram& program, FlightSampler* /*sampler*/) {
  // The autopilot engaged first: its sequences run only in its steps.
  program.Panel().ZAV_SetEngaged(true);
  program.Panel().ZAV_SetCircuit(true);
  wasOnGround_ = program.Observe().onGround;
}

void CircuitsMission::Observe(const Look& look, MissionResult& result) {
  const double commandedHeading = look.command.ZAV_HeadingCommanded().ZAV_GetTheValue();
  // Flown on from 500 ft: the runway's heading until then.
  if (wasOnGround_ && !look.truth.onGround) {
    awaitingDeparture_ = true;
    departureRunwayHeading_ = commandedHeading;
  }
  wasOnGround_ = look.truth.onGround;
  if (awaitingDeparture_ && std::abs(simulator::WrapDegrees180(commandedHeading - departureRunwayHeading_)) > 1.0) {
    result.departureHeadings.push_back(commandedHeading);
    awaitingDeparture_ = false;
  }
}

bool CircuitsMission::Done(const Look& look, const MissionResult& /*result*/) const {
  return look.landingsStopped >= circuits_ && LandingWatch::Stopped(look.truth);
}

void CircuitsMission::End(HeadlessProgram& program) { program.Panel().ZAV_SetCircuit(false); }

bool CircuitsMission::Completed(const MissionResult& result) const {
  // In a row, without incident: every one stopped on the runway.
  int onRunway = 0;
  for (const Landing& landing : result.landings) onRunway += landing.stoppedOnRunway ? 1 : 0;
  return onRunway >= circuits_ && onRunway == static_cast<int>(result.landings.size());
}

}  // namespace ornavel

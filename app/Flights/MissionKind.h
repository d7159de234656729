#pragma once
// What one kind of mission (plan, circuits, tune) plugs into the mission's
// flight: how the pilot starts it, what it watches at every look, when it is
// done and what completes it. The mission flight does the rest alike: the
// landings, a crash, the rows, the time.

#include <memory>

#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "app/Flights/FlightSampler.h"
#include "app/Flights/HeadlessProgram.h"
#include "app/Flights/MissionFlight.h"

namespace ornavel {

class MissionKind {
 public:
  // One look at the mission, every quarter of a virtual second.
  struct Look {
    double elapsedS = 0.0;
    const simulator::TruthSnapshot& truth;
    const ZAV_AutopilotCommand& command;  // the main window's
    int landingsStopped = 0;              // landings rolled out to a stop so far
  };

  static std::unique_ptr<MissionKind> For(const MissionOptions& options);

  virtual ~MissionKind() = default;
  // As the pilot starts it on the program, before the first look.
  virtual void Start(HeadlessProgram& program, FlightSampler* sampler) = 0;
  virtual void Observe(const Look& look, MissionResult& result) = 0;
  // Done beside a crash or the time running out.
  virtual bool Done(const Look& look, const MissionResult& result) const = 0;
  // After the last look, the program still there.
  virtual void End(HeadlessProgram& program) = 0;
  // Without a crash or a disengagement, whether the result completes it.
  virtual bool Completed(const MissionResult& result) const = 0;
};

}  // namespace ornavel

#pragma once
// Samples a headless flight for its charts, beside the flight's own judging:
// the truth and the held targets once a second, each touch-down's final
// approach cut from the track, and at the end the runways the track passed
// near. Qt-free; the charts are drawn from what Samples() gives.

#include <string>
#include <vector>

#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointInfoCStrings.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_FlightStatus.h"
#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Terrain.h"
#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "app/Flights/FlightSamples.h"

namespace ornavel {

class FlightSampler {
 public:
  static constexpr double kEverySeconds = 1.0;
  // An approach is cut from this far out (feet before the threshold) ...
  static constexpr double kApproachFromFt = 6.0 * simulator::kFeetPerNauticalMile;
  // ... while the track keeps within this of the runway's heading ...
  static constexpr double kApproachHeadingDeg = 45.0;
  // ... and the runways drawn are those the track came this near.
  static constexpr double kRunwayNearFt = 3.0 * simulator::kFeetPerNauticalMile;

  // terrain: where the runways are; it must outlive the sampler.
  explicit FlightSampler(const simulator::Terrain& terrain);

  // The plan's records that have a position, under their names.
  void Plan(const std::vector<ZAV_WaypointInfoCStrings>& plan);

  // One look at the flight; kept when a second has passed since the last
  // kept one, and always on a touch-down.
  void Sample(double elapsedS, const simulator::TruthSnapshot& truth, const HeldTargets& targets);
  // The touch-down just sampled was on this runway (a name the terrain
  // knows): its approach is cut from the track. Off any runway: none.
  void Landed(const std::string& runway);

  // Everything so far, with the runways near the track.
  FlightSamples Samples() const;

  // What the autopilot holds, from the main window's command and the
  // flying thread's last status record (none before the first one).
  static HeldTargets Held(const ZAV_AutopilotCommand& command, const ZAV_FlightStatus& status, bool statusSeen);

 private:
  const simulator::Terrain& terrain_;
  FlightSamples samples_;
  bool wasOnGround_ = false;
  bool sampled_ = false;
  double lastKeptS_ = 0.0;
};

}  // namespace ornavel

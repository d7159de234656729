/*
 * Flies one mission for a command and prints it as it goes. The heading, each row and each landing
 * are flushed as they come, so a watcher sees them live. The trials and the summary follow once
 * the flight is over, and then the JSON summary is written with the verdict.
 */
#include "app/Flights/MissionCommand.h"

#include "ZAV_Simulator/Model/Terrain.h"
#include "app/Flights/MissionReport.h"

namespace ornavel {

ExitCode FlyMission(const MissionOptions& options, const std::string& summaryJson, Console& console) {
  std::ostream& out = console.Out();
  out << FormatMissionHeading(options) << std::flush;
  const MissionResult result = MissionFlight(options).Run(
      [&out](const MissionRow& row) { out << FormatMissionRow(row) << std::flush; },
      [&out](const Landing& landing) { out << FormatLanding(landing) << std::flush; });
  for (const TuningTrial& trial : result.trials) {
    out << FormatTrial(trial);
  }
  out << FormatMissionSummary(options, result) << std::flush;
  JsonObject summary = console.Summary();
  AddMissionSummary(summary, options, result);
  // Done is passed only when the result completes the mission; any crash, disengagement or
  // unfinished kind gives Failed.
  return console.WriteSummary(summaryJson, std::move(summary),
                              result.Completed(options) ? ExitCode::Done : ExitCode::Failed);
}

// Keeps the given start's altitude, speed and every other field, moving only its position onto the
// named runway's threshold.
simulator::InFlightStart OverThreshold(const std::string& runway, simulator::InFlightStart start) {
  const simulator::Runway* found = simulator::Terrain::Earth().FindRunway(runway);
  start.latitude = found->thresholdLatitude;
  start.longitude = found->thresholdLongitude;
  return start;
}

}  // namespace ornavel

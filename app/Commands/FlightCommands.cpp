/*
 * Shared by the flight commands once their arguments are checked. ChartsFolderReady is called
 * before flying so that a bad --plots folder fails early. The flight's rows and landings are
 * printed as they come, its trials and summary after it. WriteCharts then runs only when a folder
 * was given, and the summary goes through the console with the verdict.
 */
#include "app/Commands/FlightCommands.h"

#include "app/Reports/MissionReport.h"

namespace ornavel {

bool ChartsFolderReady(const std::string& folder, Console& console) {
  // No folder means no charts were asked for, which is not a failure.
  if (folder.empty()) {
    return true;
  }
  // A null chart writer means the build has no Qt layer.
  if (console.Charts() == nullptr) {
    console.Note("--plots: built without the Qt layer, which draws the charts");
    return false;
  }
  if (const std::string problem = console.Charts()->Prepare(folder); !problem.empty()) {
    console.Note("--plots: " + problem);
    return false;
  }
  return true;
}

ExitCode WriteCharts(const FlightSamples& samples, const std::string& folder, Console& console) {
  std::vector<std::string> written;
  // Charts() is dereferenced without a check: call this only after ChartsFolderReady returned true
  // for this non-empty folder.
  if (const std::string problem = console.Charts()->Write(samples, folder, written); !problem.empty()) {
    console.Note("--plots: " + problem);
    return ExitCode::Failed;
  }
  std::string names;
  // Names are joined with ", ", none before the first.
  for (const std::string& name : written) names += (names.empty() ? "" : ", ") + name;
  console.Out() << "Charts in " << folder << ": " << names << "\n" << std::flush;
  return ExitCode::Done;
}

ExitCode FlyMission(const MissionOptions& options, const std::string& summaryJson, Console& console) {
  // An unwritable folder is found before the flight, not after it.
  if (!ChartsFolderReady(options.plotsDir, console)) {
    return ExitCode::Failed;
  }
  std::ostream& out = console.Out();
  out << FormatMissionHeading(options) << std::flush;
  const MissionResult result =
      MissionFlight(options).Run([&out](const MissionRow& row) { out << FormatMissionRow(row) << std::flush; },
                                 [&out](const Landing& landing) { out << FormatLanding(landing) << std::flush; });
  // Trials are printed after the flight; the flush comes with the summary.
  for (const TuningTrial& trial : result.trials) {
    out << FormatTrial(trial);
  }
  out << FormatMissionSummary(options, result) << std::flush;
  ExitCode verdict = result.Completed(options) ? ExitCode::Done : ExitCode::Failed;
  // A chart failure turns a completed flight into Failed, never the reverse.
  if (!options.plotsDir.empty() && WriteCharts(result.samples, options.plotsDir, console) != ExitCode::Done) {
    verdict = ExitCode::Failed;
  }
  JsonObject summary = console.Summary();
  AddMissionSummary(summary, options, result);
  return console.WriteSummary(summaryJson, std::move(summary), verdict);
}

}  // namespace ornavel

#pragma once
// What the flight commands share once their arguments are checked: fly,
// print the rows, landings and trials as they come, the summary at the end,
// the charts when a folder was given for them, and the verdict (Done only
// when the mission was completed and its charts, if asked for, written).

#include <string>

#include "app/CommandLine/Console.h"
#include "app/CommandLine/ExitCode.h"
#include "app/Flights/MissionFlight.h"

namespace ornavel {

ExitCode FlyMission(const MissionOptions& options, const std::string& summaryJson, Console& console);

// For `--plots`, here and in `hold`: before the flight, whether the charts'
// folder (if one was given) can be written, noted when it can't; after it,
// the charts written and their names printed, Failed with the reason noted
// when they can't be.
bool ChartsFolderReady(const std::string& folder, Console& console);
ExitCode WriteCharts(const FlightSamples& samples, const std::string& folder, Console& console);

}  // namespace ornavel

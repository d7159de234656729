#pragma once
// What the mission commands share once their arguments are checked: fly,
// print the rows, landings and trials as they come, the summary at the end,
// and the verdict (Done only when the mission was completed).

#include <string>

#include "app/CommandLine/Console.h"
#include "app/CommandLine/ExitCode.h"
#include "app/Flights/MissionFlight.h"

namespace ornavel {

ExitCode FlyMission(const MissionOptions& options, const std::string& summaryJson, Console& console);

// The start over a runway's threshold, at the altitude and speed given.
simulator::InFlightStart OverThreshold(const std::string& runway, simulator::InFlightStart start);

}  // namespace ornavel

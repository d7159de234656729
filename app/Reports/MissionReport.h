#pragma once
// What the mission commands print: a row every 10 virtual seconds, a line
// per landing, and a summary; and the same as JSON for --summary-json.

#include <string>

#include "app/Flights/MissionFlight.h"
#include "app/Reports/JsonObject.h"

namespace ornavel {

std::string FormatMissionHeading(const MissionOptions& options);
std::string FormatMissionRow(const MissionRow& row);
std::string FormatLanding(const Landing& landing);
std::string FormatTrial(const TuningTrial& trial);
std::string FormatMissionSummary(const MissionOptions& options, const MissionResult& result);

// Adds the flight's figures to a command's summary.
void AddMissionSummary(JsonObject& summary, const MissionOptions& options, const MissionResult& result);

}  // namespace ornavel

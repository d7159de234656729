#pragma once
// The options every headless flight command takes alike, added at once:
// aircraft, runway, wind, the render window's size, the recorder, the
// position fixes, the charts and the summary; and the faults, for the
// commands that report what they did (hold, plan). Defined in SharedOptions.

#include <string>

#include <CLI/CLI.hpp>

#include "app/Flights/ProgramSetup.h"

namespace ornavel {

class Command;

// Into setup and the two names.
void AddFlightOptions(Command& command, ProgramSetup& setup, std::string& plotsDir, std::string& summaryJson);
CLI::Option* AddFaultOption(Command& command, ProgramSetup& setup);
// --google-earth and --truth, for the commands that can fly another program (hold, plan); the
// faults are the built-in simulator's, so --google-earth excludes them.
void AddGoogleEarthOptions(Command& command, ProgramSetup& setup, CLI::Option* faults);

}  // namespace ornavel

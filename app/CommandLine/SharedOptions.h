#pragma once
// The options more than one command takes, defined once: name, help text,
// range and default. A command adds one with a single line,
// `command.Add(options::kWidth, arguments->width);` (see Command.h).

#include <string>

#include "ZAV_Simulator/Model/AircraftType.h"
#include "app/CommandLine/ChoiceOption.h"
#include "app/CommandLine/FlagOption.h"
#include "app/CommandLine/NumberOption.h"
#include "app/CommandLine/PathOption.h"

namespace ornavel::options {

// --aircraft: SR22, F-16 or Other; SR22 by default.
extern const ChoiceOption<simulator::AircraftType> kAircraft;
// --runway: a runway of the simulator's world, e.g. "EGLL 27" (the default).
extern const ChoiceOption<std::string> kRunway;
// --width, --height: the render window's client area on the virtual screen,
// from the window's origin (Defaults::kWindowLeft, kWindowTop); 1278 x 933.
extern const NumberOption<int> kWidth;
extern const NumberOption<int> kHeight;
// --minutes: virtual minutes of a headless flight; 5.
extern const NumberOption<double> kMinutes;
// --summary-json FILE: the measured results as JSON besides the text; none by default.
extern const PathOption kSummaryJson;
// --force: replace a file that is there already.
extern const FlagOption kForce;

// --out FILE: what a command writes, with its own default name.
PathOption OutputFile(std::string defaultName, std::string what);

}  // namespace ornavel::options

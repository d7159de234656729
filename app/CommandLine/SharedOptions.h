#pragma once
// The options more than one command takes, defined once: name, help text,
// range and default (from app/Flights/Defaults.h). A command adds one with a
// single line, `command.Add(options::kWidth, arguments->width);` (see
// Command.h); the flights' common set at once with AddFlightOptions.

#include <string>

#include "ZAV_Simulator/Model/AircraftType.h"
#include "app/CommandLine/AirStartOption.h"
#include "app/CommandLine/ChoiceOption.h"
#include "app/CommandLine/FaultOption.h"
#include "app/CommandLine/FlagOption.h"
#include "app/CommandLine/FolderOption.h"
#include "app/CommandLine/NumberOption.h"
#include "app/CommandLine/PathOption.h"
#include "app/CommandLine/TargetOption.h"
#include "app/CommandLine/WindOption.h"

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

// The headless flights' (hold, plan, circuits, tune):
extern const AirStartOption kAir;
extern const WindOption kWind;
// --record FILE: the flight data recorder on, into FILE.
extern const PathOption kRecord;
// --plots DIR: the flight's charts as PNG files, into DIR.
extern const FolderOption kPlots;
// --fast-position: a position fix every second.
extern const FlagOption kFastPosition;
// --approach: aided (the default) or designed, as ProgramSetup::aidedApproach says.
extern const ChoiceOption<bool> kApproach;
extern const FaultOption kFault;
// --google-earth: fly the Google Earth found through its automation interface, on the real clock.
extern const FlagOption kGoogleEarth;
// --truth FILE: the truth rows a simulator in another process writes, to judge the flight by.
extern const PathOption kTruth;
extern const TargetOption kAltitude;
extern const TargetOption kHeading;
extern const TargetOption kSpeed;
extern const TargetOption kVerticalSpeed;
extern const TargetOption kBank;

// --out FILE: what a command writes, with its own default name.
PathOption OutputFile(std::string defaultName, std::string what);

}  // namespace ornavel::options

/*
 * Builds the options shared by commands once, at static initialisation. The aircraft and runway
 * choices are listed from the simulator's model, each NumberOption keeps inclusive ranges with
 * whole numbers for int, and OutputFile makes a per-command --out.
 */
#include "app/CommandLine/SharedOptions.h"

#include <utility>
#include <vector>

#include "ZAV_Simulator/Model/Terrain.h"
#include "app/Flights/Defaults.h"

namespace ornavel::options {

namespace {

// One choice per entry of kAllAircraftTypes, named by AircraftTypeName, in that order.
std::vector<std::pair<std::string, simulator::AircraftType>> AircraftChoices() {
  std::vector<std::pair<std::string, simulator::AircraftType>> choices;
  for (simulator::AircraftType type : simulator::kAllAircraftTypes) {
    choices.emplace_back(simulator::AircraftTypeName(type), type);
  }
  return choices;
}

std::vector<std::pair<std::string, std::string>> RunwayChoices() {
  std::vector<std::pair<std::string, std::string>> choices;
  const simulator::Terrain& earth = simulator::Terrain::Earth();
  // Each runway's name maps to itself, so the chosen value is the name text.
  for (const simulator::Runway& runway : earth.Runways()) {
    choices.emplace_back(runway.name, runway.name);
  }
  return choices;
}

}  // namespace

const ChoiceOption<simulator::AircraftType> kAircraft{"--aircraft", "Aircraft to fly", "aircraft", AircraftChoices(),
                                                      Defaults::kAircraft};

const ChoiceOption<std::string> kRunway{"--runway", "Runway to start on", "runway", RunwayChoices(),
                                        std::string(Defaults::kRunway)};

// Whole numbers only, since the type is int; kMinimumSide and kMaxWidth themselves are accepted.
const NumberOption<int> kWidth{"--width", "Render window client width in pixels", Defaults::kMinimumSide,
                               Defaults::kMaxWidth, Defaults::kWidth};

const NumberOption<int> kHeight{"--height", "Render window client height in pixels", Defaults::kMinimumSide,
                                Defaults::kMaxHeight, Defaults::kHeight};

// AboveLow refuses 0 itself: "--minutes 0" is out of range (more than 0, at most kMaxMinutes),
// while 0.5 is taken.
const NumberOption<double> kMinutes =
    NumberOption<double>{"--minutes", "Virtual minutes to fly", 0.0, Defaults::kMaxMinutes, Defaults::kMinutes}
        .AboveLow();

// The empty braces leave defaultValue empty, so no file is written unless one is named.
const PathOption kSummaryJson{"--summary-json", "Also write the measured results to this file as JSON", {}};

const FlagOption kForce{"--force", "Replace the file if it is there already"};

const AirStartOption kAir{};
const WindOption kWind{};
const PathOption kRecord{"--record", "Switch the flight data recorder on, into this file", {}};
const FolderOption kPlots{"--plots",
                          "Write PNG charts of the flight into this folder: the ground track, each approach, "
                          "and speed, altitude and heading against their targets",
                          {}};
const FlagOption kFastPosition{"--fast-position",
                               "Read the position from the automation interface every second instead of every 10 s "
                               "(the estimate between readings drifts with a crosswind)"};
// "aided" sets true and "designed" false; the default comes from Defaults::kAidedApproach.
const ChoiceOption<bool> kApproach{"--approach",
                                   "How landings fly (aided: the final joined first, the drift corrected, a flare; "
                                   "designed: as first written)",
                                   "approach",
                                   {{"aided", true}, {"designed", false}},
                                   Defaults::kAidedApproach};
const FlagOption kGoogleEarth{"--google-earth",
                              "Fly the Google Earth running (found through its automation interface) on the real "
                              "clock, instead of the built-in simulator"};
const PathOption kTruth{"--truth",
                        "With --google-earth: judge the flight by the truth rows this simulator file holds "
                        "(ornavel-sim.exe --truth FILE); without it, by what the autopilot reads",
                        {}};
// The ranges of the normal-view panel's entries.
const FaultOption kFault{};
// No default and aboveLow false, so both ends are accepted: --heading takes 0 and 360, --bank
// takes -180 and 180.
const TargetOption kAltitude{{"--altitude", "Hold this altitude, ft", -99999.0, 9999999.0}};
const TargetOption kHeading{{"--heading", "Hold this heading, deg", 0.0, 360.0}};
const TargetOption kSpeed{{"--speed", "Hold this speed, kt, as the HUD shows it (true airspeed)", 0.0, 99999.0}};
const TargetOption kVerticalSpeed{{"--vertical-speed", "Hold this vertical speed, ft/min", -999999.0, 999999.0}};
const TargetOption kBank{{"--bank", "Hold this bank, deg (right wing down positive)", -180.0, 180.0}};

// The default name comes first in the call but last in the option, after the help text.
PathOption OutputFile(std::string defaultName, std::string what) {
  return {"--out", std::move(what), std::move(defaultName)};
}

}  // namespace ornavel::options

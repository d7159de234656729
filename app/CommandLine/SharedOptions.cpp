#include "app/CommandLine/SharedOptions.h"

#include <utility>
#include <vector>

#include "ZAV_Simulator/Model/Terrain.h"
#include "app/CommandLine/Defaults.h"

namespace ornavel::options {

namespace {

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
  for (const simulator::Runway& runway : earth.Runways()) {
    choices.emplace_back(runway.name, runway.name);
  }
  return choices;
}

}  // namespace

const ChoiceOption<simulator::AircraftType> kAircraft{
    "--aircraft", "Aircraft to fly", "aircraft", AircraftChoices(), Defaults::kAircraft};

const ChoiceOption<std::string> kRunway{
    "--runway", "Runway to start on", "runway", RunwayChoices(), std::string(Defaults::kRunway)};

const NumberOption<int> kWidth{"--width", "Render window client width in pixels", Defaults::kMinimumSide,
                               Defaults::kMaxWidth, Defaults::kWidth};

const NumberOption<int> kHeight{"--height", "Render window client height in pixels", Defaults::kMinimumSide,
                                Defaults::kMaxHeight, Defaults::kHeight};

const NumberOption<double> kMinutes =
    NumberOption<double>{"--minutes", "Virtual minutes to fly", 0.0, Defaults::kMaxMinutes, Defaults::kMinutes}
        .AboveLow();

const PathOption kSummaryJson{"--summary-json", "Also write the measured results to this file as JSON", {}};

const FlagOption kForce{"--force", "Replace the file if it is there already"};

PathOption OutputFile(std::string defaultName, std::string what) {
  return {"--out", std::move(what), std::move(defaultName)};
}

}  // namespace ornavel::options

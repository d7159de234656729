// `ornavel circuits`: the "Circuit" button pressed on the runway, flown
// headless for a number of circuits: take-off, away on a fresh heading,
// back and land, again.

#include <memory>
#include <string>

#include "app/CommandLine/Command.h"
#include "app/CommandLine/FlightOptions.h"
#include "app/Commands/FlightCommands.h"

namespace {

struct CircuitsArguments {
  ornavel::MissionOptions flight;
  std::string summaryJson;
};

// A circuit takes about ten minutes; room for a slow one.
constexpr double kMinutesPerCircuit = 15.0;

const ornavel::RegisteredCommand registration(
    "circuits", "Fly circuits headless from a runway: take-off, away, back, land, and again",
    [](ornavel::Command& command) {
      auto arguments = std::make_shared<CircuitsArguments>();
      ornavel::MissionOptions& flight = arguments->flight;
      flight.mission = ornavel::Mission::Circuits;
      command.Add(ornavel::NumberOption<int>{"--count", "Circuits to fly", 1, 100, 1}, flight.circuits);
      ornavel::AddFlightOptions(command, flight, flight.plotsDir, arguments->summaryJson);
      command.Runs([arguments](ornavel::Console& console) {
        arguments->flight.maxMinutes = kMinutesPerCircuit * arguments->flight.circuits;
        return ornavel::FlyMission(arguments->flight, arguments->summaryJson, console);
      });
    });

}  // namespace

// `ornavel tune`: the "Tune PID Controllers" button pressed in flight: trial
// after trial of the vertical-speed controller's integral gain, the test
// altitude raised after a failed one.

#include <memory>
#include <string>

#include "ZAV_Simulator/Model/Terrain.h"
#include "app/CommandLine/Command.h"
#include "app/CommandLine/FlightOptions.h"
#include "app/Commands/FlightCommands.h"

namespace {

struct TuneArguments {
  ornavel::MissionOptions flight;
  std::string summaryJson;
};

const ornavel::RegisteredCommand registration(
    "tune", "Run the PID tuning sequence headless, in flight over the runway, and print each trial",
    [](ornavel::Command& command) {
      auto arguments = std::make_shared<TuneArguments>();
      ornavel::MissionOptions& flight = arguments->flight;
      flight.mission = ornavel::Mission::Tune;
      ornavel::AddFlightOptions(command, flight, flight.plotsDir, arguments->summaryJson);
      command.Add(ornavel::NumberOption<double>{"--minutes", "Virtual minutes to tune", 0.0, 600.0, 10.0}.AboveLow(),
                  flight.maxMinutes);
      command.Runs([arguments](ornavel::Console& console) {
        ornavel::MissionOptions& o = arguments->flight;
        // Level at the first test altitude, at a speed the aircraft cruises at.
        const double speed = o.aircraft == simulator::AircraftType::SR22 ? 120.0 : 250.0;
        const double heading = simulator::Terrain::Earth().FindRunway(o.runway)->headingDeg;
        o.air = ornavel::OverThreshold(o.runway, simulator::InFlightStart{0, 0, 1000.0, heading, speed});
        return ornavel::FlyMission(o, arguments->summaryJson, console);
      });
    });

}  // namespace

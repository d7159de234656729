// `ornavel hold`: the whole program flying headless on the simulated clock,
// holding what the pilot engaged on the normal-view panel, judged against
// the simulator's truth.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ZAV_Simulator/Model/AircraftType.h"
#include "app/CommandLine/Command.h"
#include "app/CommandLine/FlightOptions.h"
#include "app/Commands/FlightCommands.h"
#include "app/Flights/HoldFlight.h"
#include "app/Reports/HoldReport.h"

namespace {

// The air start is kept apart from flight, to be placed over the runway only when the command
// runs.
struct HoldArguments {
  ornavel::HoldOptions flight;
  std::optional<simulator::InFlightStart> air;
  std::string summaryJson;
};

// Takes the arguments non-const because it writes o.air before flying.
ornavel::ExitCode RunHold(HoldArguments& arguments, ornavel::Console& console) {
  ornavel::HoldOptions& o = arguments.flight;
  // The conversion waits until the command runs because --runway may come after --air among the
  // arguments, and o.runway holds its final value only after parsing.
  if (arguments.air) {
    // Over the runway's threshold, so that the ground below is the airfield's.
    o.air = ornavel::OverThreshold(o.runway, *arguments.air);
  }
  // Checked before flying so that an unusable charts folder fails at once.
  if (!ornavel::ChartsFolderReady(o.plotsDir, console)) {
    return ornavel::ExitCode::Failed;
  }
  std::ostream& out = console.Out();
  out << ornavel::FormatHoldHeading(o) << std::flush;
  const ornavel::HoldResult result = ornavel::HoldFlight(o).Run(
      [&out, &o](const ornavel::HoldRow& row) { out << ornavel::FormatHoldRow(row, o) << std::flush; });
  out << ornavel::FormatHoldSummary(result) << std::flush;
  // Done only when HoldPassed accepts the result; a chart failure below can still turn it into
  // Failed.
  ornavel::ExitCode verdict = ornavel::HoldPassed(result) ? ornavel::ExitCode::Done : ornavel::ExitCode::Failed;
  if (!o.plotsDir.empty() && ornavel::WriteCharts(result.samples, o.plotsDir, console) != ornavel::ExitCode::Done) {
    verdict = ornavel::ExitCode::Failed;
  }
  ornavel::JsonObject summary = console.Summary();
  ornavel::AddHoldSummary(summary, o, result);
  return console.WriteSummary(arguments.summaryJson, std::move(summary), verdict);
}

const ornavel::RegisteredCommand registration(
    "hold", "Fly the whole autopilot headless, holding the targets given, through the HUD",
    [](ornavel::Command& command) {
      // Shared so that the Runs callback keeps alive the fields the options are bound to.
      auto arguments = std::make_shared<HoldArguments>();
      ornavel::HoldOptions& flight = arguments->flight;
      ornavel::AddFlightOptions(command, flight, flight.plotsDir, arguments->summaryJson);
      ornavel::AddGoogleEarthOptions(command, flight, ornavel::AddFaultOption(command, flight));
      command.Add(ornavel::options::kAir, arguments->air);
      // The options for altitude and heading are kept so that vertical speed and bank can exclude
      // them.
      CLI::Option* altitude = command.Add(ornavel::options::kAltitude, flight.altitude);
      CLI::Option* heading = command.Add(ornavel::options::kHeading, flight.heading);
      command.Add(ornavel::options::kSpeed, flight.speed);
      // Each pair is held one or the other, as on the panel.
      command.Add(ornavel::options::kVerticalSpeed, flight.verticalSpeed)->excludes(altitude);
      command.Add(ornavel::options::kBank, flight.bank)->excludes(heading);
      // More than 0 and at most Defaults::kMaxMinutes.
      command.Add(ornavel::options::kMinutes, flight.minutes);
      command.Runs([arguments](ornavel::Console& console) { return RunHold(*arguments, console); });
    });

}  // namespace

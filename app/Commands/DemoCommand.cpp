// `ornavel demo`: what works so far, headless and on the simulated clock: the
// HUD thread reading the built-in simulator while a stand-in pilot flies it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ZAV_Simulator/Model/AircraftType.h"
#include "app/CommandLine/Command.h"
#include "app/Demo/DemoFlight.h"
#include "app/Reports/DemoReport.h"

namespace {

// The demo's flight options and the --summary-json path; empty means no file.
struct DemoArguments {
  ornavel::DemoOptions flight;
  std::string summaryJson;
};

ornavel::ExitCode RunDemo(const DemoArguments& arguments, ornavel::Console& console) {
  std::ostream& out = console.Out();
  // Each piece is flushed as it is written, so the output follows the flight as it runs.
  out << ornavel::FormatDemoHeading(arguments.flight) << std::flush;
  ornavel::DemoFlight flight(arguments.flight);
  const ornavel::DemoResult result =
      flight.Run([&out](const ornavel::DemoRow& row) { out << ornavel::FormatDemoRow(row) << std::flush; });
  out << ornavel::FormatDemoSummary(result) << std::flush;
  // Done only when DemoPassed accepts the result; otherwise Failed.
  const ornavel::ExitCode verdict = ornavel::DemoPassed(result) ? ornavel::ExitCode::Done : ornavel::ExitCode::Failed;
  ornavel::JsonObject summary = console.Summary();
  ornavel::AddDemoSummary(summary, arguments.flight, result);
  // The exit status is what WriteSummary returns given this verdict and the path, which may be
  // empty.
  return console.WriteSummary(arguments.summaryJson, std::move(summary), verdict);
}

const ornavel::RegisteredCommand registration(
    "demo", "Fly the built-in simulator with a stand-in pilot while the HUD thread reads its window (headless)",
    [](ornavel::Command& command) {
      // Shared so that the Runs callback keeps alive the fields the options are bound to after
      // this setup returns.
      auto arguments = std::make_shared<DemoArguments>();
      ornavel::DemoOptions& flight = arguments->flight;
      command.Add(ornavel::options::kAircraft, flight.aircraft);
      command.Add(ornavel::options::kMinutes, flight.minutes);
      command.Add(ornavel::options::kWidth, flight.width);
      command.Add(ornavel::options::kHeight, flight.height);
      command.Add(ornavel::options::kSummaryJson, arguments->summaryJson);
      command.Runs([arguments](ornavel::Console& console) { return RunDemo(*arguments, console); });
    });

}  // namespace

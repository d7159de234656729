// `ornavel demo`: what works so far, headless and on the simulated clock: the
// HUD thread reading the built-in simulator while a stand-in pilot flies it.

#include <memory>
#include <string>
#include <vector>

#include "ZAV_Simulator/Model/AircraftType.h"
#include "app/CommandLine/Command.h"
#include "app/Demo/DemoFlight.h"
#include "app/Demo/DemoReport.h"

namespace {

struct DemoArguments {
  ornavel::DemoOptions flight;
  std::string summaryJson;
};

ornavel::JsonObject Summary(const ornavel::Console& console, const ornavel::DemoOptions& options,
                            const ornavel::DemoResult& result) {
  const ornavel::DemoWorst worst = result.Worst();
  std::vector<ornavel::JsonObject> tolerances;
  for (const ornavel::DemoToleranceCheck& check : ornavel::DemoToleranceChecks(worst)) {
    ornavel::JsonObject item;
    item.Text("quantity", check.quantity).Text("unit", check.unit).Number("worst", check.worst);
    item.Number("tolerance", check.tolerance).Number("readingsWithoutAValue", check.missing);
    tolerances.push_back(std::move(item.Flag("met", check.Met())));
  }
  ornavel::JsonObject summary = console.Summary();
  summary.Text("aircraft", simulator::AircraftTypeName(options.aircraft)).Text("runway", options.runway);
  summary.Number("width", options.width).Number("height", options.height);
  summary.Number("virtualMinutes", result.virtualSeconds / 60.0).Number("wallSeconds", result.wallSeconds);
  summary.Number("hudRecords", static_cast<double>(result.samples.size()));
  summary.Number("hudErrors", static_cast<double>(result.hudErrors.size()));
  summary.Number("tornCopies", result.tornCopies);
  summary.List("tolerances", std::move(tolerances));
  summary.Number("worstVerticalSpeedFpm", worst.verticalSpeedFpm);
  summary.Flag("automationConnected", result.automationConnected);
  summary.Number("worstPositionFt", worst.positionFt).Number("worstPositionAltitudeFt", worst.positionAltitudeFt);
  return summary;
}

ornavel::ExitCode RunDemo(const DemoArguments& arguments, ornavel::Console& console) {
  std::ostream& out = console.Out();
  out << ornavel::FormatDemoHeading(arguments.flight) << std::flush;
  ornavel::DemoFlight flight(arguments.flight);
  const ornavel::DemoResult result =
      flight.Run([&out](const ornavel::DemoRow& row) { out << ornavel::FormatDemoRow(row) << std::flush; });
  out << ornavel::FormatDemoSummary(result) << std::flush;
  const ornavel::ExitCode verdict = ornavel::DemoPassed(result) ? ornavel::ExitCode::Done : ornavel::ExitCode::Failed;
  return console.WriteSummary(arguments.summaryJson, Summary(console, arguments.flight, result), verdict);
}

const ornavel::RegisteredCommand registration(
    "demo", "Fly the built-in simulator with a stand-in pilot while the HUD thread reads its window (headless)",
    [](ornavel::Command& command) {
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

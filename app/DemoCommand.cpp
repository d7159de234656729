// `ornavel demo`: what works so far, headless and on the simulated clock: the
// HUD thread reading the built-in simulator while a stand-in pilot flies it.

#include <iostream>
#include <memory>
#include <string>

#include "app/CommandRegistry.h"
#include "app/Demo/DemoFlight.h"
#include "app/Demo/DemoReport.h"

namespace {

// The same values as Defaults' aircraft, minutes and client area, so --help shows them.
struct DemoArguments {
  std::string aircraft = "SR22";
  double minutes = 5.0;
  int width = 1278;
  int height = 933;
};

// Checks everything before anything is printed; CLI::ValidationError lets the command-line library
// report it as a bad argument.
void RunDemo(const DemoArguments& arguments) {
  ornavel::DemoOptions options;
  const auto type = simulator::AircraftTypeFromName(arguments.aircraft);
  if (!type) {
    throw CLI::ValidationError("--aircraft", "unknown aircraft \"" + arguments.aircraft + "\"; use SR22, F-16 or Other");
  }
  options.aircraft = *type;
  options.minutes = arguments.minutes;
  options.width = arguments.width;
  options.height = arguments.height;
  if (const std::string problem = ornavel::DemoOptionsProblem(options); !problem.empty()) {
    throw CLI::ValidationError(problem);
  }

  // Heading first, then each row flushed as the flight makes it, so rows appear during the run,
  // and the summary only after Run returns.
  std::cout << ornavel::FormatDemoHeading(options) << std::flush;
  ornavel::DemoFlight flight(options);
  const ornavel::DemoResult result =
      flight.Run([](const ornavel::DemoRow& row) { std::cout << ornavel::FormatDemoRow(row) << std::flush; });
  std::cout << ornavel::FormatDemoSummary(result);
}

// Registered while statics are set up; the options write into a shared DemoArguments that the
// callback keeps alive after this lambda returns.
const ornavel::CommandRegistration registration([](CLI::App& app) {
  auto* command = app.add_subcommand(
      "demo", "Fly the built-in simulator with a stand-in pilot while the HUD thread reads its window (headless)");
  auto arguments = std::make_shared<DemoArguments>();
  command->add_option("--aircraft", arguments->aircraft, "SR22, F-16 or Other")->capture_default_str();
  command->add_option("--minutes", arguments->minutes, "Virtual minutes to fly")->capture_default_str();
  command->add_option("--width", arguments->width, "Render window width in pixels")->capture_default_str();
  command->add_option("--height", arguments->height, "Render window height in pixels")->capture_default_str();
  command->callback([arguments] { RunDemo(*arguments); });
});

}  // namespace

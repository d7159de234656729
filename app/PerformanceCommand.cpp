// `ornavel performance`: flies each aircraft through its trials and prints
// the figures against the real aircraft's.

#include <iostream>
#include <string>

#include "app/CommandRegistry.h"
#include "ZAV_Simulator/Model/PerformanceTrials.h"

namespace {

// Registers the "performance" subcommand, whose callback flies the trials when it is chosen.
const ornavel::CommandRegistration registration([](CLI::App& app) {
  auto* command = app.add_subcommand("performance", "Fly each aircraft through its performance trials and print the figures");
  // Shared so that the string outlives this lambda; the callback captures it.
  auto aircraft = std::make_shared<std::string>();
  command->add_option("--aircraft", *aircraft, "Only this aircraft: SR22, F-16 or Other");
  command->callback([aircraft] {
    std::vector<simulator::PerformanceFigure> figures;
    // With no --aircraft given, every aircraft is flown.
    if (aircraft->empty()) {
      figures = simulator::FlyPerformanceTrials();
    } else if (const auto type = simulator::AircraftTypeFromName(*aircraft)) {
      figures = simulator::FlyPerformanceTrials(*type);
    } else {
      // An unknown name is rejected before any trial is flown.
      throw CLI::ValidationError("--aircraft", "unknown aircraft \"" + *aircraft + "\"; use SR22, F-16 or Other");
    }
    std::cout << simulator::FormatPerformanceTable(figures);
    // The table is printed first. Any figure outside its tolerance then makes the exit status 1,
    // and an empty list passes.
    bool allWithin = true;
    for (const auto& figure : figures) {
      allWithin = allWithin && figure.WithinTolerance();
    }
    if (!allWithin) {
      throw CLI::RuntimeError(1);
    }
  });
});

}  // namespace

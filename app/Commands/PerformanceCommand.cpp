// `ornavel performance`: flies each aircraft through its trials and prints
// the figures against the real aircraft's; fails when one misses its target.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZAV_Simulator/Model/PerformanceTrials.h"
#include "app/CommandLine/Command.h"

namespace {

// Filled by the option parser before the run. Because an empty `aircraft` flies every aircraft,
// the choice of `FlyPerformanceTrials` overload below rests on it. `summaryJson` is only passed on
// to `WriteSummary`.
struct PerformanceArguments {
  std::optional<simulator::AircraftType> aircraft;  // all when empty
  std::string summaryJson;
};

// Gives the word written to the JSON "kind" field. `About` breaks out of the switch to the shared
// return, so it yields "about", as does any value the switch does not match.
const char* KindName(simulator::PerformanceFigure::Kind kind) {
  switch (kind) {
    case simulator::PerformanceFigure::Kind::AtLeast:
      return "at least";
    case simulator::PerformanceFigure::Kind::Between:
      return "between";
    case simulator::PerformanceFigure::Kind::About:
      break;
  }
  return "about";
}

// Flies the trials, prints the table, notes how many figures missed, then builds one JSON item per
// figure. The exit code depends only on the miss count.
ornavel::ExitCode RunPerformance(const PerformanceArguments& arguments, ornavel::Console& console) {
  const std::vector<simulator::PerformanceFigure> figures =
      arguments.aircraft ? simulator::FlyPerformanceTrials(*arguments.aircraft) : simulator::FlyPerformanceTrials();
  console.Out() << simulator::FormatPerformanceTable(figures) << std::flush;
  // A miss is any figure whose `Met()` is false. For example, 2 misses among 12 figures prints "2
  // of 12 figures missed their target".
  const auto misses = std::count_if(figures.begin(), figures.end(), [](const auto& f) { return !f.Met(); });
  if (misses > 0) {
    console.Note(std::to_string(misses) + " of " + std::to_string(figures.size()) + " figures missed their target");
  }

  std::vector<ornavel::JsonObject> items;
  for (const simulator::PerformanceFigure& f : figures) {
    ornavel::JsonObject item;
    item.Text("aircraft", simulator::AircraftTypeName(f.aircraft)).Text("figure", f.figure).Text("unit", f.unit);
    item.Text("kind", KindName(f.kind)).Number("target", f.target);
    // Only a `Between` figure has an upper bound worth writing, and only an `About` figure gets
    // the shared tolerance. A JSON reader can therefore rebuild the test from the item alone.
    if (f.kind == simulator::PerformanceFigure::Kind::Between) item.Number("targetHigh", f.targetHigh);
    if (f.kind == simulator::PerformanceFigure::Kind::About) {
      item.Number("tolerance", simulator::PerformanceFigure::kAboutTolerance);
    }
    items.push_back(std::move(item.Number("measured", f.measured).Flag("met", f.Met())));
  }
  ornavel::JsonObject summary = console.Summary();
  summary.List("figures", std::move(items));
  // `Done` when every figure met its target, `Failed` when at least one missed.
  return console.WriteSummary(arguments.summaryJson, std::move(summary),
                              misses == 0 ? ornavel::ExitCode::Done : ornavel::ExitCode::Failed);
}

// Registered during static initialisation. The arguments live in a `shared_ptr`, so the option
// bindings and the `Runs` lambda still share one object after this lambda returns.
const ornavel::RegisteredCommand registration(
    "performance", "Fly each aircraft through its performance trials and print the figures",
    [](ornavel::Command& command) {
      auto arguments = std::make_shared<PerformanceArguments>();
      command.Add(ornavel::options::kAircraft.WithHelp("Only this aircraft (all by default)"), arguments->aircraft);
      command.Add(ornavel::options::kSummaryJson, arguments->summaryJson);
      command.Runs([arguments](ornavel::Console& console) { return RunPerformance(*arguments, console); });
    });

}  // namespace

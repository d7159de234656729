// `ornavel plan [FILE]`: a flight plan file loaded as the flight plan dialog
// loads one (without FILE, the plan built into the program), started, and
// flown headless until it is finished and the aircraft stands still, or it
// crashes, or time runs out.

#include <memory>
#include <string>

#include "ZAV_AutoPilot/FlightPlan/ZAV_FlightPlanFile.h"
#include "app/CommandLine/Command.h"
#include "app/CommandLine/FlightOptions.h"
#include "app/Commands/FlightCommands.h"
#include "app/Examples/BuiltInPlan.h"

namespace {

// `file` empty means the built-in plan. `air` is set only when the in-flight start option is
// given; otherwise the mission starts on the runway as `MissionOptions` has it.
struct PlanArguments {
  ornavel::MissionOptions flight;
  std::string file;
  std::optional<simulator::InFlightStart> air;
  std::string summaryJson;
};

// Loads the plan and reports its skipped lines. A plan with no flyable record is refused with a
// usage code. Otherwise the records go into the mission options, which go to `FlyMission`. Takes
// the arguments by non-const reference because it writes the mission, plan and start into
// `arguments.flight`.
ornavel::ExitCode RunPlan(PlanArguments& arguments, ornavel::Console& console) {
  std::string error;
  std::optional<ZAV_FlightPlanFile> loaded;
  if (arguments.file.empty()) {
    console.Note("no flight plan file given: flying the one built in, " + std::string(ornavel::kBuiltInPlanName));
    loaded = ZAV_FlightPlanFile::ZAV_FromText(ornavel::BuiltInPlan());
  } else if (!(loaded = ZAV_FlightPlanFile::ZAV_Load(arguments.file, &error))) {
    console.Note(error);
    return ornavel::ExitCode::Usage;
  }
  // The list may hold fewer entries than the count of skipped lines.
  for (const ZAV_FlightPlanFile::ZAV_SkippedLine& skipped : loaded->ZAV_SkippedLines) {
    console.Note("line " + std::to_string(skipped.ZAV_LineN) + " skipped: " + skipped.ZAV_Reason);
  }
  // The remainder is reported as one line: 25 skipped with 20 listed gives "and 5 more lines
  // skipped".
  if (loaded->ZAV_NSkippedLines > loaded->ZAV_SkippedLines.size()) {
    console.Note("and " + std::to_string(loaded->ZAV_NSkippedLines - loaded->ZAV_SkippedLines.size()) +
                 " more lines skipped");
  }
  if (loaded->ZAV_Records.empty()) {
    console.Note("\"" + arguments.file + "\" holds no line that can be flown");
    return ornavel::ExitCode::Usage;
  }
  ornavel::MissionOptions& o = arguments.flight;
  o.mission = ornavel::Mission::Plan;
  // The mission flies a copy of the loaded records, which outlives `loaded`.
  o.plan = loaded->ZAV_Records;
  if (arguments.air) {
    // The given start is placed relative to the chosen runway's threshold.
    o.air = ornavel::OverThreshold(o.runway, *arguments.air);
  }
  return ornavel::FlyMission(o, arguments.summaryJson, console);
}

const ornavel::RegisteredCommand registration(
    "plan", "Fly a flight plan file headless: take-off, waypoints and landing, as the flight plan dialog starts it",
    [](ornavel::Command& command) {
      // Bindings below write into this shared object, which the `Runs` lambda keeps alive.
      auto arguments = std::make_shared<PlanArguments>();
      ornavel::MissionOptions& flight = arguments->flight;
      command.Add(
          ornavel::PathOption{"file", "The flight plan file to fly; without it, the plan built into the program", {}},
          arguments->file);
      ornavel::AddFlightOptions(command, flight, flight.plotsDir, arguments->summaryJson);
      // The fault option is added first, and its result is handed to the Google Earth options.
      ornavel::AddGoogleEarthOptions(command, flight, ornavel::AddFaultOption(command, flight));
      command.Add(ornavel::options::kAir, arguments->air);
      // Bounds 0 to `kMaxMinutes`, default `kMissionMinutes`, with `AboveLow()` applied to the
      // lower bound.
      command.Add(ornavel::NumberOption<double>{"--max-minutes", "Virtual minutes after which the flight ends", 0.0,
                                                ornavel::Defaults::kMaxMinutes, ornavel::Defaults::kMissionMinutes}
                      .AboveLow(),
                  flight.maxMinutes);
      command.Runs([arguments](ornavel::Console& console) { return RunPlan(*arguments, console); });
    });

}  // namespace

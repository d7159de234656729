// Whole flights with a fault injected into the simulator mid-flight: the
// error reaches the main window and the autopilot disengages with the two
// falling tones, or it flies on; either way the flight ends and the recorder
// has a line for every status record. And the --fault option's texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "ZAV_Platform/Core/Speaker.h"
#include "ZAV_Simulator/Host/Fault.h"
#include "app/CommandLine/Command.h"
#include "app/CommandLine/FlightOptions.h"
#include "app/Flights/HoldFlight.h"
#include "app/Flights/HoldReport.h"

namespace {

using ornavel::HoldFlight;
using ornavel::HoldOptions;
using ornavel::HoldResult;
using simulator::Fault;
using simulator::FaultKind;

constexpr platform::Tone kFallingTones[] = {{262, 100}, {220, 100}};
constexpr double kFaultS = 15.0;
constexpr double kFaultEndS = 25.0;
constexpr double kFlightS = 40.0;

HoldOptions Cruising() {
  HoldOptions options;
  options.air = simulator::InFlightStart{51.4775, -0.4617, 3000.0, 270.0, 120.0};
  options.altitude = 3000.0;
  options.heading = 270.0;
  options.speed = 130.0;  // throttle orders throughout, for the process times to matter
  options.minutes = kFlightS / 60.0;
  return options;
}

int LinesIn(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return static_cast<int>(std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

bool Heard(const std::vector<platform::Tone>& played) {
  return std::search(played.begin(), played.end(), std::begin(kFallingTones), std::end(kFallingTones)) !=
         played.end();
}

TEST(FaultFlightTest, EachFaultDisengagesWithTheTonesOrIsFlownThroughAndTheFlightEndsWithEveryLineRecorded) {
  struct Case {
    FaultKind fault;
    bool disengages;  // else the autopilot flies on after the fault's end
  };
  const Case cases[] = {
      {FaultKind::WindowClosed, true},     {FaultKind::WindowMoved, false},   {FaultKind::WindowResized, false},
      {FaultKind::WindowCovered, false},   {FaultKind::WindowMinimised, true}, {FaultKind::HudOff, false},
      {FaultKind::AutomationGone, false},  {FaultKind::TimesFrozen, false},   {FaultKind::InputDropped, false},
  };
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ornavel-fault-flight-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  for (const Case& c : cases) {
    const simulator::FaultName& name = simulator::NameOf(c.fault);
    SCOPED_TRACE(std::string(name.name));
    HoldOptions options = Cruising();
    options.faults = {{c.fault, kFaultS}};
    if (name.ending) {
      options.faults.push_back({*name.ending, kFaultEndS});
    }
    options.recordFile = (folder / (std::string(name.name) + ".csv")).string();
    const platform::ToneRecording tones;
    const HoldResult result = HoldFlight(options).Run();
    const ornavel::FaultOutcome& outcome = result.faults;

    EXPECT_NEAR(result.virtualSeconds, kFlightS, 0.5) << "the flight ends";
    EXPECT_FALSE(result.crashed);
    ASSERT_EQ(outcome.injected.size(), options.faults.size());
    for (std::size_t i = 0; i < outcome.injected.size(); ++i) {
      EXPECT_EQ(outcome.injected[i].kind, options.faults[i].kind);
      EXPECT_NEAR(outcome.injected[i].atS, options.faults[i].atS, 0.01) << "on the clock, at its second";
    }
    EXPECT_EQ(LinesIn(options.recordFile), result.statusRecords + 1) << "the header, then one line per status record";
    EXPECT_GT(result.statusRecords, 20) << "it flew until the fault";
    EXPECT_EQ(outcome.Disengaged(), c.disengages) << ornavel::FormatHoldSummary(result);
    EXPECT_EQ(Heard(tones.Tones()), c.disengages) << "the two falling tones of an error";
    if (c.disengages) {
      EXPECT_TRUE(result.disengaged);
      EXPECT_GE(outcome.errors.front().atS, kFaultS);
      EXPECT_LT(outcome.errors.front().atS, kFaultS + 1.0) << "at the next HUD tick";
      EXPECT_LT(outcome.lastStepS, kFaultS + 1.0) << "no step once disengaged";
    } else {
      EXPECT_FALSE(result.disengaged);
      EXPECT_GT(outcome.lastStepS, kFlightS - 1.0) << "stepping to the end";
    }
  }
  std::filesystem::remove_all(folder);
}

// Without the HUD (or with another window in front of it) nothing is read:
// only the position fixes, every 10 s, still step the autopilot.
TEST(FaultFlightTest, OnlyThePositionFixesStepTheAutopilotWhileTheHudCannotBeSeen) {
  HoldOptions options = Cruising();
  options.minutes = kFaultEndS / 60.0;
  const int clean = HoldFlight(options).Run().statusRecords;
  for (const FaultKind fault : {FaultKind::HudOff, FaultKind::WindowCovered}) {
    SCOPED_TRACE(std::string(simulator::NameOf(fault).name));
    options.faults = {{fault, kFaultS}};
    const HoldResult result = HoldFlight(options).Run();
    EXPECT_FALSE(result.disengaged);
    // Two steps a second missing from the fault on, but for one a fix brings.
    const double missing = 2.0 * (kFaultEndS - kFaultS - 1.0) - 2.0;
    EXPECT_LE(result.statusRecords, clean - missing) << ornavel::FormatHoldSummary(result);
    EXPECT_GT(result.statusRecords, 2.0 * kFaultS - 2.0);
  }
}

TEST(FaultFlightTest, TheReportNamesTheFaultsTheErrorsAndWhatTheAutopilotDid) {
  HoldOptions options = Cruising();
  options.minutes = 0.5;
  options.faults = {{FaultKind::InputDropped, 5.0}, {FaultKind::InputTaken, 8.0}, {FaultKind::WindowClosed, 12.0}};
  const std::string summary = ornavel::FormatHoldSummary(HoldFlight(options).Run());
  for (const char* text : {"Faults injected: input-dropped at 5.0 s; input-taken at 8.0 s; closed at 12.0 s\n",
                           "\"Can't find HUD\" reached the main window, which switched the autopilot off.\n",
                           "The autopilot stopped stepping: its last control step at 1"}) {
    EXPECT_NE(summary.find(text), std::string::npos) << text << "\nin\n" << summary;
  }
}

// The interface is made only when measuring starts: the autopilot keeps
// the dead server's and dead-reckons on, whatever server comes back.
TEST(FaultFlightTest, AfterTheAutomationServerDiesNoPositionFixComesAgainAndTheAutopilotDeadReckonsOn) {
  HoldOptions options = Cruising();
  options.faults = {{FaultKind::AutomationGone, kFaultS}, {FaultKind::AutomationBack, kFaultEndS}};
  const HoldResult result = HoldFlight(options).Run();
  EXPECT_LT(result.faults.lastFixS, kFaultS);
  EXPECT_GE(result.faults.lastFixS, 0.0);
  EXPECT_TRUE(result.faults.FlewOn());
}

TEST(FaultFlightTest, TheSummaryListsTheFaultsAndTheErrors) {
  ornavel::FaultOutcome outcome;
  outcome.injected = {{FaultKind::WindowMinimised, 15.0}, {FaultKind::WindowRestored, 25.0}};
  outcome.errors = {{15.5, 4}};
  outcome.lastStepS = 15.0;
  ornavel::JsonObject summary;
  ornavel::AddFaultSummary(summary, outcome);
  const std::string json = summary.ToString();
  for (const char* text : {"\"fault\": \"minimised\"", "\"atS\": 25", "\"text\": \"Can't find HUD\"",
                           "\"disengagedByError\": true", "\"flewOn\": false", "\"lastAutomationReadingS\": null"}) {
    EXPECT_NE(json.find(text), std::string::npos) << text << "\nin\n" << json;
  }
}

TEST(FaultFlightTest, TheFaultOptionTakesNamesTimesAndDurations) {
  std::vector<Fault> faults;
  ASSERT_EQ(ornavel::options::kFault.Parse("hud-off@60,hud-on@90,input-dropped@40+2.5,closed@100", faults), "");
  const std::vector<std::pair<FaultKind, double>> expected = {{FaultKind::HudOff, 60.0},
                                                              {FaultKind::HudOn, 90.0},
                                                              {FaultKind::InputDropped, 40.0},
                                                              {FaultKind::InputTaken, 42.5},
                                                              {FaultKind::WindowClosed, 100.0}};
  ASSERT_EQ(faults.size(), expected.size());
  for (std::size_t i = 0; i < faults.size(); ++i) {
    EXPECT_EQ(faults[i].kind, expected[i].first) << i;
    EXPECT_DOUBLE_EQ(faults[i].atS, expected[i].second) << i;
  }
  const std::string help = ornavel::options::kFault.HelpText();
  for (const simulator::FaultName& row : simulator::kFaultNames) {
    EXPECT_NE(help.find(row.name), std::string::npos) << row.name;
  }
}

TEST(FaultFlightTest, ABadFaultIsRefusedWithWhatIsWrongAndTheOldValueKept) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"hudoff@10", "\"hudoff\" is not a fault (closed, moved, moved-back, resized, resized-back, covered, "
                    "uncovered, minimised, restored, hud-off, hud-on, automation-gone, automation-back, "
                    "times-frozen, times-running, input-dropped, input-taken)"},
      {"hud-off", "\"hud-off\" is not WHAT@SECONDS (a fault, an @ and the seconds of the flight)"},
      {"hud-off@soon", "the time of hud-off: \"soon\" is not a number"},
      {"hud-off@-5", "the time of hud-off -5 is out of range (0 to 36000)"},
      {"hud-off@10+", "the duration of hud-off: \"\" is not a number"},
      {"closed@10+5", "closed has no end to come DURATION seconds later"},
      {"hud-on@10+5", "hud-on has no end to come DURATION seconds later"},
      {"hud-off@10,,hud-on@20", "\"\" is not WHAT@SECONDS (a fault, an @ and the seconds of the flight)"},
  };
  for (const Case& c : cases) {
    std::vector<Fault> faults = {{FaultKind::HudOff, 1.0}};
    EXPECT_EQ(ornavel::options::kFault.Parse(c.text, faults), c.message) << c.text;
    EXPECT_EQ(faults.size(), 1u) << c.text;
  }
}

// Through the options layer the flight commands share: a bad value ends
// the program before it flies (ValidationError: exit status 2).
TEST(FaultFlightTest, TheSharedOptionSetsTheFaultsOrRefusesThemByName) {
  CLI::App app;
  ornavel::Command command(app);
  ornavel::ProgramSetup setup;
  ornavel::AddFaultOption(command, setup);
  app.parse("--fault covered@30+10", false);
  ASSERT_EQ(setup.faults.size(), 2u);
  EXPECT_EQ(setup.faults[1].kind, FaultKind::WindowUncovered);
  EXPECT_DOUBLE_EQ(setup.faults[1].atS, 40.0);
  try {
    app.parse("--fault covered@later", false);
    ADD_FAILURE() << "taken";
  } catch (const CLI::ValidationError& error) {
    EXPECT_EQ(std::string(error.what()), "--fault: the time of covered: \"later\" is not a number");
  }
}

}  // namespace

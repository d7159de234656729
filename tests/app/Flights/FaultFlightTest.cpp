// Whole flights with a fault injected into the simulator mid-flight: the
// error reaches the main window and the autopilot disengages with the two
// falling tones, or it flies on; either way the flight ends and the recorder
// has a line for every status record.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ZAV_Platform/Core/Speaker.h"
#include "ZAV_Simulator/Host/Fault.h"
#include "app/Flights/HoldFlight.h"
#include "app/Reports/HoldReport.h"
#include "tests/Support/TempFolder.h"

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
  return std::search(played.begin(), played.end(), std::begin(kFallingTones), std::end(kFallingTones)) != played.end();
}

TEST(FaultFlightTest, EachFaultDisengagesWithTheTonesOrIsFlownThroughAndTheFlightEndsWithEveryLineRecorded) {
  struct Case {
    FaultKind fault;
    bool disengages;  // else the autopilot flies on after the fault's end
  };
  const Case cases[] = {
      {FaultKind::WindowClosed, true},    {FaultKind::WindowMoved, false},    {FaultKind::WindowResized, false},
      {FaultKind::WindowCovered, false},  {FaultKind::WindowMinimised, true}, {FaultKind::HudOff, false},
      {FaultKind::AutomationGone, false}, {FaultKind::TimesFrozen, false},    {FaultKind::InputDropped, false},
  };
  const test_support::TempFolder folder("ornavel-fault-flight");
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

}  // namespace

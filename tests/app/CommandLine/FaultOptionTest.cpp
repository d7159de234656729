// The --fault option's texts: names, times and durations, and what is
// wrong with a bad one; through the options the flight commands share.

#include "app/CommandLine/FaultOption.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine/Command.h"
#include "app/CommandLine/FlightOptions.h"

namespace {

using simulator::Fault;
using simulator::FaultKind;

// Parse returns an empty string when it accepts the text, and otherwise the message saying what is
// wrong.
TEST(FaultOptionTest, TheFaultOptionTakesNamesTimesAndDurations) {
  std::vector<Fault> faults;
  ASSERT_EQ(ornavel::options::kFault.Parse("hud-off@60,hud-on@90,input-dropped@40+2.5,closed@100", faults), "");
  // The +2.5 turns input-dropped@40 into two faults: dropped at 40 and input taken at 40 + 2.5 =
  // 42.5, right after it. Four texts give five faults.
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
  // The help text must name every entry of kFaultNames.
  for (const simulator::FaultName& row : simulator::kFaultNames) {
    EXPECT_NE(help.find(row.name), std::string::npos) << row.name;
  }
}

TEST(FaultOptionTest, ABadFaultIsRefusedWithWhatIsWrongAndTheOldValueKept) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Messages are compared whole. An unknown name gets the full list of faults, and a duration is
  // refused for faults that have no end.
  const Case cases[] = {
      {"hudoff@10",
       "\"hudoff\" is not a fault (closed, moved, moved-back, resized, resized-back, covered, "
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
    // Each case starts from one fault. Since exactly one is still there after a refusal, a bad
    // text leaves the old value, even when its first item is good, as with hud-off@10,,hud-on@20.
    std::vector<Fault> faults = {{FaultKind::HudOff, 1.0}};
    EXPECT_EQ(ornavel::options::kFault.Parse(c.text, faults), c.message) << c.text;
    EXPECT_EQ(faults.size(), 1u) << c.text;
  }
}

// Through the options layer the flight commands share: a bad value ends
// the program before it flies (ValidationError: exit status 2).
TEST(FaultOptionTest, TheSharedOptionSetsTheFaultsOrRefusesThemByName) {
  CLI::App app;
  ornavel::Command command(app);
  ornavel::ProgramSetup setup;
  ornavel::AddFaultOption(command, setup);
  // covered@30+10 gives covered at 30 and uncovered at 40, so the end sits at index 1.
  app.parse("--fault covered@30+10", false);
  ASSERT_EQ(setup.faults.size(), 2u);
  EXPECT_EQ(setup.faults[1].kind, FaultKind::WindowUncovered);
  EXPECT_DOUBLE_EQ(setup.faults[1].atS, 40.0);
  // A refused value surfaces as CLI::ValidationError, with the option's name put before the
  // parser's own message.
  try {
    app.parse("--fault covered@later", false);
    ADD_FAILURE() << "taken";
  } catch (const CLI::ValidationError& error) {
    EXPECT_EQ(std::string(error.what()), "--fault: the time of covered: \"later\" is not a number");
  }
}

}  // namespace

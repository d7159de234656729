/*
 * Tests ParseSimulatorProgramOptions through a helper that gives each call fresh output and error
 * streams and keeps the returned status beside the parsed options. A row-driven test feeds
 * argument lists and checks the action, the embedding flag, the aircraft, the start in the air or
 * on a runway, the wind, the truth file, the minutes and the default window size. The tests treat
 * an empty status as success. A second test expects status 2 and an error line starting with the
 * program's prefix for each bad usage. A third expects `--help` to return 0 and to name the
 * options on standard output.
 */
#include "app/SimulatorProgram/SimulatorProgramOptions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using ornavel::SimulatorProgramOptions;
using Action = SimulatorProgramOptions::Action;

// Everything one parse produces, so that a failed assertion can print the error text next to the
// status.
struct Parsed {
  std::optional<int> status;
  SimulatorProgramOptions options;
  std::string out;
  std::string err;
};

// Uses new string streams on each call, so each case sees only its own output and errors.
Parsed Parse(const std::vector<std::string>& arguments) {
  Parsed parsed;
  std::ostringstream out;
  std::ostringstream err;
  parsed.status = ornavel::ParseSimulatorProgramOptions(arguments, parsed.options, out, err);
  parsed.out = out.str();
  parsed.err = err.str();
  return parsed;
}

TEST(SimulatorProgramOptionsTest, ArgumentsBecomeTheSimulatorsStartAndTheProgramsTask) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    bool embedding;
    simulator::AircraftType aircraft;
    std::optional<simulator::InFlightStart> inFlight;  // none: on the runway
    std::string runway;
    double windFromDeg;
    double windKt;
    std::string truthFile;
    double minutes;
  };
  // Default-constructed, so the rows expect the parser's start in the air to equal the type's own
  // defaults when neither `--air` nor `--runway` is given.
  const simulator::InFlightStart overHeathrow;  // 3000 ft heading 270 at 120 kt
  const Case cases[] = {
      {{}, Action::Serve, false, simulator::AircraftType::SR22, overHeathrow, "EGLL 27", 0, 0, "", 0},
      {{"--runway", "egll 27"},
       Action::Serve,
       false,
       simulator::AircraftType::SR22,
       std::nullopt,
       "EGLL 27",
       0,
       0,
       "",
       0},
      {{"--air", "39.86,-104.67,8000,90,150", "--aircraft", "f-16"},
       Action::Serve,
       false,
       simulator::AircraftType::F16,
       simulator::InFlightStart{39.86, -104.67, 8000, 90, 150},
       "EGLL 27",
       0,
       0,
       "",
       0},
      {{"--wind", "200/15", "--truth", "truth.csv", "--minutes", "2.5", "--aircraft", "Other"},
       Action::Serve,
       false,
       simulator::AircraftType::Other,
       overHeathrow,
       "EGLL 27",
       200,
       15,
       "truth.csv",
       2.5},
      // As COM starts a local server, in either spelling, anywhere among the options.
      {{"-Embedding"}, Action::Serve, true, simulator::AircraftType::SR22, overHeathrow, "EGLL 27", 0, 0, "", 0},
      {{"--aircraft", "F-16", "/Embedding"},
       Action::Serve,
       true,
       simulator::AircraftType::F16,
       overHeathrow,
       "EGLL 27",
       0,
       0,
       "",
       0},
      {{"--register"}, Action::Register, false, simulator::AircraftType::SR22, overHeathrow, "EGLL 27", 0, 0, "", 0},
      {{"--unregister"},
       Action::Unregister,
       false,
       simulator::AircraftType::SR22,
       overHeathrow,
       "EGLL 27",
       0,
       0,
       "",
       0},
  };
  // SCOPED_TRACE labels every failure with that row's arguments, because all rows share one test
  // body.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const Parsed parsed = Parse(c.arguments);
    // ASSERT rather than EXPECT, so that a failed parse stops this row before its unset options
    // are checked; the streamed error text shows why it failed.
    ASSERT_FALSE(parsed.status) << parsed.err;
    const SimulatorProgramOptions& o = parsed.options;
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.embedding, c.embedding);
    EXPECT_EQ(o.host.aircraft, c.aircraft);
    // Asserted first, because the branch below dereferences `inFlight` only when both sides agree
    // that it is set.
    ASSERT_EQ(o.host.inFlight.has_value(), c.inFlight.has_value());
    if (c.inFlight) {
      EXPECT_DOUBLE_EQ(o.host.inFlight->latitude, c.inFlight->latitude);
      EXPECT_DOUBLE_EQ(o.host.inFlight->longitude, c.inFlight->longitude);
      EXPECT_DOUBLE_EQ(o.host.inFlight->altitudeFt, c.inFlight->altitudeFt);
      EXPECT_DOUBLE_EQ(o.host.inFlight->headingDeg, c.inFlight->headingDeg);
      EXPECT_DOUBLE_EQ(o.host.inFlight->airspeedKt, c.inFlight->airspeedKt);
    } else {
      // The runway is only compared for starts on the ground; the second row passes "egll 27" and
      // expects "EGLL 27".
      EXPECT_EQ(o.host.runway, c.runway);
    }
    // The wind is read through `world`, so a null pointer must end the row here rather than crash
    // it.
    ASSERT_NE(o.host.world, nullptr);
    EXPECT_DOUBLE_EQ(o.host.world->wind.fromDeg, c.windFromDeg);
    EXPECT_DOUBLE_EQ(o.host.world->wind.speedKt, c.windKt);
    EXPECT_EQ(o.truthFile, c.truthFile);
    EXPECT_DOUBLE_EQ(o.minutes, c.minutes);
    // The render window Google Earth's is sized like, unless asked otherwise.
    EXPECT_EQ(o.host.width, 1024);
    EXPECT_EQ(o.host.height, 768);
  }
}

TEST(SimulatorProgramOptionsTest, BadUsageEndsWithStatusTwoAndSaysWhatIsWrong) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--air", "51.4,-0.4,3000"}, "is not LAT,LON,ALT,HEADING,SPEED"},
      {{"--air", "51.4,-0.4,100,270,120"}, "the altitude 100 is out of range (500 to 50000)"},
      {{"--air", "51.4,west,3000,270,120"}, "the longitude: \"west\" is not a number"},
      {{"--runway", "EGLL 27", "--air", "51.4,-0.4,3000,270,120"}, "excludes"},
      {{"--runway", "XXXX 99"}, "unknown runway \"XXXX 99\""},
      {{"--aircraft", "B747"}, "unknown aircraft \"B747\""},
      {{"--wind", "270"}, "is not DIR/KT"},
      {{"--minutes", "-1"}, "out of range"},
      {{"--width", "400"}, "out of range"},
      {{"--truth", ""}, "the file name is empty"},
      {{"--register", "--unregister"}, "excludes"},
      {{"--fly"}, "--fly"},
  };
  for (const auto& [arguments, message] : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const Parsed parsed = Parse(arguments);
    // Usage errors return exactly 2, unlike help, which returns 0.
    EXPECT_EQ(parsed.status, 2);
    // `rfind` from position 0 matches only at the start, so this checks that the error text begins
    // with the program's prefix.
    EXPECT_EQ(parsed.err.rfind("ornavel-sim: ", 0), 0u) << parsed.err;
    // A substring match, so each message may carry more context around the expected words.
    EXPECT_NE(parsed.err.find(message), std::string::npos) << parsed.err;
  }
}

// Help ends with status 0, and the test looks for each option in `out`, not in `err`.
TEST(SimulatorProgramOptionsTest, HelpNamesTheOptionsAndEndsWell) {
  const Parsed parsed = Parse({"--help"});
  EXPECT_EQ(parsed.status, 0);
  for (const char* option : {"--register", "--unregister", "--aircraft", "--air", "--runway", "--wind", "--truth",
                             "--minutes", "LAT,LON,ALT,HEADING,SPEED"}) {
    EXPECT_NE(parsed.out.find(option), std::string::npos) << option;
  }
}

}  // namespace

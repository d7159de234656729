// Whole hold flights through the HUD, judged against the simulator's truth,
// and what the program does when the simulator fails it.

#include "app/Flights/HoldFlight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ZAV_Platform/Core/Speaker.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "ZAV_Simulator/Model/AircraftType.h"
#include "app/Reports/HoldReport.h"
#include "tests/Support/TempFolder.h"

namespace {

using ornavel::HoldFlight;
using ornavel::HoldOptions;
using ornavel::HoldResult;

// Searched for as one contiguous run in the recorded tones, so both tones must play back to back,
// in this order, with these exact values.
const platform::Tone kFallingTones[] = {{262, 100}, {220, 100}};

// The targets equal the start state, so the hold asks for no change; the aircraft is left at its
// default.
HoldOptions Sr22Cruising(double minutes) {
  HoldOptions options;
  options.air = simulator::InFlightStart{51.4775, -0.4617, 3000.0, 270.0, 120.0};
  options.altitude = 3000.0;
  options.heading = 270.0;
  options.speed = 120.0;
  options.minutes = minutes;
  return options;
}

// Through the HUD only, each aircraft makes a change and holds it: within
// 20 ft, 2 deg and 3 kt of the truth once settled, overshooting by no more
// than 50 ft, 5 deg and 5 kt.
TEST(HoldFlightTest, EachAircraftChangesAndHoldsWithinTheTolerances) {
  // The start altitude and speed feed the in-flight start; the last three are the hold's targets.
  struct Case {
    simulator::AircraftType aircraft;
    double startAltitude, startSpeed;
    double altitude, heading, speed;
  };
  using simulator::AircraftType;
  const Case cases[] = {
      {AircraftType::SR22, 3000, 120, 3000, 0, 120},     // a 90-degree turn
      {AircraftType::SR22, 3000, 120, 4000, 270, 120},   // a 1,000 ft climb
      {AircraftType::SR22, 3000, 120, 3000, 270, 140},   // 20 kt faster
      {AircraftType::F16, 10000, 300, 11000, 270, 320},  // climb and speed at once
      {AircraftType::Other, 10000, 250, 9000, 270, 230},
  };
  for (const Case& c : cases) {
    HoldOptions options;
    options.aircraft = c.aircraft;
    // Every case starts heading 270, so a heading target of 0 is a 90-degree turn and 270 keeps
    // the heading.
    options.air = simulator::InFlightStart{51.4775, -0.4617, c.startAltitude, 270.0, c.startSpeed};
    options.altitude = c.altitude;
    options.heading = c.heading;
    options.speed = c.speed;
    options.minutes = 4.0;
    // Four minutes gives each change time to settle before the checks judge it.
    const HoldResult result = HoldFlight(options).Run();
    const std::string name = std::string(simulator::AircraftTypeName(c.aircraft)) + " to " +
                             std::to_string(static_cast<int>(c.altitude)) + " ft, " +
                             std::to_string(static_cast<int>(c.heading)) + " deg, " +
                             std::to_string(static_cast<int>(c.speed)) + " kt";
    EXPECT_TRUE(ornavel::HoldPassed(result)) << name << "\n" << ornavel::FormatHoldSummary(result);
    // HoldPassed alone is not enough: each checked quantity must also have settled, and a failure
    // names the quantity.
    for (const ornavel::HoldCheck& check : ornavel::HoldChecks(result)) {
      EXPECT_TRUE(check.judgement.settled()) << name << ": " << check.quantity << " never settled";
    }
  }
}

TEST(HoldFlightTest, ClosingTheRenderWindowMidFlightDisengagesAndTheProgramFliesOn) {
  HoldOptions options = Sr22Cruising(1.5);
  // The callback is given the virtual elapsed seconds and the render window, and removes the
  // window once 30 s have passed.
  options.during = [](double elapsedS, platform::HWND window) {
    if (elapsedS >= 30.0) {
      platform::Desktop().RemoveWindow(window);
    }
  };
  // Created before Run, so it captures the tones played during the flight.
  const platform::ToneRecording tones;
  const HoldResult result = HoldFlight(options).Run();
  EXPECT_TRUE(result.disengaged);
  const std::vector<platform::Tone> played = tones.Tones();
  const auto falling = std::search(played.begin(), played.end(), std::begin(kFallingTones), std::end(kFallingTones));
  EXPECT_NE(falling, played.end()) << "the two falling tones of an error";
  EXPECT_FALSE(result.crashed);
  // 1.5 minutes is 90 virtual seconds: losing the window ends the engagement but not the run.
  EXPECT_NEAR(result.virtualSeconds, 90.0, 0.5) << "the program keeps running to the end";
  EXPECT_GT(result.statusRecords, 40) << "it flew until the window went";
}

TEST(HoldFlightTest, WithoutAnAutomationServerNothingStepsAndNothingBreaks) {
  HoldOptions options = Sr22Cruising(0.5);
  // With automation off no status record is made, yet the 0.5-minute run still lasts 30 virtual
  // seconds.
  options.automation = false;
  const HoldResult result = HoldFlight(options).Run();
  EXPECT_EQ(result.statusRecords, 0);
  EXPECT_NEAR(result.virtualSeconds, 30.0, 0.5);
}

// Binary mode keeps every '\r' in place; a file that cannot be opened reads as an empty string.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HoldFlightTest, TheSameFlightRecordsTheSameFileLineForStatusRecord) {
  std::string files[2];
  int statusRecords = 0;
  const test_support::TempFolder folder("ornavel-hold");
  for (int run = 0; run < 2; ++run) {
    // The heading target of 300 makes the hold turn, so the record is more than a steady line.
    HoldOptions options = Sr22Cruising(0.5);
    options.heading = 300.0;
    options.recordFile = (folder / ("run" + std::to_string(run) + ".csv")).string();
    // Taken from the second run; the two runs must match byte for byte anyway, so either count
    // fits the file.
    statusRecords = HoldFlight(options).Run().statusRecords;
    files[run] = Contents(options.recordFile);
  }
  // Without this, two missing files would compare equal as two empty strings.
  ASSERT_FALSE(files[0].empty());
  EXPECT_EQ(files[0], files[1]) << "byte for byte";

  std::istringstream lines(files[0]);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    // getline strips only the '\n', so each line must still end in '\r', that is, in CRLF.
    ASSERT_EQ(line.back(), '\r');
    // 137 commas separate 138 fields, in the header as in each record.
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 137) << "138 fields in line " << count;
    ++count;
  }
  EXPECT_EQ(count, statusRecords + 1) << "the header, then one line per status record";
}

}  // namespace

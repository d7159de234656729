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

namespace {

using ornavel::HoldFlight;
using ornavel::HoldOptions;
using ornavel::HoldResult;

const platform::Tone kFallingTones[] = {{262, 100}, {220, 100}};

HoldOptions Sr22Cruising(double minutes) {
  HoldOptions options;
  options.air = simulator::InFlightStart{51.4775, -0.4617, 3000.0, 270.0, 120.0};
  options.altitude = 3000.0;
  options.heading = 270.0;
  options.speed = 120.0;
  options.minutes = minutes;
  return options;
}

TEST(HoldFlightTest, ClosingTheRenderWindowMidFlightDisengagesAndTheProgramFliesOn) {
  HoldOptions options = Sr22Cruising(1.5);
  options.during = [](double elapsedS, platform::HWND window) {
    if (elapsedS >= 30.0) {
      platform::Desktop().RemoveWindow(window);
    }
  };
  const platform::ToneRecording tones;
  const HoldResult result = HoldFlight(options).Run();
  EXPECT_TRUE(result.disengaged);
  const std::vector<platform::Tone> played = tones.Tones();
  const auto falling = std::search(played.begin(), played.end(), std::begin(kFallingTones), std::end(kFallingTones));
  EXPECT_NE(falling, played.end()) << "the two falling tones of an error";
  EXPECT_FALSE(result.crashed);
  EXPECT_NEAR(result.virtualSeconds, 90.0, 0.5) << "the program keeps running to the end";
  EXPECT_GT(result.statusRecords, 40) << "it flew until the window went";
}

TEST(HoldFlightTest, WithoutAnAutomationServerNothingStepsAndNothingBreaks) {
  HoldOptions options = Sr22Cruising(0.5);
  options.automation = false;
  const HoldResult result = HoldFlight(options).Run();
  EXPECT_EQ(result.statusRecords, 0);
  EXPECT_NEAR(result.virtualSeconds, 30.0, 0.5);
}

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HoldFlightTest, TheSameFlightRecordsTheSameFileLineForStatusRecord) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ornavel-hold-test";
  std::filesystem::create_directories(folder);
  std::string files[2];
  int statusRecords = 0;
  for (int run = 0; run < 2; ++run) {
    HoldOptions options = Sr22Cruising(0.5);
    options.heading = 300.0;
    options.recordFile = (folder / ("run" + std::to_string(run) + ".csv")).string();
    statusRecords = HoldFlight(options).Run().statusRecords;
    files[run] = Contents(options.recordFile);
  }
  std::filesystem::remove_all(folder);
  ASSERT_FALSE(files[0].empty());
  EXPECT_EQ(files[0], files[1]) << "byte for byte";

  std::istringstream lines(files[0]);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ASSERT_EQ(line.back(), '\r');
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 137) << "138 fields in line " << count;
    ++count;
  }
  EXPECT_EQ(count, statusRecords + 1) << "the header, then one line per status record";
}

}  // namespace

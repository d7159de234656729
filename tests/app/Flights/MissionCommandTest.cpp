// What the mission commands share around the flight: the start over a
// threshold, and a charts folder that can't be written found before flying.

#include "app/Flights/MissionCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

TEST(MissionCommandTest, AStartOverAThresholdIsAtThatRunwaysThresholdWithTheAltitudeSpeedAndHeadingKept) {
  struct Case {
    const char* runway;
    double latitude;
    double longitude;
  };
  for (const Case& c : {Case{"EGLL 27", 51.4775, -0.4617}, Case{"KDEN 35", 39.8500, -104.6700}}) {
    SCOPED_TRACE(c.runway);
    const simulator::InFlightStart start =
        ornavel::OverThreshold(c.runway, simulator::InFlightStart{0.0, 0.0, 2500.0, 90.0, 110.0});
    EXPECT_DOUBLE_EQ(start.latitude, c.latitude);
    EXPECT_DOUBLE_EQ(start.longitude, c.longitude);
    EXPECT_DOUBLE_EQ(start.altitudeFt, 2500.0);
    EXPECT_DOUBLE_EQ(start.headingDeg, 90.0);
    EXPECT_DOUBLE_EQ(start.airspeedKt, 110.0);
  }
}

TEST(MissionCommandTest, AChartsFolderThatCantBeWrittenFailsTheMissionBeforeItFlies) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ornavel-mission-command-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "a-file";
  std::ofstream(file) << "not a folder";
  ornavel::MissionOptions options;
  options.plotsDir = (file / "charts").string();
  std::ostringstream out;
  std::ostringstream err;
  ornavel::Console console("plan", out, err);
  EXPECT_EQ(ornavel::FlyMission(options, "", console), ornavel::ExitCode::Failed);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("ornavel plan: --plots: "), std::string::npos) << err.str();
  EXPECT_NE(err.str().find(options.plotsDir), std::string::npos) << err.str();
  std::filesystem::remove_all(folder);
}

}  // namespace

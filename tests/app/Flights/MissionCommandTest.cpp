// What the mission commands share around the flight: the start over a
// threshold, and a charts folder that can't be written found before flying.

#include "app/Flights/MissionCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Two runways, each given with its threshold coordinates; the start passed in is at 0, 0 with an
// altitude, heading and speed that must come through unchanged.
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

// A writer whose folder is never ready.
class RefusingCharts : public ornavel::ChartWriter {
 public:
  // A non-empty answer means the folder is not ready; the text lands in the error stream after the
  // prefix "ornavel plan: --plots: ".
  std::string Prepare(const std::string& folder) const override { return "\"" + folder + "\" is not a folder"; }
  // Fails the test if called at all, proving no flight was flown and no charts were made.
  std::string Write(const ornavel::FlightSamples&, const std::string&, std::vector<std::string>&) const override {
    ADD_FAILURE() << "charts written for a flight that was not flown";
    return {};
  }
};

TEST(MissionCommandTest, ChartsThatCantBeWrittenFailTheMissionBeforeItFlies) {
  const RefusingCharts refusing;
  struct Case {
    const ornavel::ChartWriter* charts;
    std::string note;
  };
  for (const Case& c : {Case{&refusing, "ornavel plan: --plots: \"charts\" is not a folder\n"},
                        Case{nullptr, "ornavel plan: --plots: built without the Qt layer, which draws the charts\n"}}) {
    ornavel::MissionOptions options;
    options.plotsDir = "charts";
    std::ostringstream out;
    std::ostringstream err;
    // The command name "plan" gives the prefix of every note written to err.
    ornavel::Console console("plan", out, err, c.charts);
    // An empty plan text is enough, since the check of the charts folder comes before the flight;
    // nothing is written to out.
    EXPECT_EQ(ornavel::FlyMission(options, "", console), ornavel::ExitCode::Failed);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), c.note);
  }
}

}  // namespace

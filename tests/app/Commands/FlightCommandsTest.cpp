// What the flight commands share around the flight: charts that can't be
// written found before flying.

#include "app/Commands/FlightCommands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A writer whose folder is never ready.
class RefusingCharts : public ornavel::ChartWriter {
 public:
  // A non-empty text from Prepare means the folder is refused, and here it always is.
  std::string Prepare(const std::string& folder) const override { return "\"" + folder + "\" is not a folder"; }
  std::string Write(const ornavel::FlightSamples&, const std::string&, std::vector<std::string>&) const override {
    // Reaching Write fails the test, showing that the mission stopped before flying.
    ADD_FAILURE() << "charts written for a flight that was not flown";
    return {};
  }
};

TEST(FlightCommandsTest, ChartsThatCantBeWrittenFailTheMissionBeforeItFlies) {
  const RefusingCharts refusing;
  struct Case {
    const ornavel::ChartWriter* charts;
    std::string note;
  };
  // With a null writer there is nothing that can draw charts, and the note says so.
  for (const Case& c : {Case{&refusing, "ornavel plan: --plots: \"charts\" is not a folder\n"},
                        Case{nullptr, "ornavel plan: --plots: built without the Qt layer, which draws the charts\n"}}) {
    ornavel::MissionOptions options;
    options.plotsDir = "charts";
    std::ostringstream out;
    std::ostringstream err;
    // The console puts "plan" into every note as the command's name.
    ornavel::Console console("plan", out, err, c.charts);
    // A refused plots folder fails the mission with nothing on the output and one note on the
    // errors.
    EXPECT_EQ(ornavel::FlyMission(options, "", console), ornavel::ExitCode::Failed);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), c.note);
  }
}

}  // namespace

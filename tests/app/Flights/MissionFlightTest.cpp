// A whole flight plan flown through the HUD: take-off from EGLL 27, two
// waypoints, and the landing back on it, judged from the simulator's truth.

#include "app/Flights/MissionFlight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "ZAV_AutoPilot/FlightPlan/ZAV_FlightPlanFile.h"

namespace {

// The repository's examples/ folder, found upwards from the test program.
std::filesystem::path Examples() {
  for (std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
       !folder.empty() && folder != folder.root_path(); folder = folder.parent_path()) {
    if (std::filesystem::exists(folder / "examples" / "egll-circuit.plan")) {
      return folder / "examples";
    }
  }
  return {};
}

TEST(MissionFlightTest, TheExampleCircuitTakesOffFliesItsWaypointsAndLandsOnTheRunway) {
  const std::filesystem::path examples = Examples();
  ASSERT_FALSE(examples.empty());
  const std::optional<ZAV_FlightPlanFile> plan = ZAV_FlightPlanFile::ZAV_Load(examples / "egll-circuit.plan");
  ASSERT_TRUE(plan.has_value());

  ornavel::MissionOptions options;
  options.mission = ornavel::Mission::Plan;
  options.plan = plan->ZAV_Records;
  options.maxMinutes = 30.0;
  const ornavel::MissionResult result = ornavel::MissionFlight(options).Run();

  EXPECT_TRUE(result.Completed(options));
  EXPECT_TRUE(result.planDone);
  EXPECT_FALSE(result.crashed);
  ASSERT_EQ(result.landings.size(), 1u);
  const ornavel::Landing& landing = result.landings[0];
  EXPECT_EQ(landing.runway, "EGLL 27");
  // Our aims for every landing.
  EXPECT_GE(landing.pastThresholdFt, 200.0);
  EXPECT_LE(landing.pastThresholdFt, 2700.0);
  EXPECT_LE(std::abs(landing.fromCentrelineFt), 30.0);
  EXPECT_LE(landing.sinkFpm, 360.0);
  EXPECT_TRUE(landing.stoppedOnRunway);
}

}  // namespace

// Whole flights through the HUD, judged from the simulator's truth: the
// example plan (take-off from EGLL 27, two waypoints, the landing back on
// it), and landings in a steady wind from a few miles out on the final.

#include "app/Flights/MissionFlight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "ZAV_AutoPilot/FlightPlan/ZAV_FlightPlanFile.h"
#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Terrain.h"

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

// Flown to the end, landed past the threshold and stopped on the runway.
void ExpectLandedOn(const ornavel::MissionResult& result, const ornavel::MissionOptions& options,
                    const std::string& runway, double touchdownWithinFt) {
  EXPECT_TRUE(result.Completed(options));
  EXPECT_TRUE(result.planDone);
  EXPECT_FALSE(result.crashed);
  ASSERT_EQ(result.landings.size(), 1u);
  const ornavel::Landing& landing = result.landings[0];
  EXPECT_EQ(landing.runway, runway);
  EXPECT_GE(landing.pastThresholdFt, 200.0);
  EXPECT_LE(landing.pastThresholdFt, 2700.0);
  EXPECT_LE(std::abs(landing.fromCentrelineFt), touchdownWithinFt);
  EXPECT_TRUE(landing.stoppedOnRunway);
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

  ExpectLandedOn(result, options, "EGLL 27", 30.0);
  ASSERT_EQ(result.landings.size(), 1u);
  // The glide path's descent, barely checked by the flare: well inside the
  // gear's limit, but above the 360 fpm we aim at.
  EXPECT_LE(result.landings[0].sinkFpm, 600.0);
}

constexpr const char* kLandOnEgll27 = "Land EGLL 27, Land, 51.477500 N, 0.461700 W, 83, 270";

// On the 3 degree path to EGLL 27, this far out, at the final approach speed.
simulator::InFlightStart OnFinal(double miles) {
  const simulator::Runway& runway = *simulator::Terrain::Earth().FindRunway("EGLL 27");
  const double outFt = miles * simulator::kFeetPerNauticalMile;
  const simulator::LatLon at = simulator::ToLatLon(runway.PointAt(-outFt, 0.0));
  return {at.latitude, at.longitude, runway.elevationFt + 50.0 + outFt * std::tan(simulator::Radians(3.0)),
          runway.headingDeg, 95.0};
}

TEST(MissionFlightTest, LandsAndStopsOnTheRunwayInASteadyWind) {
  struct Case {
    const char* what;
    simulator::Wind wind;
    bool fastPosition;
    double touchdownWithinFt;  // of the centreline
  };
  const Case cases[] = {
      // Stopped, the HUD reads 0 whatever the wind, so the landing ends.
      {"10 kt down the runway", {270.0, 10.0}, false, 30.0},
      // Dead reckoning between position fixes drifts with the wind: a fix
      // every second keeps the aircraft near enough the centreline.
      {"15 kt across", {0.0, 15.0}, true, 150.0},
      {"15 kt from 45 degrees left of the nose", {225.0, 15.0}, true, 150.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ornavel::MissionOptions options;
    options.mission = ornavel::Mission::Plan;
    options.plan = ZAV_FlightPlanFile::ZAV_FromText(kLandOnEgll27).ZAV_Records;
    options.air = OnFinal(6.0);
    options.wind = c.wind;
    options.fastPosition = c.fastPosition;
    options.maxMinutes = 8.0;
    ExpectLandedOn(ornavel::MissionFlight(options).Run(), options, "EGLL 27", c.touchdownWithinFt);
  }
}

// The "Tune PID Controllers" button from level flight: trials at the test
// altitude, the next one higher after a failed trial, and the aircraft kept
// in the air at the speed and heading it started with.
TEST(MissionFlightTest, TuningRunsTrialsAndRaisesTheTestAltitudeAfterAFailedOne) {
  ornavel::MissionOptions options;
  options.mission = ornavel::Mission::Tune;
  options.air = simulator::InFlightStart{51.4775, -0.4617, 1000.0, 270.0, 120.0};
  options.maxMinutes = 4.0;
  const ornavel::MissionResult result = ornavel::MissionFlight(options).Run();

  EXPECT_TRUE(result.Completed(options));
  EXPECT_TRUE(result.landings.empty());
  ASSERT_GE(result.trials.size(), 2u);
  EXPECT_EQ(result.trials.front().testAltitudeFt, 1000.0);
  bool raised = false;
  for (std::size_t n = 1; n < result.trials.size(); ++n) {
    const double rise = result.trials[n].testAltitudeFt - result.trials[n - 1].testAltitudeFt;
    EXPECT_TRUE(rise == 0.0 || rise == 1000.0) << rise;
    raised = raised || rise == 1000.0;
  }
  EXPECT_TRUE(raised);
  EXPECT_GT(result.last.altitudeFt, 500.0);
}

}  // namespace

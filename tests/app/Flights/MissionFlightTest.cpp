// Whole flights through the HUD, judged from the simulator's truth: the
// example plan (take-off from EGLL 27, two waypoints, the landing back on
// it), landings in a steady wind from a few miles out on the final, landings
// begun where the final has to be joined first, the jets' landings, the
// approach as designed, and the causes of crashes.

#include "app/Flights/MissionFlight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "ZAV_AutoPilot/FlightPlan/ZAV_FlightPlanFile.h"
#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Terrain.h"
#include "app/Reports/MissionReport.h"

namespace {

// Flown to the end, landed in the touch-down zone and stopped on the runway.
void ExpectLandedOn(const ornavel::MissionResult& result, const ornavel::MissionOptions& options,
                    const std::string& runway, double touchdownWithinFt) {
  EXPECT_TRUE(result.Completed(options));
  EXPECT_TRUE(result.planDone);
  EXPECT_FALSE(result.crashed) << result.crashCause;
  ASSERT_EQ(result.landings.size(), 1u);
  const ornavel::Landing& landing = result.landings[0];
  EXPECT_EQ(landing.runway, runway);
  EXPECT_GE(landing.pastThresholdFt, 200.0);
  EXPECT_LE(landing.pastThresholdFt, 2700.0);
  EXPECT_LE(std::abs(landing.fromCentrelineFt), touchdownWithinFt);
  EXPECT_TRUE(landing.stoppedOnRunway);
}

std::optional<ZAV_FlightPlanFile> ExamplePlan() {
  return ZAV_FlightPlanFile::ZAV_Load(std::filesystem::path(ORNAVEL_EXAMPLES_FOLDER) / "egll-circuit.plan");
}

TEST(MissionFlightTest, TheExampleCircuitTakesOffFliesItsWaypointsAndLandsOnTheRunway) {
  const std::optional<ZAV_FlightPlanFile> plan = ExamplePlan();
  ASSERT_TRUE(plan.has_value());

  ornavel::MissionOptions options;
  options.mission = ornavel::Mission::Plan;
  options.plan = plan->ZAV_Records;
  options.maxMinutes = 30.0;
  const ornavel::MissionResult result = ornavel::MissionFlight(options).Run();

  ExpectLandedOn(result, options, "EGLL 27", 30.0);
  ASSERT_EQ(result.landings.size(), 1u);
  EXPECT_LE(result.landings[0].sinkFpm, 360.0) << "the flare";
}

// The approach as first written, the "Aided approach" option off: the same
// landing, to the foot, as before the option came.
TEST(MissionFlightTest, TheDesignedApproachLandsAsItAlwaysDid) {
  const std::optional<ZAV_FlightPlanFile> plan = ExamplePlan();
  ASSERT_TRUE(plan.has_value());
  ornavel::MissionOptions options;
  options.mission = ornavel::Mission::Plan;
  options.plan = plan->ZAV_Records;
  options.aidedApproach = false;
  options.maxMinutes = 30.0;
  const ornavel::MissionResult result = ornavel::MissionFlight(options).Run();
  ASSERT_EQ(result.landings.size(), 1u);
#if defined(_WIN32)
  // On Windows the C runtimes compute sin, tan, hypot and the like a last bit apart from glibc, and the
  // flight parts from Linux's by a few feet in sixteen minutes: the same landing, near enough.
  const ornavel::Landing& landing = result.landings[0];
  EXPECT_EQ(landing.runway, "EGLL 27");
  EXPECT_NEAR(landing.elapsedS, 16 * 60 + 10, 10.0);
  EXPECT_NEAR(landing.pastThresholdFt, 1111, 100.0);
  EXPECT_NEAR(landing.fromCentrelineFt, 5, 10.0);
  EXPECT_NEAR(landing.sinkFpm, 350, 30.0);
  ASSERT_TRUE(landing.rollOutFt.has_value());
  EXPECT_NEAR(*landing.rollOutFt, 1056, 100.0);
  EXPECT_TRUE(landing.stoppedOnRunway);
  EXPECT_NEAR(result.statusRecords, 2071, 20);
#else
  EXPECT_EQ(ornavel::FormatLanding(result.landings[0]),
            "Landing at 0:16:10: EGLL 27, 1111 ft past the threshold, 5 ft right of the centreline, sinking 350 fpm, "
            "bank 0.0 deg, 88 kt; rolled 1056 ft to a stop on the runway\n");
  EXPECT_EQ(result.statusRecords, 2071);
#endif
}

constexpr const char* kLandOnEgll27 = "Land EGLL 27, Land, 51.477500 N, 0.461700 W, 83, 270";
constexpr const char* kGearAndLandOnEgll27 = "Gear down, Gear\nLand EGLL 27, Land, 51.477500 N, 0.461700 W, 83, 270";

const simulator::Runway& Egll27() { return *simulator::Terrain::Earth().FindRunway("EGLL 27"); }

// At a place beside EGLL 27 (feet along it from the threshold, right of it),
// this high above it, on this heading, at this speed.
simulator::InFlightStart At(double alongFt, double rightFt, double heightFt, double heading, double speed) {
  const simulator::LatLon at = simulator::ToLatLon(Egll27().PointAt(alongFt, rightFt));
  return {at.latitude, at.longitude, Egll27().elevationFt + heightFt, heading, speed};
}

// On the 3 degree path to EGLL 27, this far out, at this speed.
simulator::InFlightStart OnFinal(double miles, double speed = 95.0) {
  const double outFt = miles * simulator::kFeetPerNauticalMile;
  return At(-outFt, 0.0, 50.0 + outFt * std::tan(simulator::Radians(3.0)), Egll27().headingDeg, speed);
}

ornavel::MissionOptions Landing(const char* plan, const simulator::InFlightStart& start) {
  ornavel::MissionOptions options;
  options.mission = ornavel::Mission::Plan;
  options.plan = ZAV_FlightPlanFile::ZAV_FromText(plan).ZAV_Records;
  options.air = start;
  options.maxMinutes = 20.0;
  return options;
}

// The drift the position fixes show is flown off: with a fix every 10 s the
// touch-down is on the centre line in any wind, and the flare keeps it soft.
TEST(MissionFlightTest, LandsOnTheCentreLineAndStopsOnTheRunwayInASteadyWind) {
  struct Case {
    const char* what;
    simulator::Wind wind;
  };
  const Case cases[] = {
      {"10 kt down the runway", {270.0, 10.0}},
      {"15 kt from behind", {90.0, 15.0}},
      {"15 kt across", {0.0, 15.0}},
      {"15 kt from 45 degrees left of the nose", {225.0, 15.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ornavel::MissionOptions options = Landing(kLandOnEgll27, OnFinal(6.0));
    options.wind = c.wind;
    const ornavel::MissionResult result = ornavel::MissionFlight(options).Run();
    ExpectLandedOn(result, options, "EGLL 27", 30.0);
    ASSERT_EQ(result.landings.size(), 1u);
    EXPECT_LE(result.landings[0].sinkFpm, 360.0);
  }
}

// Where it cannot line up with the runway, the landing joins the final
// first, at the altitude it began at, and lands as from a straight-in final.
TEST(MissionFlightTest, ALandingBegunWhereItCannotLineUpJoinsTheFinalFirst) {
  struct Case {
    const char* what;
    simulator::InFlightStart start;
  };
  const Case cases[] = {
      {"past the threshold, along the runway", At(1000.0, 0.0, 1500.0, 270.0, 110.0)},
      {"abeam the threshold, heading away", At(0.0, 12000.0, 2000.0, 0.0, 110.0)},
      {"over the threshold on the reciprocal", At(0.0, 0.0, 2000.0, 90.0, 110.0)},
      {"3 miles out on the centre line, 2000 feet too high", At(-18228.0, 0.0, 3000.0, 270.0, 110.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ornavel::MissionOptions options = Landing(kLandOnEgll27, c.start);
    // Until it is first out on the centre line heading in, it holds its altitude.
    double lowestBeforeTheFinal = c.start.altitudeFt;
    bool onTheFinal = false;
    const ornavel::MissionResult result = ornavel::MissionFlight(options).Run([&](const ornavel::MissionRow& row) {
      const simulator::Runway::Offset offset =
          Egll27().OffsetOf(simulator::UnitVector(row.truth.latitude, row.truth.longitude));
      onTheFinal = onTheFinal || (offset.alongFt < -5000.0 && std::abs(offset.acrossFt) < 1000.0 &&
                                  std::abs(simulator::WrapDegrees180(row.truth.headingDeg - 270.0)) < 20.0);
      if (!onTheFinal) lowestBeforeTheFinal = std::min(lowestBeforeTheFinal, row.truth.altitudeFt);
    });
    EXPECT_GT(lowestBeforeTheFinal, c.start.altitudeFt - 150.0);
    ExpectLandedOn(result, options, "EGLL 27", 30.0);
    ASSERT_EQ(result.landings.size(), 1u);
    EXPECT_LE(result.landings[0].sinkFpm, 360.0);
  }
}

// The jets at their table's 200 kt approach: onto the runway at no more than 600 fpm.
TEST(MissionFlightTest, TheJetsLandWithinTheirSinkRate) {
  for (const simulator::AircraftType aircraft : {simulator::AircraftType::F16, simulator::AircraftType::Other}) {
    SCOPED_TRACE(simulator::AircraftTypeName(aircraft));
    ornavel::MissionOptions options = Landing(kGearAndLandOnEgll27, OnFinal(8.0, 210.0));
    options.aircraft = aircraft;
    const ornavel::MissionResult result = ornavel::MissionFlight(options).Run();
    ExpectLandedOn(result, options, "EGLL 27", 30.0);
    ASSERT_EQ(result.landings.size(), 1u);
    EXPECT_LE(result.landings[0].sinkFpm, 600.0);
  }
}

// A crash names what caused it, and a plan that ends in one is not completed:
// the designed approach begun past the threshold comes down in a field, an
// F-16 whose gear no step lowered lands on its belly.
TEST(MissionFlightTest, ACrashNamesItsCause) {
  struct Case {
    const char* what;
    simulator::AircraftType aircraft;
    bool aided;
    simulator::InFlightStart start;
    const char* cause;
  };
  const Case cases[] = {
      {"designed, past the threshold", simulator::AircraftType::SR22, false, At(0.0, 0.0, 1500.0, 270.0, 110.0),
       ornavel::Landing::kOffTheRunway},
      {"the gear left up", simulator::AircraftType::F16, true, OnFinal(8.0, 210.0), "wheels up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ornavel::MissionOptions options = Landing(kLandOnEgll27, c.start);
    options.aircraft = c.aircraft;
    options.aidedApproach = c.aided;
    const ornavel::MissionResult result = ornavel::MissionFlight(options).Run();
    EXPECT_TRUE(result.crashed);
    EXPECT_EQ(result.crashCause, c.cause);
    ASSERT_EQ(result.landings.size(), 1u);
    EXPECT_TRUE(result.landings[0].crashed);
    EXPECT_EQ(result.landings[0].crashCause, c.cause);
    EXPECT_FALSE(result.Completed(options));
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

// What a flight's charts are drawn from: the track once a second with the
// targets held, each landing's final approach, the plan's waypoints and the
// runways near the track.

#include "app/Flights/FlightSampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "ZAV_Simulator/Model/Earth.h"
#include "tests/app/Flights/FixtureFlight.h"

namespace {

using ornavel::FlightSampler;
using ornavel::FlightSamples;

const simulator::Terrain& Earth() {
  static const simulator::Terrain earth = simulator::Terrain::Earth();
  return earth;
}

// The fixture flown through a sampler, the touch-down reported as landed on `runway`.
FlightSamples Sampled(const std::vector<fixture::Moment>& flight, const std::string& runway) {
  FlightSampler sampler(Earth());
  sampler.Plan(fixture::Plan());
  bool wasOnGround = false;
  for (const fixture::Moment& moment : flight) {
    sampler.Sample(moment.elapsedS, moment.truth, moment.targets);
    // A landing is reported only where the fixture goes from air to ground, so its single
    // touch-down is reported once; wasOnGround starts false, so a flight that began on the ground
    // would report one at its first moment.
    if (moment.truth.onGround && !wasOnGround) sampler.Landed(runway);
    wasOnGround = moment.truth.onGround;
  }
  return sampler.Samples();
}

TEST(FlightSamplerTest, ALandingsApproachIsTheFinalFromWhereTheTrackTurnedOntoItDownToTheTouchdown) {
  struct Case {
    const char* what;
    double finalNm;
    double baseNm;
    double farthestNm;  // where the approach should begin
  };
  // A 4 NM final after a base leg should start the approach at the turn, 4 NM out; a 10 NM
  // straight-in final should start it only 6 NM out.
  const Case cases[] = {
      {"after a base leg: from the turn onto the final", 4.0, 1.0, 4.0},
      {"straight in from far out: from 6 NM", 10.0, 0.0, 6.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FlightSamples samples = Sampled(fixture::ApproachToEgll27(c.finalNm, c.baseNm), "EGLL 27");
    ASSERT_EQ(samples.approaches.size(), 1u);
    const ornavel::Approach& approach = samples.approaches[0];
    EXPECT_EQ(approach.runway, "EGLL 27");
    ASSERT_GE(approach.samples.size(), 2u);
    // Once a second at 90 kt: within a sample's distance of where it began.
    const double sampleFt = fixture::kSpeedKt * simulator::kFeetPerSecondPerKnot * FlightSampler::kEverySeconds;
    EXPECT_NEAR(approach.samples.front().toThresholdFt, c.farthestNm * simulator::kFeetPerNauticalMile, sampleFt);
    for (std::size_t i = 1; i < approach.samples.size(); ++i) {
      ASSERT_LT(approach.samples[i].toThresholdFt, approach.samples[i - 1].toThresholdFt) << "sample " << i;
    }
    // The heights are the fixture's path above the runway's elevation.
    for (const ornavel::ApproachSample& sample : approach.samples) {
      // The fixture flies the runway's elevation plus (toGo + 2000) × tan 3°, so at 4 NM out,
      // (24,305 + 2,000) × 0.0524 gives about 1,378 ft above the threshold.
      EXPECT_NEAR(sample.aboveThresholdFt,
                  (sample.toThresholdFt + fixture::kAimPastThresholdFt) * fixture::GlideSlope(), 1.0);
    }
    // It ends at the touch-down itself, past the threshold, on the runway.
    EXPECT_NEAR(approach.samples.back().toThresholdFt, -fixture::kAimPastThresholdFt, 40.0);
    EXPECT_NEAR(approach.samples.back().aboveThresholdFt, 0.0, 1.0);
    // The approach's touch-down time must match the first on-ground sample kept in the track.
    const auto touchdown = std::find_if(samples.track.begin(), samples.track.end(),
                                        [](const ornavel::FlightSample& s) { return s.onGround; });
    ASSERT_NE(touchdown, samples.track.end());
    EXPECT_DOUBLE_EQ(approach.touchdownS, touchdown->elapsedS);
  }
}

TEST(FlightSamplerTest, ALandingOffAnyRunwayOrOnOneNotFlownTowardsHasNoApproach) {
  // An empty runway name, the same strip's other end (which the fixture flies away from) and a
  // runway at another airfield must each leave no approach.
  for (const char* runway : {"", "EGLL 09", "KDEN 35"}) {
    SCOPED_TRACE(runway);
    EXPECT_TRUE(Sampled(fixture::ApproachToEgll27(4.0, 1.0), runway).approaches.empty());
  }
}

TEST(FlightSamplerTest, TheTrackIsKeptOnceASecondAndAtEachTouchdownWithTheTargetsHeld) {
  const std::vector<fixture::Moment> flight = fixture::ApproachToEgll27(4.0, 1.0);
  const FlightSamples samples = Sampled(flight, "EGLL 27");
  ASSERT_FALSE(samples.track.empty());
  EXPECT_DOUBLE_EQ(samples.track.front().elapsedS, 0.0);
  for (std::size_t i = 1; i < samples.track.size(); ++i) {
    const double gap = samples.track[i].elapsedS - samples.track[i - 1].elapsedS;
    // Only the gap into the touch-down is exempt; the sample after it must come a full interval
    // later, so the spacing counts from the touch-down rather than from whole seconds.
    if (samples.track[i].onGround && !samples.track[i - 1].onGround) continue;  // the touch-down
    EXPECT_NEAR(gap, FlightSampler::kEverySeconds, 1e-9) << "sample " << i;
  }
  // There should be about one sample per interval over the whole flight; the allowance of 2 covers
  // the extra touch-down sample and the two ends.
  EXPECT_NEAR(static_cast<double>(samples.track.size()), flight.back().elapsedS / FlightSampler::kEverySeconds, 2.0);
  // The touch-down is kept though it falls between two seconds.
  const auto firstOnGround =
      std::find_if(flight.begin(), flight.end(), [](const fixture::Moment& m) { return m.truth.onGround; });
  // Comparing with == is exact here: both times are the same multiple of 0.25 s, which a double
  // holds exactly.
  const bool kept = std::any_of(samples.track.begin(), samples.track.end(), [&](const ornavel::FlightSample& s) {
    return s.elapsedS == firstOnGround->elapsedS && s.onGround;
  });
  EXPECT_TRUE(kept);
  // The targets go with their samples: the altitude held on the base leg only.
  EXPECT_TRUE(samples.track.front().targets.altitudeFt.has_value());
  EXPECT_DOUBLE_EQ(samples.track.front().targets.headingDeg.value_or(-1.0), 180.0);
  EXPECT_FALSE(samples.approaches.at(0).samples.empty());
  // The first sample at heading 270 is on the final, since the base leg flies 180; there the
  // fixture's targets leave the altitude empty and keep the speed.
  const auto onFinal = std::find_if(samples.track.begin(), samples.track.end(),
                                    [](const ornavel::FlightSample& s) { return s.headingDeg == 270.0; });
  ASSERT_NE(onFinal, samples.track.end());
  EXPECT_FALSE(onFinal->targets.altitudeFt.has_value());
  EXPECT_DOUBLE_EQ(onFinal->targets.speedKt.value_or(-1.0), fixture::kSpeedKt);
}

TEST(FlightSamplerTest, ThePlansPositionedRecordsAndOnlyTheRunwaysNearTheTrackAreKept) {
  const FlightSamples samples = Sampled(fixture::ApproachToEgll27(4.0, 1.0), "EGLL 27");
  // The take-off has no position.
  ASSERT_EQ(samples.waypoints.size(), 2u);
  EXPECT_EQ(samples.waypoints[0].name, "Base");
  EXPECT_NEAR(samples.waypoints[0].latitude, 51.4942, 1e-9);
  EXPECT_NEAR(samples.waypoints[0].longitude, -0.3548, 1e-9);
  EXPECT_EQ(samples.waypoints[1].name, "Land EGLL 27");
  // One strip for both ends of Heathrow's runway; none for airfields miles away.
  ASSERT_EQ(samples.runways.size(), 1u);
  const ornavel::RunwayStrip& strip = samples.runways[0];
  EXPECT_EQ(strip.name, "EGLL 27/09");
  const simulator::Runway& runway = *Earth().FindRunway("EGLL 27");
  EXPECT_NEAR(simulator::SurfaceDistanceFt(simulator::UnitVector(strip.latitude, strip.longitude),
                                           simulator::UnitVector(strip.endLatitude, strip.endLongitude)),
              runway.lengthFt, 1.0);
  // The strip runs west from the 27 threshold: its length in NM divided by 60 is degrees of arc,
  // and dividing by cos(latitude) gives degrees of longitude; a 12,000 ft strip at 51.48° N would
  // span about −0.053°.
  EXPECT_NEAR(strip.endLongitude - strip.longitude,
              -runway.lengthFt / simulator::kFeetPerNauticalMile / 60.0 /
                  std::cos(simulator::Radians(runway.thresholdLatitude)),
              1e-3);
}

TEST(FlightSamplerTest, PointsAreGivenInNauticalMilesEastAndNorthOfTheFirstSample) {
  FlightSampler sampler(Earth());
  simulator::TruthSnapshot start;
  start.latitude = 51.4775;
  start.longitude = -0.4617;
  // This one sample fixes the origin; FromStart measures every later point from it.
  sampler.Sample(0.0, start, {});
  const FlightSamples samples = sampler.Samples();
  const simulator::Vec3 origin = simulator::UnitVector(start.latitude, start.longitude);
  struct Case {
    double headingDeg;
    double eastNm;
    double northNm;
  };
  // At 225° the 3 NM splits evenly, 3 × sin 45° ≈ 2.1213 NM both west and south, so both values
  // come out negative.
  for (const Case& c : {Case{0.0, 0.0, 3.0}, Case{90.0, 3.0, 0.0}, Case{225.0, -2.1213, -2.1213}}) {
    SCOPED_TRACE(c.headingDeg);
    const simulator::LatLon at =
        simulator::ToLatLon(simulator::MoveAlong(origin, c.headingDeg, 3.0 * simulator::kFeetPerNauticalMile));
    const ornavel::EastNorth point = samples.FromStart(at.latitude, at.longitude);
    EXPECT_NEAR(point.eastNm, c.eastNm, 0.01);
    EXPECT_NEAR(point.northNm, c.northNm, 0.01);
  }
}

TEST(FlightSamplerTest, TargetsAreThoseOfTheAxesCommandedOnceTheAutopilotFliesAndHasReported) {
  ZAV_FlightStatus status;
  status.ZAV_Targets[ZAV_QUANTITY_ALTITUDE] = 3000.0;
  status.ZAV_Targets[ZAV_QUANTITY_SPEED] = 120.0;
  status.ZAV_Targets[ZAV_QUANTITY_HEADING] = 270.0;
  struct Case {
    const char* what;
    int mode;
    bool statusSeen;
    bool altitude, speed, heading;
  };
  const Case cases[] = {
      {"all three held", ZAV_MODE_FLYING, true, true, true, true},
      {"speed alone", ZAV_MODE_FLYING, true, false, true, false},
      {"not yet reported", ZAV_MODE_FLYING, false, true, true, true},
      {"only measuring", 1, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZAV_AutopilotCommand command;
    command.ZAV_SetMode(c.mode);
    command.ZAV_SetAltitudeIsCommanded(c.altitude);
    command.ZAV_SetSpeedIsCommanded(c.speed);
    command.ZAV_SetHeadingIsCommanded(c.heading);
    const ornavel::HeldTargets held = FlightSampler::Held(command, status, c.statusSeen);
    // A target is expected only when a status has been seen, the mode is ZAV_MODE_FLYING and that
    // axis is commanded. For example, "speed alone" gives only 120 kt, and "not yet reported"
    // gives none although all three axes are commanded.
    const bool reported = c.statusSeen && c.mode == ZAV_MODE_FLYING;
    EXPECT_EQ(held.altitudeFt, reported && c.altitude ? std::optional<double>(3000.0) : std::nullopt);
    EXPECT_EQ(held.speedKt, reported && c.speed ? std::optional<double>(120.0) : std::nullopt);
    EXPECT_EQ(held.headingDeg, reported && c.heading ? std::optional<double>(270.0) : std::nullopt);
  }
}

}  // namespace

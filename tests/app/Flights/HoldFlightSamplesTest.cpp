// A hold flown headless is sampled for its charts as it flies: the truth
// once a second, the targets of only the holds engaged, the runway below.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/Flights/HoldFlight.h"

namespace {

TEST(HoldFlightSamplesTest, TheTrackCarriesTheTargetsOfTheHoldsEngagedAndNoOthers) {
  ornavel::HoldOptions options;
  options.air = simulator::InFlightStart{51.4775, -0.4617, 3000.0, 270.0, 120.0};
  options.altitude = 3400.0;
  options.heading = 300.0;
  options.minutes = 1.5;
  const ornavel::HoldResult result = ornavel::HoldFlight(options).Run();
  const ornavel::FlightSamples& samples = result.samples;

  ASSERT_NEAR(static_cast<double>(samples.track.size()), 90.0, 2.0);
  EXPECT_NEAR(samples.track.back().altitudeFt, result.last.altitudeFt, 50.0);
  const auto targeted = std::find_if(samples.track.begin(), samples.track.end(),
                                     [](const ornavel::FlightSample& s) { return s.targets.altitudeFt.has_value(); });
  ASSERT_NE(targeted, samples.track.end());
  // Within the first seconds, and from then on to the end.
  EXPECT_LT(targeted->elapsedS, 10.0);
  for (auto sample = targeted; sample != samples.track.end(); ++sample) {
    SCOPED_TRACE(sample->elapsedS);
    ASSERT_TRUE(sample->targets.altitudeFt.has_value());
    EXPECT_DOUBLE_EQ(*sample->targets.altitudeFt, 3400.0);
    ASSERT_TRUE(sample->targets.headingDeg.has_value());
    EXPECT_DOUBLE_EQ(*sample->targets.headingDeg, 300.0);
    EXPECT_FALSE(sample->targets.speedKt.has_value());
  }
  ASSERT_FALSE(samples.runways.empty());
  EXPECT_EQ(samples.runways[0].name, "EGLL 27/09");
  EXPECT_TRUE(samples.approaches.empty());
}

}  // namespace

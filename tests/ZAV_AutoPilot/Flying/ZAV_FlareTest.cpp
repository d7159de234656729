#include "ZAV_AutoPilot/Flying/ZAV_Flare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A light aircraft's: onto the runway at 150 feet per minute, the sink
// brought down at 30 feet per minute each second, 4 seconds behind.
constexpr ZAV_FlareShape kShape{-150.0, 30.0, 4.0};

TEST(ZAV_FlareTest, TheSinkFallsWithTheHeightLeftAfterTheLag) {
  struct Case {
    double height, verticalSpeed;
    double want;
  };
  const Case cases[] = {
      {0, -200, -150},                                  // on the runway: the touch-down sink
      {10, -300, -150},                                 // lower than the lag's height: the same
      {40, -480, -150},                                 // 32 feet of lag: 8 left
      {60, -480, -std::sqrt(150.0 * 150 + 3600 * 28)},  // 28 feet of room
      {100, 0, -std::sqrt(150.0 * 150 + 3600 * 100)},   // level: all of it
      {-5, 100, -150},                                  // below the reference, climbing
  };
  for (const Case& c : cases) {
    if (c.height == 40) {
      EXPECT_NEAR(ZAV_FlareVerticalSpeed(c.height, c.verticalSpeed, kShape), -std::sqrt(150.0 * 150 + 3600 * 8), 1e-9);
      continue;
    }
    EXPECT_NEAR(ZAV_FlareVerticalSpeed(c.height, c.verticalSpeed, kShape), c.want, 1e-9) << c.height;
  }
}

TEST(ZAV_FlareTest, TheFlareBeginsWhereItsLawMeetsTheSink) {
  for (const double sink : {-300.0, -480.0, -560.0, -1100.0}) {
    const double height = ZAV_FlareHeight(sink, kShape);
    EXPECT_NEAR(ZAV_FlareVerticalSpeed(height, sink, kShape), sink, 1e-9) << sink;
    EXPECT_GT(ZAV_FlareVerticalSpeed(height - 1.0, sink, kShape), sink) << "lower, less sink";
  }
  // A descent gentler than the touch-down's needs no flare but the lag's.
  EXPECT_NEAR(ZAV_FlareHeight(-100.0, kShape), 4.0 * 100.0 / 60.0, 1e-9);
  // A glide path's 480 feet per minute: 58 feet of room and 32 of lag.
  EXPECT_NEAR(ZAV_FlareHeight(-480.0, kShape), 57.75 + 32.0, 1e-9);
}

// Flown down from the glide path by a vertical speed that moves toward the
// law's at the shape's rate, the lag's seconds behind: the wheels meet the
// runway near the touch-down sink, not far beyond where the flare began.
TEST(ZAV_FlareTest, FollowedAtItsRateTheFlareMeetsTheRunwayGently) {
  constexpr double kStep = 0.1;
  double height = 80.0;
  double verticalSpeed = -480.0;
  double targetLate = verticalSpeed;  // the target the aircraft is following now
  std::vector<double> targets;
  double seconds = 0.0;
  while (height > 0.0 && seconds < 60.0) {
    targets.push_back(ZAV_FlareVerticalSpeed(height, verticalSpeed, kShape));
    const std::size_t lagSteps = static_cast<std::size_t>(kShape.ZAV_Lag / kStep);
    targetLate = targets.size() > lagSteps ? targets[targets.size() - 1 - lagSteps] : verticalSpeed;
    const double most = kShape.ZAV_ChangeRate * kStep;
    verticalSpeed += std::clamp(std::max(targetLate, -480.0) - verticalSpeed, -most, most);
    height += verticalSpeed / 60.0 * kStep;
    seconds += kStep;
  }
  EXPECT_LE(height, 0.0);
  EXPECT_GT(verticalSpeed, -250.0);
  EXPECT_LT(verticalSpeed, -120.0);
  EXPECT_LT(seconds, 25.0);
}

}  // namespace

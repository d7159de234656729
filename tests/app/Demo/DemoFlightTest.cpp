// The first run of the whole system end to end: the simulator flown through
// its render window, the HUD thread reading the window's pixels, the records
// copied by a main window, and the automation interface's position estimate.

#include "app/Demo/DemoFlight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "app/Reports/DemoReport.h"

namespace ornavel {
namespace {

TEST(DemoFlightTest, RefusesOptionsThatCannotBeFlown) {
  struct Case {
    const char* what;
    double minutes;
    int width;
    int height;
  };
  const Case cases[] = {
      {"no time", 0.0, 1278, 933},
      {"negative time", -1.0, 1278, 933},
      {"time no number", std::numeric_limits<double>::quiet_NaN(), 1278, 933},
      {"too long", DemoOptions::kMaxMinutes + 1.0, 1278, 933},
      {"too narrow for the HUD", 5.0, 658, 933},
      {"too low for the HUD", 5.0, 1278, 658},
      {"wider than the screen", 5.0, 2361, 933},
      {"taller than the screen", 5.0, 1278, 1321},
  };
  for (const Case& c : cases) {
    DemoOptions options;
    options.minutes = c.minutes;
    options.width = c.width;
    options.height = c.height;
    EXPECT_FALSE(DemoOptionsProblem(options).empty()) << c.what;
    EXPECT_THROW(DemoFlight{options}, std::invalid_argument) << c.what;
  }
  DemoOptions largest;
  largest.width = 2360;
  largest.height = 1320;
  EXPECT_EQ(DemoOptionsProblem(largest), "");
  largest.width = largest.height = 659;
  EXPECT_EQ(DemoOptionsProblem(largest), "");
}

class DemoFlightConcurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Desktop().Reset(); }
  void TearDown() override { platform::Desktop().Reset(); }
};

// A minute and a half: the take-off roll, the climb and the start of the
// turn out, so the bank moves too.
TEST_F(DemoFlightConcurrencyTest, HudRecordsArriveEveryHalfSecondAndTrackTheTruth) {
  DemoOptions options;
  options.minutes = 1.5;
  int rowsSeen = 0;
  const DemoResult result = DemoFlight(options).Run([&](const DemoRow&) { ++rowsSeen; });

  EXPECT_NEAR(result.virtualSeconds, 90.0, 1e-6);
  EXPECT_TRUE(result.hudErrors.empty());
  EXPECT_EQ(result.tornCopies, 0);
  // The HUD is found at the start; a record every 500 ms from then on. The
  // last one falls on the same moment as the end and may come after it.
  ASSERT_GE(result.samples.size(), 179u);
  ASSERT_LE(result.samples.size(), 180u);
  double largestBank = 0.0;
  for (std::size_t n = 0; n < result.samples.size(); ++n) {
    const DemoHudSample& s = result.samples[n];
    if (n > 0) {
      EXPECT_NEAR(s.record.ZAV_MeasurementTimer - result.samples[n - 1].record.ZAV_MeasurementTimer, 0.5, 1e-6)
          << "record " << n;
    }
    EXPECT_EQ(s.copiedAfterS, 0.0) << "the truth is taken at the reading's moment, record " << n;
    largestBank = std::max(largestBank, std::abs(s.truth.bankDeg));
  }
  const DemoWorst worst = result.Worst();
  EXPECT_EQ(worst.missingAltitude + worst.missingSpeed + worst.missingHeading + worst.missingBank +
                worst.missingVerticalSpeed + worst.missingThrottle,
            0);
  EXPECT_LE(worst.altitudeFt, DemoTolerance::kAltitudeFt);
  EXPECT_LE(worst.speedKt, DemoTolerance::kSpeedKt);
  EXPECT_LE(worst.headingDeg, DemoTolerance::kHeadingDeg);
  EXPECT_LE(worst.bankDeg, DemoTolerance::kBankDeg);
  EXPECT_EQ(worst.verticalSpeedFpm, 0.0);
  EXPECT_LE(worst.throttle, DemoTolerance::kThrottle);

  // A row every 10 s, each with a position from the automation interface.
  EXPECT_TRUE(result.automationConnected);
  ASSERT_EQ(result.rows.size(), 9u);
  EXPECT_EQ(rowsSeen, 9);
  for (const DemoRow& row : result.rows) {
    EXPECT_TRUE(row.position.answered);
    ASSERT_TRUE(row.latest.has_value());
  }
  EXPECT_LT(worst.positionFt, 10.0);
  EXPECT_LT(worst.positionAltitudeFt, 1.0);

  // The stand-in pilot's clicks and keys reached the simulator: it took off
  // and was turning.
  EXPECT_FALSE(result.last.onGround);
  EXPECT_FALSE(result.last.crashed);
  EXPECT_GT(result.last.heightAboveGroundFt, 500.0);
  EXPECT_GT(largestBank, 10.0);
}

}  // namespace
}  // namespace ornavel

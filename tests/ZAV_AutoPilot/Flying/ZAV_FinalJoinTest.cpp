#include "ZAV_AutoPilot/Flying/ZAV_FinalJoin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"

namespace {

constexpr double kGravity = 32.174;
// An eastward runway.
constexpr ZAV_Runway kRunway{51.0, -1.0, 1000.0, 90.0};
// The SR22's join from 2500 feet above the runway: the entry where the glide
// path stands that high, the turn at 120 knots.
constexpr double kShortest = 18225.0;
const double kRadius = ZAV_JoinTurnRadius(120.0, 30.0);
const double kEntry = ZAV_EntryDistance(2500.0, kShortest) + kRadius;

TEST(ZAV_FinalJoinTest, PlacesAreTakenAlongAndAcrossTheLandingDirection) {
  const double footOfLatitude = 1.0 / ZAV_EarthRadiusFeet / ZAV_RadiansPerDegree;
  const double footOfLongitude = footOfLatitude / std::cos(kRunway.ZAV_Latitude * ZAV_RadiansPerDegree);
  struct Case {
    double northFt, eastFt;
    double before, right;
  };
  // Landing east: west of the threshold is before it, south is right of the line.
  const Case cases[] = {{0, -1000, 1000, 0}, {0, 500, -500, 0}, {-300, 0, 0, 300}, {200, -2000, 2000, -200}};
  for (const Case& c : cases) {
    const ZAV_RunwayPlace place = ZAV_PlaceOnRunway(kRunway, kRunway.ZAV_Latitude + c.northFt * footOfLatitude,
                                                    kRunway.ZAV_Longitude + c.eastFt * footOfLongitude);
    EXPECT_NEAR(place.ZAV_Before, c.before, 1e-6) << c.northFt << " " << c.eastFt;
    EXPECT_NEAR(place.ZAV_Right, c.right, 1e-6) << c.northFt << " " << c.eastFt;
  }
}

TEST(ZAV_FinalJoinTest, TheEntryAndTheTurnFitTheAircraftAndItsHeight) {
  EXPECT_NEAR(ZAV_ShortestFinal(90.0), 90.0 * ZAV_FeetPerNauticalMile / 30.0, 1e-9) << "two minutes";
  // 2500 feet up the glide path is 46,791 feet out; 500 feet up, closer than the shortest final.
  EXPECT_NEAR(ZAV_EntryDistance(2500.0, kShortest), (2500.0 - 50.0) / 0.052359877559816664, 1e-6);
  EXPECT_EQ(ZAV_EntryDistance(500.0, kShortest), kShortest);
  // Banked at 20 degrees for a 30-degree aircraft, 25 for a 60-degree one.
  const double v = 120.0 * ZAV_FeetPerSecondPerKnot;
  EXPECT_NEAR(kRadius, v * v / (kGravity * std::tan(20.0 * ZAV_RadiansPerDegree)), 1e-6);
  EXPECT_NEAR(ZAV_JoinTurnRadius(120.0, 60.0), v * v / (kGravity * std::tan(25.0 * ZAV_RadiansPerDegree)), 1e-6);
}

TEST(ZAV_FinalJoinTest, ALandingJoinsWhenItCannotLineUpFromWhereItIs) {
  struct Case {
    const char* what;
    double before, right, track, height;
    bool join;
  };
  const Case cases[] = {
      {"far out on the glide path, heading in", 40000, 0, 0, 2144, false},
      {"below the glide path, left of the line, turning in", 40000, -3000, 30, 1000, false},
      {"past the threshold", -500, 0, 0, 500, true},
      {"abeam the threshold", 0, 10000, 180, 2000, true},
      {"heading away from the runway", 40000, 0, 180, 2000, true},
      {"closer than the shortest final", 15000, 0, 0, 800, true},
      {"too close to turn in from where it is", 24000, 2000, 90, 1000, true},
      {"more than 30 degrees off the line", 20000, 15000, -60, 1000, true},
      {"too high", 20000, 0, 0, 2000, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZAV_MustJoin({c.before, c.right}, c.track, c.height, kShortest, kRadius), c.join) << c.what;
  }
}

TEST(ZAV_FinalJoinTest, TheSideIsWhereTheAircraftWillBeAMinuteOn) {
  EXPECT_EQ(ZAV_JoinSide({0, 5000}, 180, 120), 1);
  EXPECT_EQ(ZAV_JoinSide({0, -5000}, 0, 120), -1);
  EXPECT_EQ(ZAV_JoinSide({-500, 0}, 0, 120), 1) << "on the line, heading along it";
  EXPECT_EQ(ZAV_JoinSide({-500, 1000}, -90, 120), -1) << "crossing to the left";
}

TEST(ZAV_FinalJoinTest, AlongTheLineTheTrackTurnsTowardAPointAheadAndTheBankTurnsTheTrack) {
  EXPECT_EQ(ZAV_LineTrack(0.0, 2000.0), 0.0);
  EXPECT_NEAR(ZAV_LineTrack(2000.0, 2000.0), -45.0, 1e-9);
  EXPECT_NEAR(ZAV_LineTrack(-200.0, 2000.0), std::atan(0.1) * ZAV_DegreesPerRadian, 1e-9);
  // Twice as far as 4.5 s of flight, never less than 500 feet.
  EXPECT_NEAR(ZAV_LookAhead(100.0), 2.0 * 4.5 * 100.0 * ZAV_FeetPerSecondPerKnot, 1e-9);
  EXPECT_EQ(ZAV_LookAhead(10.0), 500.0);
  // A degree of track to turn at 100 knots asks for v / (3 g) degrees of bank, within the limit.
  const double perDegree = 100.0 * ZAV_FeetPerSecondPerKnot / (3.0 * kGravity);
  EXPECT_NEAR(ZAV_BankForTrack(2.0, 1.0, 100.0, 15.0), perDegree, 1e-9);
  EXPECT_NEAR(ZAV_BankForTrack(-1.0, 0.0, 100.0, 15.0), -perDegree, 1e-9);
  EXPECT_EQ(ZAV_BankForTrack(40.0, 0.0, 100.0, 15.0), 15.0);
  EXPECT_NEAR(ZAV_BankForTrack(-179.0, 179.0, 100.0, 15.0), 2.0 * perDegree, 1e-9) << "the short way round";
}

TEST(ZAV_FinalJoinTest, FromTheLineNearTheEntryItLinesUpAndIsOnTheFinalOnceLinedUpWingsLevel) {
  const ZAV_JoinPlan plan{kEntry, kRadius, 1};
  const double lookAhead = 2000.0;
  struct Case {
    const char* what;
    double before, right, track, bank;
    bool wasLiningUp;
    bool liningUp, onFinal;
  };
  const Case cases[] = {
      {"on the line beyond the entry, heading in", kEntry + 3000, 50, 2, 1, false, true, true},
      {"there, still banked", kEntry + 3000, 50, 2, 10, false, true, false},
      {"there, 300 feet off", kEntry + 3000, 300, -8, 0, false, true, false},
      {"a quarter turn from the entry", kEntry + kRadius, kRadius, -90, -20, false, false, false},
      {"40 degrees of turn from it", kEntry + kRadius * std::sin(0.7), kRadius * (1 - std::cos(0.7)), -40, -20, false,
       true, false},
      {"a radius past the entry, lining up", kEntry - kRadius - 10, 400, -10, 5, true, true, true},
      {"there, never lined up: round again", kEntry - kRadius - 10, 400, -10, 5, false, false, false},
  };
  for (const Case& c : cases) {
    const ZAV_JoinStep step = ZAV_JoinTrack(plan, {c.before, c.right}, c.track, c.bank, c.wasLiningUp, lookAhead);
    EXPECT_EQ(step.ZAV_LiningUp, c.liningUp) << c.what;
    EXPECT_EQ(step.ZAV_OnFinal, c.onFinal) << c.what;
    if (step.ZAV_LiningUp) {
      EXPECT_NEAR(step.ZAV_Track, ZAV_LineTrack(c.right, lookAhead), 1e-9) << c.what;
    }
  }
}

// An aircraft flown along the join at a steady speed, its track turning at
// the rate a bank of 20 degrees (or, lining up, the bank asked for) gives:
// wherever it starts, it comes round onto the final, lined up, before it is a
// radius inside the entry.
TEST(ZAV_FinalJoinTest, FromAnywhereTheJoinComesRoundOntoTheFinalLinedUp) {
  struct Case {
    const char* what;
    double before, right, track;
  };
  const Case cases[] = {
      {"past the threshold, along the runway", -2000, 0, 0},
      {"over the threshold on the reciprocal", 0, 0, 180},
      {"abeam on the right, heading away", 0, 8000, 90},
      {"abeam on the left, heading in", 0, -8000, 90},
      {"downwind on the right", 5000, 6000, 180},
      {"on the line inside the entry, heading out", 20000, 0, 180},
      {"far out, crossing the line", 70000, -5000, 90},
      {"beyond the entry, heading in", kEntry + 20000, 0, 0},
  };
  constexpr double kSpeed = 120.0;
  constexpr double kStep = 0.5;
  const double v = kSpeed * ZAV_FeetPerSecondPerKnot;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZAV_RunwayPlace place{c.before, c.right};
    double track = c.track;
    const ZAV_JoinPlan plan{kEntry, kRadius, ZAV_JoinSide(place, track, kSpeed)};
    bool liningUp = false;
    bool onFinal = false;
    double bank = 0.0;
    for (int n = 0; n < 3000 && !onFinal; ++n) {
      const ZAV_JoinStep step = ZAV_JoinTrack(plan, place, track, bank, liningUp, ZAV_LookAhead(kSpeed));
      liningUp = step.ZAV_LiningUp;
      onFinal = step.ZAV_OnFinal;
      const double wanted = liningUp ? ZAV_BankForTrack(step.ZAV_Track, track, kSpeed, 20.0)
                                     : std::clamp(std::remainder(step.ZAV_Track - track, 360.0), -20.0, 20.0);
      // The bank follows its target in about a second and a half.
      bank += (wanted - bank) * kStep / 1.5;
      track = std::remainder(
          track + kGravity * std::tan(bank * ZAV_RadiansPerDegree) / v * kStep * ZAV_DegreesPerRadian, 360.0);
      place.ZAV_Before -= v * std::cos(track * ZAV_RadiansPerDegree) * kStep;
      place.ZAV_Right += v * std::sin(track * ZAV_RadiansPerDegree) * kStep;
    }
    ASSERT_TRUE(onFinal);
    EXPECT_LT(std::abs(place.ZAV_Right), 100.0);
    EXPECT_LT(std::abs(track), 5.0);
    EXPECT_GT(place.ZAV_Before, kEntry - kRadius);
  }
}

}  // namespace

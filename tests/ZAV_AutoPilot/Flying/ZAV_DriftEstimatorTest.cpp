#include "ZAV_AutoPilot/Flying/ZAV_DriftEstimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"

namespace {

constexpr double kLatitude = 51.0;
constexpr double kLongitude = -1.0;
constexpr double kStartTime = 1000.0;

double FeetNorthOf(double latitude) { return (latitude - kLatitude) * ZAV_RadiansPerDegree * ZAV_EarthRadiusFeet; }
double FeetEastOf(double longitude) {
  return (longitude - kLongitude) * ZAV_RadiansPerDegree * ZAV_EarthRadiusFeet *
         std::cos(kLatitude * ZAV_RadiansPerDegree);
}

// An aircraft flown in a steady wind at a steady airspeed, its heading a
// function of time: the HUD's motion every half second, a fix every
// `fixEvery` seconds, each fix `late` seconds after its reading.
struct WindyFlight {
  double windFromDeg = 0.0;
  double windKt = 0.0;
  double airspeedKt = 100.0;
  std::function<double(double)> heading = [](double) { return 0.0; };
  double fixEvery = 10.0;
  double late = 0.0;

  double north = 0.0;  // feet, the truth
  double east = 0.0;

  double WindNorth() const { return -windKt * std::cos(windFromDeg * ZAV_RadiansPerDegree); }
  double WindEast() const { return -windKt * std::sin(windFromDeg * ZAV_RadiansPerDegree); }

  // Flies `seconds`, feeding the estimator; the truth moves in steps of 10 ms.
  void Fly(ZAV_DriftEstimator& estimator, double seconds, bool onGround = false) {
    constexpr double kStep = 0.01;
    const int steps = static_cast<int>(std::lround(seconds / kStep));
    for (int n = 1; n <= steps; ++n) {
      const double t = elapsed + n * kStep;
      const double h = heading(t) * ZAV_RadiansPerDegree;
      // On its wheels the aircraft rolls where it heads.
      const double windShare = onGround ? 0.0 : 1.0;
      north += (airspeedKt * std::cos(h) + windShare * WindNorth()) * ZAV_FeetPerSecondPerKnot * kStep;
      east += (airspeedKt * std::sin(h) + windShare * WindEast()) * ZAV_FeetPerSecondPerKnot * kStep;
      if (n % 50 == 0) {
        estimator.ZAV_Motion(kStartTime + t, heading(t), airspeedKt, 0.0, onGround);
      }
      if (n % static_cast<int>(std::lround(fixEvery / kStep)) == 0) {
        fixes.push_back({kStartTime + t, Latitude(), Longitude()});
      }
      // A reading reaches the estimator `late` seconds after it was taken.
      while (!fixes.empty() && fixes.front().time + late <= kStartTime + t + 1e-9) {
        estimator.ZAV_Fix(fixes.front().time, fixes.front().latitude, fixes.front().longitude, onGround);
        fixes.erase(fixes.begin());
      }
    }
    elapsed += seconds;
  }
  double Latitude() const { return kLatitude + north / ZAV_EarthRadiusFeet / ZAV_RadiansPerDegree; }
  double Longitude() const {
    return kLongitude +
           east / (ZAV_EarthRadiusFeet * std::cos(kLatitude * ZAV_RadiansPerDegree)) / ZAV_RadiansPerDegree;
  }

  struct Reading {
    double time, latitude, longitude;
  };
  std::vector<Reading> fixes;
  double elapsed = 0.0;
};

TEST(ZAV_DriftEstimatorTest, MeasuresTheWindFromTheTrackAgainstTheHeading) {
  const auto straight = [](double) { return 270.0; };
  const auto turning = [](double t) { return std::fmod(270.0 + 3.0 * t, 360.0); };  // a rate-one turn
  struct Case {
    const char* what;
    double windFrom, windKt;
    std::function<double(double)> heading;
    double fixEvery, late;
  };
  const Case cases[] = {
      {"calm", 0, 0, straight, 10, 0},
      {"across from the right", 0, 15, straight, 10, 0},
      {"on the nose", 270, 15, straight, 10, 0},
      {"from behind", 90, 15, straight, 10, 0},
      {"from 45 degrees left", 225, 15, straight, 10, 0},
      {"turning all the while", 200, 15, turning, 10, 0},
      {"a fix every second", 0, 15, straight, 1, 0},
      {"each fix read late", 0, 15, straight, 10, 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindyFlight flight;
    flight.windFromDeg = c.windFrom;
    flight.windKt = c.windKt;
    flight.heading = c.heading;
    flight.fixEvery = c.fixEvery;
    flight.late = c.late;
    ZAV_DriftEstimator estimator;
    flight.Fly(estimator, 3.5);
    EXPECT_FALSE(estimator.ZAV_HasWind()) << "fixes less than 4 s apart tell no wind";
    flight.Fly(estimator, 65.5);
    ASSERT_TRUE(estimator.ZAV_HasWind());
    EXPECT_NEAR(estimator.ZAV_WindNorth(), flight.WindNorth(), 0.3);
    EXPECT_NEAR(estimator.ZAV_WindEast(), flight.WindEast(), 0.3);
    // Just before the next fix the reckoning with the wind is still close;
    // without it a 15 kt wind would have carried the aircraft 250 ft off.
    flight.Fly(estimator, c.fixEvery - 0.5);
    EXPECT_NEAR(FeetNorthOf(estimator.ZAV_GetLatitude()), flight.north, 15.0);
    EXPECT_NEAR(FeetEastOf(estimator.ZAV_GetLongitude()), flight.east, 15.0);
  }
}

TEST(ZAV_DriftEstimatorTest, OnTheGroundTheWindIsNeitherMeasuredNorCarriesTheAircraft) {
  WindyFlight flight;
  flight.windKt = 15.0;
  ZAV_DriftEstimator ground;
  flight.Fly(ground, 60.0, true);
  EXPECT_TRUE(ground.ZAV_HasPosition());
  EXPECT_FALSE(ground.ZAV_HasWind());

  // Landed with the wind known: the roll-out is reckoned without it.
  WindyFlight landing;
  landing.windKt = 15.0;
  ZAV_DriftEstimator estimator;
  landing.Fly(estimator, 60.0);
  ASSERT_TRUE(estimator.ZAV_HasWind());
  landing.Fly(estimator, 9.5, true);
  EXPECT_NEAR(FeetNorthOf(estimator.ZAV_GetLatitude()), landing.north, 15.0);
  EXPECT_NEAR(FeetEastOf(estimator.ZAV_GetLongitude()), landing.east, 15.0);
}

TEST(ZAV_DriftEstimatorTest, NoWindIsMeasuredAcrossALongGapBetweenFixes) {
  WindyFlight flight;
  flight.windKt = 15.0;
  flight.fixEvery = 70.0;
  ZAV_DriftEstimator estimator;
  flight.Fly(estimator, 150.0);
  EXPECT_TRUE(estimator.ZAV_HasPosition());
  EXPECT_FALSE(estimator.ZAV_HasWind());
}

TEST(ZAV_DriftEstimatorTest, WithoutWindThePositionIsTheFixReckonedOn) {
  ZAV_DriftEstimator estimator;
  EXPECT_FALSE(estimator.ZAV_HasPosition());
  estimator.ZAV_Fix(kStartTime, kLatitude, kLongitude, false);
  estimator.ZAV_Motion(kStartTime + 30.0, 90.0, 60.0, 0.0, false);
  estimator.ZAV_Motion(kStartTime + 60.0, 90.0, 60.0, 0.0, false);
  EXPECT_NEAR(FeetEastOf(estimator.ZAV_GetLongitude()), ZAV_FeetPerNauticalMile, 1e-6);
  EXPECT_NEAR(estimator.ZAV_GetLatitude(), kLatitude, 1e-12);
  // The same reading again changes nothing.
  estimator.ZAV_Fix(kStartTime, kLatitude, kLongitude, false);
  EXPECT_NEAR(FeetEastOf(estimator.ZAV_GetLongitude()), ZAV_FeetPerNauticalMile, 1e-6);
}

TEST(ZAV_DriftEstimatorTest, TheHeadingForATrackTurnsIntoTheWindByWhatItsCrossPartNeeds) {
  struct Case {
    double track, airspeed, windNorth, windEast;
    double heading;
  };
  const Case cases[] = {
      {90, 100, 0, 0, 90},                         // calm
      {90, 100, 0, -20, 90},                       // on the nose: no turn
      {90, 100, -30, 0, 90 - 17.457603123722095},  // from the north: turned toward it
      {0, 100, 0, 30, 360 - 17.457603123722095},   // from the west, wrapped
      {270, 100, 50, 50, 270 - 30},                // from the south-west
      {0, 100, 0, 95, 360 - 53.13010235415599},    // too strong: the steepest angle
      {0, 0, 0, 10, 0},                            // no airspeed: no turn
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ZAV_HeadingForTrack(c.track, c.airspeed, c.windNorth, c.windEast), c.heading, 1e-9)
        << c.track << " " << c.windNorth << "/" << c.windEast;
  }
}

}  // namespace

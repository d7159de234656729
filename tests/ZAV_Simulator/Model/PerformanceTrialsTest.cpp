/*
 * Tests the performance trials and their report. Every aircraft must meet each measured figure
 * except those on a short list of known misses. Each kind of target is checked at its edges
 * against both its verdict and its text. The table must lay out target, measured and verdict in
 * fixed columns.
 */
#include "ZAV_Simulator/Model/PerformanceTrials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace simulator {
namespace {

// Figures the flight model is known to miss today. Listed, not hidden: the
// table and `ornavel performance` report them, and a model that meets one
// makes this test say so, to take it off the list.
struct KnownMiss {
  AircraftType aircraft;
  const char* figure;
};
constexpr KnownMiss kKnownMisses[] = {{AircraftType::SR22, "rate of climb at 150 kt"}};

// A figure is on the list when both its aircraft and its figure name match an entry.
bool KnownToMiss(const PerformanceFigure& f) {
  return std::any_of(std::begin(kKnownMisses), std::end(kKnownMisses),
                     [&f](const KnownMiss& miss) { return miss.aircraft == f.aircraft && f.figure == miss.figure; });
}

TEST(PerformanceTrialsTest, EveryAircraftMeetsItsFiguresBarTheKnownMisses) {
  const std::vector<PerformanceFigure> figures = FlyPerformanceTrials();
  ASSERT_FALSE(figures.empty());
  // Every type in kAllAircraftTypes must appear in at least one figure.
  for (AircraftType type : kAllAircraftTypes) {
    EXPECT_TRUE(std::any_of(figures.begin(), figures.end(), [type](const auto& f) { return f.aircraft == type; }));
  }
  for (const PerformanceFigure& f : figures) {
    // Met must be false exactly for listed figures, so a listed figure that starts meeting its
    // target fails the test, as does an unlisted miss.
    EXPECT_EQ(f.Met(), !KnownToMiss(f)) << AircraftTypeName(f.aircraft) << ", " << f.figure << ": " << f.TargetText()
                                        << ", measured " << f.measured;
  }
}

TEST(PerformanceTrialsTest, EachKindOfTargetIsJudgedAsItsTextSays) {
  using K = PerformanceFigure::Kind;
  struct Case {
    K kind;
    double measured;
    bool met;
    const char* text;
  };
  // Targets 100, and 100 to 120 for between.
  const Case cases[] = {
      {K::About, 115, true, "about 100 fpm \u00b115%"},   {K::About, 116, false, "about 100 fpm \u00b115%"},
      {K::About, 85, true, "about 100 fpm \u00b115%"},    {K::About, 84, false, "about 100 fpm \u00b115%"},
      {K::AtLeast, 100, true, "at least 100 fpm"},        {K::AtLeast, 500, true, "at least 100 fpm"},
      {K::AtLeast, 94.7, false, "at least 100 fpm"},  // short is short, however little
      {K::Between, 100, true, "between 100 and 120 fpm"}, {K::Between, 120, true, "between 100 and 120 fpm"},
      {K::Between, 99, false, "between 100 and 120 fpm"}, {K::Between, 121, false, "between 100 and 120 fpm"},
  };
  for (const Case& c : cases) {
    PerformanceFigure f;
    f.unit = "fpm";
    f.target = 100;
    f.targetHigh = 120;
    f.kind = c.kind;
    f.measured = c.measured;
    EXPECT_EQ(f.Met(), c.met) << c.text << ", measured " << c.measured;
    EXPECT_EQ(f.TargetText(), c.text);
  }
}

TEST(PerformanceTrialsTest, TableShowsTargetMeasuredAndVerdictInColumns) {
  PerformanceFigure climb;
  climb.aircraft = AircraftType::F16;
  climb.figure = "rate of climb at 400 kt";
  climb.unit = "fpm";
  climb.target = 25000;
  climb.kind = PerformanceFigure::Kind::AtLeast;
  climb.measured = 24000;
  PerformanceFigure speed = climb;
  speed.figure = "top speed, full power";
  speed.unit = "kt";
  speed.target = 540;
  speed.kind = PerformanceFigure::Kind::About;
  speed.measured = 542;
  // The target column is 25 characters wide and measured 17. "at least 25000 fpm" has 7 spaces
  // after it and "about 540 kt ±15%" has 8, so the padding counts ± as one character, not its two
  // UTF-8 bytes.
  const std::string table = FormatPerformanceTable({climb, speed});
  const std::string lines[] = {
      "aircraft figure                                         target                   measured         met\n",
      "F-16     rate of climb at 400 kt                        at least 25000 fpm       24000 fpm        no\n",
      "F-16     top speed, full power                          about 540 kt \u00b115%        542 kt           yes\n"};
  EXPECT_EQ(table, lines[0] + lines[1] + lines[2]);
}

}  // namespace
}  // namespace simulator

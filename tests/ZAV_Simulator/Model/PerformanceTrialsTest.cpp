#include "ZAV_Simulator/Model/PerformanceTrials.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace simulator {
namespace {

TEST(PerformanceTrialsTest, EveryAircraftFliesWithinFifteenPercentOfItsFigures) {
  const std::vector<PerformanceFigure> figures = FlyPerformanceTrials();
  ASSERT_FALSE(figures.empty());
  for (AircraftType type : kAllAircraftTypes) {
    EXPECT_TRUE(std::any_of(figures.begin(), figures.end(), [type](const auto& f) { return f.aircraft == type; }));
  }
  for (const PerformanceFigure& f : figures) {
    EXPECT_TRUE(f.WithinTolerance()) << AircraftTypeName(f.aircraft) << ", " << f.figure << ": " << f.TargetText()
                                     << ", measured " << f.measured;
  }
}

TEST(PerformanceTrialsTest, ToleranceIsFifteenPercentEitherWayOrShortOfAMinimum) {
  struct Case {
    PerformanceFigure::Kind kind;
    double measured;
    bool within;
  };
  const Case cases[] = {{PerformanceFigure::Kind::About, 115, true},   {PerformanceFigure::Kind::About, 116, false},
                        {PerformanceFigure::Kind::About, 85, true},    {PerformanceFigure::Kind::About, 84, false},
                        {PerformanceFigure::Kind::AtLeast, 85, true},  {PerformanceFigure::Kind::AtLeast, 84, false},
                        {PerformanceFigure::Kind::AtLeast, 500, true}};
  for (const Case& c : cases) {
    PerformanceFigure f;
    f.target = 100;
    f.kind = c.kind;
    f.measured = c.measured;
    EXPECT_EQ(f.WithinTolerance(), c.within) << c.measured;
  }
}

TEST(PerformanceTrialsTest, TableShowsTargetMeasuredAndVerdict) {
  PerformanceFigure f;
  f.aircraft = AircraftType::F16;
  f.figure = "rate of climb at 400 kt";
  f.unit = "fpm";
  f.target = 25000;
  f.kind = PerformanceFigure::Kind::AtLeast;
  f.measured = 30000;
  const std::string table = FormatPerformanceTable({f});
  EXPECT_NE(table.find("aircraft"), std::string::npos);
  EXPECT_NE(table.find("F-16"), std::string::npos);
  EXPECT_NE(table.find("at least 25000 fpm"), std::string::npos);
  EXPECT_NE(table.find("30000 fpm"), std::string::npos);
  EXPECT_NE(table.find("yes"), std::string::npos);
}

}  // namespace
}  // namespace simulator

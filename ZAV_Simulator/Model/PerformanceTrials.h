#pragma once
// Flight trials of each aircraft against the real aircraft's figures, flown
// by simple test pilots of our own (not the autopilot) at sea level on a
// standard day. `ornavel performance` prints the table; a test holds the
// figures to their tolerance.

#include <string>
#include <vector>

#include "ZAV_Simulator/Model/AircraftType.h"

namespace simulator {

struct PerformanceFigure {
  enum class Kind { About, AtLeast };

  AircraftType aircraft = AircraftType::SR22;
  std::string figure;  // what was flown, e.g. "top speed, full power"
  std::string unit;    // "kt", "fpm", "ft", "deg/s"
  double target = 0.0;
  Kind kind = Kind::About;
  double measured = 0.0;

  static constexpr double kTolerance = 0.15;
  // About: within 15% either way; at least: no more than 15% short.
  bool WithinTolerance() const;
  std::string TargetText() const;  // "about 180 kt", "at least 1000 fpm"
};

std::vector<PerformanceFigure> FlyPerformanceTrials();
std::vector<PerformanceFigure> FlyPerformanceTrials(AircraftType type);

// Columns: aircraft, figure, target, measured, within +-15%.
std::string FormatPerformanceTable(const std::vector<PerformanceFigure>& figures);

}  // namespace simulator

#pragma once
// Flight trials of each aircraft against the real aircraft's figures, flown
// by simple test pilots of our own (not the autopilot) at sea level on a
// standard day. `ornavel performance` prints the table and fails when a
// figure misses its target.

#include <string>
#include <vector>

#include "ZAV_Simulator/Model/AircraftType.h"

namespace simulator {

struct PerformanceFigure {
  // How a target is met: about (within 15% either way), at least (no less),
  // between (from target to targetHigh).
  enum class Kind { About, AtLeast, Between };

  AircraftType aircraft = AircraftType::SR22;
  std::string figure;  // what was flown, e.g. "top speed, full power"
  std::string unit;    // "kt", "fpm", "ft", "deg/s"
  double target = 0.0;
  double targetHigh = 0.0;  // between only
  Kind kind = Kind::About;
  double measured = 0.0;

  static constexpr double kAboutTolerance = 0.15;
  bool Met() const;
  std::string TargetText() const;  // "about 180 kt ±15%", "at least 1000 fpm", "between 60 and 80 kt"
};

std::vector<PerformanceFigure> FlyPerformanceTrials();
std::vector<PerformanceFigure> FlyPerformanceTrials(AircraftType type);

// Columns: aircraft, figure, target (with its kind), measured, met.
std::string FormatPerformanceTable(const std::vector<PerformanceFigure>& figures);

}  // namespace simulator

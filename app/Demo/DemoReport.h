#pragma once
// The text `ornavel demo` prints: a heading, one table row every 10 virtual
// seconds (the simulator's truth beside what the HUD thread read from the
// pixels, and the automation interface's position estimate), and a summary.

#include <string>

#include "app/Demo/DemoFlight.h"

namespace ornavel {

std::string FormatDemoHeading(const DemoOptions& options);
std::string FormatDemoRow(const DemoRow& row);
std::string FormatDemoSummary(const DemoResult& result);

// Tolerances of the HUD reading over the flight envelope.
struct DemoTolerance {
  static constexpr double kAltitudeFt = 5.0;
  static constexpr double kSpeedKt = 1.0;
  static constexpr double kHeadingDeg = 1.0;
  static constexpr double kBankDeg = 1.0;
  static constexpr double kThrottle = 10.0;
};

}  // namespace ornavel

#pragma once
// The text `ornavel demo` prints: a heading, one table row every 10 virtual
// seconds (the simulator's truth beside what the HUD thread read from the
// pixels, and the automation interface's position estimate), and a summary;
// and the same as JSON for --summary-json.

#include <string>
#include <vector>

#include "app/Demo/DemoFlight.h"
#include "app/Reports/JsonObject.h"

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

// One tolerance the summary prints, held against the flight: met when every
// HUD record had the reading and none was off by more.
struct DemoToleranceCheck {
  const char* quantity;  // "altitude"
  const char* unit;      // "ft"; empty for the throttle's units
  double worst = 0.0;
  double tolerance = 0.0;
  int missing = 0;  // records without the reading

  bool Met() const { return missing == 0 && worst <= tolerance; }
};

// The tolerances the summary prints, in its order.
std::vector<DemoToleranceCheck> DemoToleranceChecks(const DemoWorst& worst);

// Whether the HUD was read at all and every tolerance met: `ornavel demo`
// exits 1 otherwise.
bool DemoPassed(const DemoResult& result);

// Adds the flight's figures to a command's summary.
void AddDemoSummary(JsonObject& summary, const DemoOptions& options, const DemoResult& result);

}  // namespace ornavel

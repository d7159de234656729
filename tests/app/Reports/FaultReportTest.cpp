/*
 * Checks that AddFaultSummary writes the injected faults, the errors and the outcome into a JSON
 * object. One minimised-and-restored pair and a single error half a second later are enough to
 * make each expected member appear in ToString's text.
 */
#include "app/Reports/FaultReport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using simulator::FaultKind;

TEST(FaultReportTest, TheSummaryListsTheFaultsAndTheErrors) {
  ornavel::FaultOutcome outcome;
  outcome.injected = {{FaultKind::WindowMinimised, 15.0}, {FaultKind::WindowRestored, 25.0}};
  outcome.errors = {{15.5, 4}};
  outcome.lastStepS = 15.0;
  ornavel::JsonObject summary;
  ornavel::AddFaultSummary(summary, outcome);
  const std::string json = summary.ToString();
  for (const char* text : {"\"fault\": \"minimised\"", "\"atS\": 25", "\"text\": \"Can't find HUD\"",
                           "\"disengagedByError\": true", "\"flewOn\": false", "\"lastAutomationReadingS\": null"}) {
    EXPECT_NE(json.find(text), std::string::npos) << text << "\nin\n" << json;
  }
}

}  // namespace

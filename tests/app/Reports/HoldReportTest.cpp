/*
 * Checks how HoldPassed and FormatHoldSummary judge an altitude hold, from judgements built by
 * Judged with only the altitude filled in.
 */
#include "app/Reports/HoldReport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Errors are signed, the value minus the target. Only a reached target gets reachedS, judged and a
// settled error. In Judged(5500, 5000, 3716, false) the start error is -500 and the end error
// -1784, further away than at the start, so the hold is missed.
ornavel::HoldJudgement Judged(double target, double start, double end, bool reached) {
  ornavel::HoldJudgement j;
  j.held = true;
  j.target = target;
  j.start = start;
  j.startError = start - target;
  j.endError = end - target;
  if (reached) {
    j.reachedS = 30.0;
    j.judged = true;
    j.settledError = std::abs(end - target);
  }
  return j;
}

// A target the flight never reached is a miss only when the flight ended
// further from it than it started: still on its way is not a failure.
TEST(HoldReportTest, ATargetNotReachedIsMissedWhenTheFlightMovedAwayFromIt) {
  struct Case {
    const char* name;
    ornavel::HoldJudgement altitude;
    bool passed;
    const char* says;
  };
  // Ending at 4990 is 510 ft from the target against 500 at the start, yet passes, because the
  // miss rule allows a small tolerance.
  const Case cases[] = {
      {"sank away from a climb", Judged(5500, 5000, 3716, false), false,
       "altitude target 5500 ft: not reached in the time flown; 1784.0 ft from it at the end, 500.0 at the start "
       "MISSED"},
      {"still climbing towards it", Judged(15000, 5000, 9000, false), true,
       "altitude target 15000 ft: not reached in the time flown\n"},
      {"within the tolerance of where it started", Judged(5500, 5000, 4990, false), true,
       "not reached in the time flown\n"},
      {"reached and held", Judged(5500, 5000, 5501, true), true, "largest error once settled 1.0 ft"},
  };
  for (const Case& c : cases) {
    ornavel::HoldResult result;
    result.statusRecords = 100;
    result.altitude = c.altitude;
    EXPECT_EQ(ornavel::HoldPassed(result), c.passed) << c.name;
    const std::string summary = ornavel::FormatHoldSummary(result);
    EXPECT_NE(summary.find(c.says), std::string::npos) << c.name << "\n" << summary;
  }
}

}  // namespace

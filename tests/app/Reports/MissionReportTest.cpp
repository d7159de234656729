// A crash names its cause wherever the mission reports it: the landing's
// line, the summary's and the JSON summary; a landing that was no crash
// says nothing of one.

#include "app/Reports/MissionReport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A landing marked as crashed, with the cause given.
ornavel::Landing Crashed(const char* cause) {
  ornavel::Landing landing;
  landing.elapsedS = 494.0;
  landing.sinkFpm = 888.0;
  landing.crashed = true;
  landing.crashCause = cause;
  return landing;
}

TEST(MissionReportTest, ACrashNamesItsCauseInTheLinesAndTheJsonSummary) {
  // kOffTheRunway is included so the Landing's own constant is tested along with plain text
  // causes.
  for (const char* cause : {"wheels up", "sink rate", "bank", ornavel::Landing::kOffTheRunway}) {
    SCOPED_TRACE(cause);
    const std::string named = "(" + std::string(cause) + ")";
    EXPECT_NE(ornavel::FormatLanding(Crashed(cause)).find(": CRASHED " + named), std::string::npos);

    ornavel::MissionOptions options;
    ornavel::MissionResult result;
    result.landings = {Crashed(cause)};
    result.crashed = true;
    result.crashCause = cause;
    EXPECT_NE(ornavel::FormatMissionSummary(options, result).find("The aircraft crashed " + named + ".\n"),
              std::string::npos);
    ornavel::JsonObject summary;
    ornavel::AddMissionSummary(summary, options, result);
    const std::string json = summary.ToString();
    const std::string member = "\"crashCause\": \"" + std::string(cause) + "\"";
    // The member must appear twice: once inside the landing and once for the flight. The second
    // search starts one character past the first match.
    const std::size_t inLanding = json.find(member);
    ASSERT_NE(inLanding, std::string::npos) << json;
    EXPECT_NE(json.find(member, inLanding + 1), std::string::npos) << "and the flight's\n" << json;
  }

  // A landing left at its defaults is not a crash, so no crashCause member and no CRASHED text may
  // appear.
  ornavel::MissionResult landed;
  landed.landings.resize(1);
  ornavel::JsonObject summary;
  ornavel::AddMissionSummary(summary, ornavel::MissionOptions{}, landed);
  EXPECT_EQ(summary.ToString().find("crashCause"), std::string::npos);
  EXPECT_EQ(ornavel::FormatLanding(landed.landings[0]).find("CRASHED"), std::string::npos);
}

}  // namespace

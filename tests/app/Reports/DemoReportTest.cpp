/*
 * Checks the demo's text report. The bars in each row must line up with the heading's last two
 * lines, and a reading whose flag is off must print as '-'. The summary must count the HUD
 * thread's errors and the time flown, and DemoPassed must agree with the tolerance verdict the
 * summary prints. Rows and results are built by hand, so nothing is flown.
 */
#include "app/Reports/DemoReport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ornavel {
namespace {

// Returns the position of every '|' in a line, for comparing column layout: "a|b|" gives {1, 3}.
std::vector<std::size_t> BarsOf(const std::string& line) {
  std::vector<std::size_t> bars;
  for (std::size_t n = line.find('|'); n != std::string::npos; n = line.find('|', n + 1)) bars.push_back(n);
  return bars;
}

// Splits text at each newline; a trailing newline adds no empty last line.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A row with every flag set except bank's, so the stale measured bank of 33.0 must not appear. The
// truth bank of -0.01 must print as 0.0, not -0.0, and 70 seconds elapsed shows as 1:10.
DemoRow Climbing() {
  DemoRow row;
  row.elapsedS = 70.0;
  row.phase = "turn right";
  DemoHudSample sample;
  sample.truth.altitudeFt = 1241.4;
  sample.truth.airspeedKt = 106.1;
  sample.truth.headingDeg = 302.3;
  sample.truth.bankDeg = -0.01;
  sample.truth.verticalSpeedFpm = -12000.0;
  sample.truth.throttle = 1000.0;
  ZAV_Thread_HUD_Stuff& r = sample.record;
  r.ZAV_HasAltitude = r.ZAV_HasSpeed = r.ZAV_HasHeading = r.ZAV_HasVerticalSpeed = r.ZAV_HasThrottle = true;
  r.ZAV_Measured_HUD_Altitude = 1241.0;
  r.ZAV_Measured_HUD_Speed = 106.0;
  r.ZAV_Measured_HUD_Heading = 302.0;
  r.ZAV_Measured_HUD_Bank = 33.0;  // left over from an earlier cycle: its flag is off
  r.ZAV_Measured_HUD_VerticalSpeed = -12000.0;
  r.ZAV_Measured_HUD_Throttle = 999.0;
  row.latest = sample;
  row.position.answered = true;
  row.position.latitude = 51.47842;
  row.position.longitude = -0.51452;
  row.position.altitudeFt = 1241.4;
  return row;
}

// The heading's last two lines must share their bar positions. A full row and a row with no HUD
// record must both put their bars in the same places.
TEST(DemoReportTest, RowsLineUpUnderTheHeadingWhateverTheyHold) {
  const std::vector<std::string> heading = LinesOf(FormatDemoHeading(DemoOptions{}));
  ASSERT_GE(heading.size(), 2u);
  const std::vector<std::size_t> bars = BarsOf(heading[heading.size() - 1]);
  EXPECT_EQ(BarsOf(heading[heading.size() - 2]), bars);

  DemoRow noRecord;
  noRecord.elapsedS = 10.0;
  noRecord.phase = "take-off roll";
  for (const DemoRow& row : {Climbing(), noRecord}) {
    const std::string line = FormatDemoRow(row);
    EXPECT_EQ(BarsOf(line), bars) << line;
  }
}

TEST(DemoReportTest, AReadingWithoutItsFlagShowsAsNone) {
  const std::string line = FormatDemoRow(Climbing());
  EXPECT_NE(line.find("1:10  turn right"), std::string::npos) << line;
  // In the bank column, the truth rounds to 0.0 and the flagless reading shows '-'.
  EXPECT_NE(line.find("  0.0     - |"), std::string::npos) << "bank: truth, then no reading\n" << line;
  EXPECT_EQ(line.find("33.0"), std::string::npos) << line;
  EXPECT_EQ(line.find("-0.0"), std::string::npos) << line;
}

// Two errors with the same code must be reported together as "2 x 4". Sixty virtual seconds in 2
// wall seconds prints as 1.00 virtual minutes in 2.00 s.
TEST(DemoReportTest, SummaryNamesTheHudThreadsErrors) {
  DemoResult result;
  result.hudErrors = {4, 4};
  result.virtualSeconds = 60.0;
  result.wallSeconds = 2.0;
  const std::string text = FormatDemoSummary(result);
  EXPECT_NE(text.find("2 errors from the HUD thread (2 x 4 \""), std::string::npos) << text;
  EXPECT_NE(text.find("1.00 virtual minutes flown in 2.00 s"), std::string::npos) << text;
  EXPECT_NE(text.find("could not be opened"), std::string::npos) << text;
}

// A flight whose every reading is exact, then spoilt one way per case.
TEST(DemoReportTest, AToleranceMissedOrAReadingNotMadeFailsTheDemo) {
  struct Case {
    const char* what;
    void (*spoil)(DemoResult&);
    const char* verdict;
  };
  // Altitude 4.9 ft off still passes. Speed 1.5 kt off fails against a tolerance of 1, and
  // throttle 11 off fails against a tolerance of 10. A cleared flag fails, and so does an empty
  // sample list.
  const Case cases[] = {
      {"every reading within", [](DemoResult&) {}, "  Tolerances: all met.\n"},
      {"altitude off by 4.9 ft", [](DemoResult& r) { r.samples[1].record.ZAV_Measured_HUD_Altitude += 4.9; },
       "  Tolerances: all met.\n"},
      {"speed off by 1.5 kt", [](DemoResult& r) { r.samples[1].record.ZAV_Measured_HUD_Speed -= 1.5; },
       "  Tolerances missed: speed 1.50 kt (tolerance 1)\n"},
      {"throttle off by 11", [](DemoResult& r) { r.samples[0].record.ZAV_Measured_HUD_Throttle += 11.0; },
       "  Tolerances missed: throttle 11.00 (tolerance 10)\n"},
      {"bank not read", [](DemoResult& r) { r.samples[0].record.ZAV_HasBank = false; },
       "  Tolerances missed: bank unread in 1 record\n"},
      {"nothing read", [](DemoResult& r) { r.samples.clear(); }, "  Tolerances missed: no HUD record at all\n"},
  };
  for (const Case& c : cases) {
    DemoResult result;
    // Two samples whose readings equal the truth exactly, with every flag set. Speed is matched to
    // trueAirspeedKt, the truth field the speed reading is judged against here.
    for (int n = 0; n < 2; ++n) {
      DemoHudSample sample;
      ZAV_Thread_HUD_Stuff& r = sample.record;
      r.ZAV_HasAltitude = r.ZAV_HasSpeed = r.ZAV_HasHeading = r.ZAV_HasBank = r.ZAV_HasVerticalSpeed =
          r.ZAV_HasThrottle = true;
      r.ZAV_Measured_HUD_Altitude = sample.truth.altitudeFt = 1000.0;
      r.ZAV_Measured_HUD_Speed = sample.truth.trueAirspeedKt = 120.0;
      r.ZAV_Measured_HUD_Heading = sample.truth.headingDeg = 270.0;
      r.ZAV_Measured_HUD_Throttle = sample.truth.throttle = 750.0;
      result.samples.push_back(sample);
    }
    c.spoil(result);
    // The expected pass is read from the verdict text: only "all met" means DemoPassed must return
    // true.
    const bool within = std::string(c.verdict) == "  Tolerances: all met.\n";
    EXPECT_EQ(DemoPassed(result), within) << c.what;
    const std::string summary = FormatDemoSummary(result);
    EXPECT_NE(summary.find(c.verdict), std::string::npos) << c.what << "\n" << summary;
  }
}

}  // namespace
}  // namespace ornavel

/*
 * Tests parsing one flight plan line into a ZAV_WaypointInfoCStrings. The line is split at commas
 * into a trimmed name, an action, and up to four arguments. A valid record gets ZAV_ArgumentKinds,
 * one letter per argument, which depends on the action. kLines drives each line through
 * ZAV_FromText and then ZAV_WaypointsInfo::ZAV_Build, giving either the kinds, flags and converted
 * values, or a part of the skip reason. Further tests check trimming and padding, that a failed
 * parse leaves the record unchanged, and that reasons escape bytes and shorten long text.
 */
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointInfoCStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ZAV_AutoPilot/FlightPlan/ZAV_FlightPlanFile.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointsInfo.h"

namespace {

// What loading one line and converting it gives. For an invalid line only
// `reason` counts: a part of the reason the commands show.
struct LineCase {
  // Passed to ZAV_FromText as a whole one-line file.
  const char* line;
  // Whether the line becomes a record at all.
  bool valid;
  // The expected ZAV_ArgumentKinds of the record.
  const char* kinds;
  // The whole ZAV_Flags word of the built waypoint.
  std::uint32_t flags;
  // Whether ZAV_Build reports no failed row. A valid line can still fail here, as "12.5 ft" does.
  bool converted;
  ZAV_Waypoint expected;  // ZAV_Flags unused: `flags` above
  // A substring of the skip reason, checked with find.
  const char* reason;
};

// "0 27.7 W" is 0 degrees plus 27.7/60 minutes, about 0.46167, negated because W is the second
// letter of "EW".
constexpr double kHalfMinuteWest = -(27.7 / 60.0);

// Actions match in any case. One final comma is ignored, but ", ," adds an empty argument. 91N is
// not range-checked. "0 W" gives -0.0, which EXPECT_DOUBLE_EQ treats as equal to 0. An empty
// middle argument fails conversion yet keeps the row. The first value in each expected waypoint
// fills ZAV_Flags, which is unused.
const LineCase kLines[] = {
    {"Gate, waypoint, 51 28.65 N, 0 27.7 W", true, "BC", 0x0041, true, {0, 51.4775, kHalfMinuteWest}, ""},
    {"Threshold, LAND, 51.4775N, 0.4617W, 83, 270", true, "BCDE", 0x0085, true, {0, 51.4775, -0.4617, 83, 270}, ""},
    {"Climb out, TakeOff, 80, 1500, 500", true, "FGH", 0x0138, true, {0, 0, 0, 0, 0, 80, 1500, 500}, ""},
    {"Slow down, Speed, 120", true, "F", 0x0208, true, {0, 0, 0, 0, 0, 120}, ""},
    {"Wheels, Gear", true, "", 0x0400, true, {}, ""},
    {"Wheels, Gear,", true, "", 0x0400, true, {}, ""},
    {"Wheels, Gear, ,", false, "", 0, false, {}, "Gear takes 0 arguments, not 1"},
    {"Gear", false, "", 0, false, {}, "has no action"},
    {"P1, Waypoint, 91N, 0 W", true, "BC", 0x0041, true, {0, 91, -0.0}, ""},
    {"P2, Waypoint, 10N", false, "", 0, false, {}, "Waypoint takes 2 or 3 arguments, not 1"},
    {"P3, Land, 10N, 10 E, 83", false, "", 0, false, {}, "Land takes 4 arguments, not 3"},
    {"P4, Speed, 1, 2, 3, 4, 5", false, "", 0, false, {}, "more than 4 arguments"},
    {"P5, Hold, 10N, 10 E", false, "", 0, false, {}, "unknown action \"Hold\""},
    {"P6, Speed, 12.5 ft", true, "F", 0x0208, false, {}, ""},
    // Beyond the documented rows: the optional altitude, a final comma after
    // four arguments, an empty argument in the middle, an empty action.
    {"Hill, WayPoint, 51N, 1 E, 1500", true, "BCD", 0x0041, true, {0, 51, 1, 1500}, ""},
    {"Rwy 09, Land, 1 S, 2 E, 3, 4,", true, "BCDE", 0x0085, true, {0, -1, 2, 3, 4}, ""},
    {"P7, Land, 1N, 2 E, , 3, 4", false, "", 0, false, {}, "more than 4 arguments"},
    {"P8, Land, 1N, 2 E, , 4", true, "BCDE", 0x0085, false, {0, 1, 2, 0, 4}, ""},
    {"P9, , 120", false, "", 0, false, {}, "unknown action \"\""},
    {", Gear", true, "", 0x0400, true, {}, ""},
};

TEST(ZAV_WaypointInfoCStrings, EachDocumentedLineLoadsAndConvertsAsSpecified) {
  for (const LineCase& c : kLines) {
    SCOPED_TRACE(c.line);
    const ZAV_FlightPlanFile file = ZAV_FlightPlanFile::ZAV_FromText(c.line);
    if (!c.valid) {
      EXPECT_TRUE(file.ZAV_Records.empty());
      ASSERT_EQ(file.ZAV_SkippedLines.size(), 1u);
      // The only line of the text is numbered 1.
      EXPECT_EQ(file.ZAV_SkippedLines[0].ZAV_LineN, 1);
      EXPECT_NE(file.ZAV_SkippedLines[0].ZAV_Reason.find(c.reason), std::string::npos)
          << file.ZAV_SkippedLines[0].ZAV_Reason;
      continue;
    }
    ASSERT_EQ(file.ZAV_Records.size(), 1u);
    EXPECT_EQ(file.ZAV_Records[0].ZAV_ArgumentKinds, c.kinds);
    std::vector<std::int32_t> failedRows;
    const auto pList = ZAV_WaypointsInfo::ZAV_Build(file.ZAV_Records, &failedRows);
    ASSERT_EQ(pList->ZAV_Waypoints.ZAV_GetNUsed(), 1);
    // An empty failedRows means every argument converted.
    EXPECT_EQ(failedRows.empty(), c.converted);
    const ZAV_Waypoint& w = pList->ZAV_Waypoints[0];
    EXPECT_EQ(w.ZAV_Flags, c.flags);
    EXPECT_DOUBLE_EQ(w.ZAV_Latitude, c.expected.ZAV_Latitude);
    EXPECT_DOUBLE_EQ(w.ZAV_Longitude, c.expected.ZAV_Longitude);
    EXPECT_DOUBLE_EQ(w.ZAV_Altitude, c.expected.ZAV_Altitude);
    EXPECT_DOUBLE_EQ(w.ZAV_Heading, c.expected.ZAV_Heading);
    EXPECT_DOUBLE_EQ(w.ZAV_Speed, c.expected.ZAV_Speed);
    EXPECT_DOUBLE_EQ(w.ZAV_VerticalSpeed, c.expected.ZAV_VerticalSpeed);
    EXPECT_DOUBLE_EQ(w.ZAV_Height, c.expected.ZAV_Height);
  }
}

TEST(ZAV_WaypointInfoCStrings, KeepsTheFieldsAsWrittenTrimmedAndPadsTheArguments) {
  ZAV_WaypointInfoCStrings record;
  // Tabs, spaces and the trailing CR are trimmed from each field, while the inner double space
  // stays. The action keeps its case, and "80 kt?" is kept because parsing converts nothing.
  ASSERT_TRUE(ZAV_WaypointInfoCStrings::ZAV_ParseLine(" \tClimb  out ,tAkEoFf,\t80 kt?, 1500 ,500\r", record));
  EXPECT_EQ(record.ZAV_Name, "Climb  out");
  EXPECT_EQ(record.ZAV_Action, "tAkEoFf");
  // Missing fourth argument is padded with an empty string.
  EXPECT_EQ(record.ZAV_Arguments, (std::array<std::string, 4>{"80 kt?", "1500", "500", ""}));
  EXPECT_EQ(record.ZAV_ArgumentKinds, "FGH");

  // A copy is whole: the dialog copies rows from its file list to its plan.
  const ZAV_WaypointInfoCStrings copy = record;
  EXPECT_EQ(copy.ZAV_Name, record.ZAV_Name);
  EXPECT_EQ(copy.ZAV_Arguments, record.ZAV_Arguments);
  EXPECT_EQ(copy.ZAV_ArgumentKinds, record.ZAV_ArgumentKinds);
}

TEST(ZAV_WaypointInfoCStrings, AnInvalidLineLeavesTheRecordAsItWas) {
  ZAV_WaypointInfoCStrings record;
  ASSERT_TRUE(ZAV_WaypointInfoCStrings::ZAV_ParseLine("A, Waypoint, 1N, 2E, 3", record));
  // In order: too few arguments for Speed, an argument for Gear, no action, an empty line, too
  // many arguments.
  for (const char* invalid : {"B, Speed", "B, Gear, 1", "B", "", "B, Speed, 1, 2, 3, 4, 5, 6, 7, 8"}) {
    std::string why;
    EXPECT_FALSE(ZAV_WaypointInfoCStrings::ZAV_ParseLine(invalid, record, &why)) << invalid;
    // Every failure gives a reason when one is asked for.
    EXPECT_FALSE(why.empty()) << invalid;
  }
  // The record still holds the values from the first, valid parse.
  EXPECT_EQ(record.ZAV_Name, "A");
  EXPECT_EQ(record.ZAV_Arguments[2], "3");
  EXPECT_EQ(record.ZAV_ArgumentKinds, "BCD");
}

TEST(ZAV_WaypointInfoCStrings, ReasonsShowOutsideTextAsShortPrintableAscii) {
  ZAV_WaypointInfoCStrings record;
  std::string why;
  // The quote inside the action and any byte outside printable ASCII are written as \xNN with
  // uppercase hex.
  ASSERT_FALSE(ZAV_WaypointInfoCStrings::ZAV_ParseLine("P, Ho\"ld\xFF\x01", record, &why));
  EXPECT_NE(why.find("\"Ho\\x22ld\\xFF\\x01\""), std::string::npos) << why;

  // A 10000-character action is cut, marked with "...", and the whole reason stays under 120
  // characters.
  ASSERT_FALSE(ZAV_WaypointInfoCStrings::ZAV_ParseLine("P, " + std::string(10000, 'x'), record, &why));
  EXPECT_LT(why.size(), 120u);
  EXPECT_NE(why.find("xxx...\""), std::string::npos) << why;

  // The explicit length keeps the NUL. A NUL anywhere gives exactly this reason, even though the
  // argument count is also wrong for Gear.
  ASSERT_FALSE(ZAV_WaypointInfoCStrings::ZAV_ParseLine(std::string("P, Gear\0, 1", 11), record, &why));
  EXPECT_EQ(why, "holds a NUL byte");
}

}  // namespace

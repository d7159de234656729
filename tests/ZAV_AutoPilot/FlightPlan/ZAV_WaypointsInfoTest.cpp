/*
 * Tests ZAV_WaypointsInfo::ZAV_Build. It turns parsed rows into a waypoint list with one entry per
 * row, in order. The optional failedRows gets the indices of rows whose arguments did not all
 * convert, and what did convert is kept. Reading an index outside the used count is fatal.
 */
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointsInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A line that fails to parse adds a test failure, but its default row is still pushed, so row
// indices stay matched to the lines.
std::vector<ZAV_WaypointInfoCStrings> Rows(std::initializer_list<const char*> lines) {
  std::vector<ZAV_WaypointInfoCStrings> rows;
  for (const char* line : lines) {
    ZAV_WaypointInfoCStrings row;
    EXPECT_TRUE(ZAV_WaypointInfoCStrings::ZAV_ParseLine(line, row)) << line;
    rows.push_back(row);
  }
  return rows;
}

TEST(ZAV_WaypointsInfo, HoldsOneRecordPerRowInOrderFailedOnesIncluded) {
  // Row 2's "fast" fails. In row 4, the letter X fails the longitude and "1500 ft" fails the
  // altitude.
  const auto rows = Rows({
      "Up, TakeOff, 80, 1500, 500",
      "Wheels, Gear",
      "Bad, Speed, fast",
      "Gate, Waypoint, 51 28.65 N, 0 27.7 W, 2000",
      "Worse, Waypoint, 51N, 0 27.7 X, 1500 ft",
      "Home, Land, 51.4775N, 0.4617W, 83, 270",
  });
  std::vector<std::int32_t> failedRows;
  const std::unique_ptr<ZAV_WaypointsInfo> pList = ZAV_WaypointsInfo::ZAV_Build(rows, &failedRows);
  ASSERT_EQ(pList->ZAV_Waypoints.ZAV_GetNUsed(), 6);
  const std::uint32_t flags[] = {0x0138, 0x0400, 0x0208, 0x0041, 0x0041, 0x0085};
  for (std::int32_t n = 0; n < 6; ++n) {
    EXPECT_EQ(pList->ZAV_Waypoints[n].ZAV_Flags, flags[n]) << n;
  }
  // Only rows 2 and 4 are reported, and in row order.
  EXPECT_EQ(failedRows, (std::vector<std::int32_t>{2, 4}));
  EXPECT_EQ(pList->ZAV_Waypoints[0].ZAV_VerticalSpeed, 1500.0);
  EXPECT_EQ(pList->ZAV_Waypoints[2].ZAV_Speed, 0.0);
  EXPECT_EQ(pList->ZAV_Waypoints[3].ZAV_Altitude, 2000.0);
  // What did convert in a failed row is kept.
  EXPECT_EQ(pList->ZAV_Waypoints[4].ZAV_Latitude, 51.0);
  // Failed arguments leave their fields at 0.0.
  EXPECT_EQ(pList->ZAV_Waypoints[4].ZAV_Longitude, 0.0);
  EXPECT_EQ(pList->ZAV_Waypoints[4].ZAV_Altitude, 0.0);
  EXPECT_EQ(pList->ZAV_Waypoints[5].ZAV_Heading, 270.0);
}

TEST(ZAV_WaypointsInfo, NoRowsGiveAnEmptyList) {
  // Even with no rows, a list object is returned, not nullptr.
  const std::unique_ptr<ZAV_WaypointsInfo> pList = ZAV_WaypointsInfo::ZAV_Build({});
  ASSERT_NE(pList, nullptr);
  EXPECT_EQ(pList->ZAV_Waypoints.ZAV_GetNUsed(), 0);
}

TEST(ZAV_WaypointsInfoDeathTest, ReadingPastTheListIsFatal) {
  const std::unique_ptr<ZAV_WaypointsInfo> pList = ZAV_WaypointsInfo::ZAV_Build(Rows({"Wheels, Gear"}));
  // Index 1 equals the used count of 1, so it is already past the end. The death message names
  // ZAV_NElementsUsed.
  EXPECT_DEATH((void)pList->ZAV_Waypoints[1], "ZAV_NElementsUsed");
  // A negative index is fatal too.
  EXPECT_DEATH((void)pList->ZAV_Waypoints[-1], "ZAV_NElementsUsed");
}

}  // namespace

/*
 * Converts the plan rows, in order, into the waypoints of a new list.
 */
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointsInfo.h"

std::unique_ptr<ZAV_WaypointsInfo> ZAV_WaypointsInfo::ZAV_Build(std::span<const ZAV_WaypointInfoCStrings> rows,
                                                                std::vector<std::int32_t>* pFailedRows) {
  auto pList = std::make_unique<ZAV_WaypointsInfo>();
  std::int32_t rowN = 0;
  for (const ZAV_WaypointInfoCStrings& row : rows) {
    // The waypoint is added before converting, so a failed row still takes its place and the
    // indices in pFailedRows match the row indices.
    ZAV_Waypoint* pWaypoint = pList->ZAV_Waypoints.ZAV_Add();
    if (!row.ZAV_ConvertInto(*pWaypoint) && pFailedRows != nullptr) {
      pFailedRows->push_back(rowN);
    }
    ++rowN;
  }
  return pList;
}

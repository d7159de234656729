#pragma once
// A flight plan as the flying thread follows it: the waypoint records in the
// order of the dialog's plan list, first row first. Made by the dialog, it
// travels whole inside ZAV_MSG_NEW_FLIGHTPLAN and belongs to whoever took it
// from the message (see ZAV_NewFlightPlanMessage.h); its owner deletes it
// when a newer list replaces it. An empty list is a plan of nothing to fly.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "ZAVLIB/ZAV_VArrayWithConstructor.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_Waypoint.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointInfoCStrings.h"

class ZAV_WaypointsInfo {
 public:
  ZAV_WaypointsInfo() = default;
  ZAV_WaypointsInfo(const ZAV_WaypointsInfo&) = delete;
  ZAV_WaypointsInfo& operator=(const ZAV_WaypointsInfo&) = delete;
  virtual ~ZAV_WaypointsInfo() = default;

  // One record per row, converted from it. A row whose conversion failed is
  // kept with what did convert (a bad number is 0.0); pFailedRows, if given,
  // gets the indices of those rows.
  static std::unique_ptr<ZAV_WaypointsInfo> ZAV_Build(std::span<const ZAV_WaypointInfoCStrings> rows,
                                                      std::vector<std::int32_t>* pFailedRows = nullptr);

  // Element access is checked: an index outside 0 ... ZAV_GetNUsed() - 1 ends the program.
  ZAV_VArrayWithConstructor<ZAV_Waypoint> ZAV_Waypoints;
};

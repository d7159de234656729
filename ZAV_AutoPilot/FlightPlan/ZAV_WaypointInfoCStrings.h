#pragma once
// One line of a flight plan file as text: one per loaded line and per row of
// the flight plan dialog's two lists, copied whole from one list to the
// other. The numbers stay text until the plan is started.
//
// A line is "name, action[, argument ...]": fields separated by commas (no
// quoting), each trimmed of white space. An empty piece after the final comma
// is dropped; an empty piece anywhere else counts. The action is matched
// without regard to case, and fixes the number of arguments and their kinds:
//   Waypoint, latitude, longitude [, altitude ft]             kinds BC or BCD
//   Land, runway latitude, longitude, elevation ft, heading   kinds BCDE
//   TakeOff, speed kt, vertical speed ft/min, height ft       kinds FGH
//   Speed, speed kt                                           kind F
//   Gear                                                      (none)
// e.g. "Threshold, Land, 51.4775N, 0.4617W, 83, 270". There are no comments:
// any other line is invalid.

#include <array>
#include <string>
#include <string_view>

#include "ZAV_AutoPilot/FlightPlan/ZAV_Waypoint.h"

struct ZAV_WaypointInfoCStrings {
  std::string ZAV_Name;                      // free text
  std::string ZAV_Action;                    // as written, case kept
  std::array<std::string, 4> ZAV_Arguments;  // empty where the line has fewer
  std::string ZAV_ArgumentKinds;             // one letter 'B' ... 'H' per argument in use

  // Fills `record` from one line and gives true when the line is valid; on
  // false `record` is left as it was and, given pWhyInvalid, that says why in
  // a short text of printable ASCII. Numbers are not checked here. A line
  // holding a NUL byte is invalid.
  static bool ZAV_ParseLine(std::string_view line, ZAV_WaypointInfoCStrings& record,
                            std::string* pWhyInvalid = nullptr);

  // Into a zero-filled waypoint (see ZAV_ConvertWaypoint); true when the
  // action is known and every argument converted.
  bool ZAV_ConvertInto(ZAV_Waypoint& waypoint) const;
};

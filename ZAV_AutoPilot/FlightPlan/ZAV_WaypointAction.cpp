#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointAction.h"

#include "ZAV_AutoPilot/FlightPlan/ZAV_Waypoint.h"

namespace {

// Arguments in order: Waypoint latitude, longitude [, altitude]; Land runway
// latitude, longitude, elevation, heading; TakeOff speed, vertical speed,
// height where it ends; Speed the target speed; Gear none.
constexpr ZAV_WaypointAction kActions[] = {
    {"Waypoint", ZAV_WPF_WAYPOINT, {nullptr, nullptr, "BC", "BCD", nullptr}},
    {"Land", ZAV_WPF_LAND, {nullptr, nullptr, nullptr, nullptr, "BCDE"}},
    {"TakeOff", ZAV_WPF_TAKEOFF, {nullptr, nullptr, nullptr, "FGH", nullptr}},
    {"Speed", ZAV_WPF_SPEEDCHANGE, {nullptr, "F", nullptr, nullptr, nullptr}},
    {"Gear", ZAV_WPF_GEAR, {"", nullptr, nullptr, nullptr, nullptr}},
};

// Not tolower(): it depends on the locale and is undefined for negative chars.
constexpr char ZAV_AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ZAV_SameWithoutCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ZAV_AsciiLower(a[i]) != ZAV_AsciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

const ZAV_WaypointAction* ZAV_FindWaypointAction(std::string_view action) {
  for (const ZAV_WaypointAction& candidate : kActions) {
    if (ZAV_SameWithoutCase(action, candidate.ZAV_Keyword)) {
      return &candidate;
    }
  }
  return nullptr;
}

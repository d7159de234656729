#pragma once
// The five actions of a flight plan line: the keyword, its flag, and which
// numbers of arguments it takes with the kind string each gives. A kind
// letter names a slot of ZAV_Waypoint: 'B' slot 1 ... 'H' slot 7.

#include <array>
#include <cstdint>
#include <string_view>

struct ZAV_WaypointAction {
  std::string_view ZAV_Keyword;  // as written in the documentation; matched without regard to case
  std::uint32_t ZAV_Flag;
  // Indexed by the number of arguments, 0 ... 4; null where that number is refused.
  std::array<const char*, 5> ZAV_KindsByNArguments;
};

// The action whose keyword equals `action` in any mix of capitals and small
// (ASCII) letters; null for any other text.
const ZAV_WaypointAction* ZAV_FindWaypointAction(std::string_view action);

/*
 * Maps each AircraftType to its display name and back. The reverse lookup compares names exactly,
 * so "F16" finds nothing.
 */
#include "ZAV_Simulator/Model/AircraftType.h"

namespace simulator {

std::string_view AircraftTypeName(AircraftType type) {
  switch (type) {
    case AircraftType::SR22:
      return "SR22";
    case AircraftType::F16:
      return "F-16";
    case AircraftType::Other:
      return "Other";
  }
  return "Other";
}

std::optional<AircraftType> AircraftTypeFromName(std::string_view name) {
  for (AircraftType type : kAllAircraftTypes) {
    if (AircraftTypeName(type) == name) {
      return type;
    }
  }
  return std::nullopt;
}

}  // namespace simulator

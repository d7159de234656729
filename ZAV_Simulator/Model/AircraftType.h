#pragma once
// The aircraft the simulator offers, numbered as the autopilot numbers its
// performance rows.

#include <optional>
#include <string_view>

namespace simulator {

enum class AircraftType { SR22 = 0, F16 = 1, Other = 2 };

inline constexpr AircraftType kAllAircraftTypes[] = {AircraftType::SR22, AircraftType::F16, AircraftType::Other};

// "SR22", "F-16", "Other".
std::string_view AircraftTypeName(AircraftType type);
std::optional<AircraftType> AircraftTypeFromName(std::string_view name);

}  // namespace simulator

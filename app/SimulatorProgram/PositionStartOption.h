#pragma once
// --air LAT,LON,ALT,HEADING,SPEED: flying from anywhere (degrees, feet,
// degrees, knots), where the simulator program starts unless it is given a
// runway.

#include <optional>
#include <string>
#include <string_view>

#include "ZAV_Simulator/Host/SimulatorHost.h"

namespace ornavel {

struct PositionStartOption {
  std::string name = "--air";
  std::string help = "Start flying: latitude deg, longitude deg, altitude ft, heading deg, indicated airspeed kt";
  std::optional<simulator::InFlightStart> defaultValue = simulator::InFlightStart{};

  std::string HelpText() const { return help; }
  std::string TypeName() const { return "LAT,LON,ALT,HEADING,SPEED"; }
  std::string DefaultText(const simulator::InFlightStart& start) const;
  std::string Parse(std::string_view text, simulator::InFlightStart& value) const;
};

}  // namespace ornavel

#pragma once
// --air ALT,SPEED,HEADING: flying from there (feet, knots, degrees) over the
// start runway's threshold, instead of standing on the runway.

#include <optional>
#include <string>
#include <string_view>

#include "ZAV_Simulator/Host/SimulatorHost.h"

namespace ornavel {

struct AirStartOption {
  std::string name = "--air";
  std::string help = "Start flying: altitude ft, indicated airspeed kt, heading deg, over the runway's threshold";
  std::optional<simulator::InFlightStart> defaultValue;

  std::string HelpText() const { return help; }
  std::string TypeName() const { return "ALT,SPEED,HEADING"; }
  std::string DefaultText(const std::optional<simulator::InFlightStart>&) const { return {}; }
  std::string Parse(std::string_view text, std::optional<simulator::InFlightStart>& value) const;
};

}  // namespace ornavel

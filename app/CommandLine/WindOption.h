#pragma once
// --wind DIR/KT: a steady wind from a direction (degrees) at a speed (knots).

#include <optional>
#include <string>
#include <string_view>

#include "ZAV_Simulator/Model/World.h"

namespace ornavel {

struct WindOption {
  std::string name = "--wind";
  std::string help = "A steady wind: the direction it blows from, deg, and its speed, kt";
  std::optional<simulator::Wind> defaultValue;

  std::string HelpText() const { return help; }
  std::string TypeName() const { return "DIR/KT"; }
  std::string DefaultText(const simulator::Wind& wind) const;
  std::string Parse(std::string_view text, simulator::Wind& value) const;
};

}  // namespace ornavel

/*
 * Wraps a NumberOption<double> so a hold target may be left out. It shows no default, and Parse
 * fills the optional only on success.
 */
#pragma once
// A hold's target: given, the hold is engaged with it.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/CommandLine/NumberOption.h"

namespace ornavel {

struct TargetOption {
  // number is declared first, so it is set before name copies number.name.
  explicit TargetOption(NumberOption<double> target) : number(std::move(target)), name(number.name) {}

  NumberOption<double> number;
  std::string name;
  std::optional<double> defaultValue;

  std::string HelpText() const { return number.HelpText(); }
  std::string TypeName() const { return number.TypeName(); }
  std::string DefaultText(const std::optional<double>&) const { return {}; }
  std::string Parse(std::string_view text, std::optional<double>& value) const;
};

}  // namespace ornavel

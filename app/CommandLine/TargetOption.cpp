/*
 * Reads a hold target through its number option and sets the optional only when valid.
 */
#include "app/CommandLine/TargetOption.h"

namespace ornavel {

std::string TargetOption::Parse(std::string_view text, std::optional<double>& value) const {
  double target = 0.0;
  if (std::string problem = number.Parse(text, target); !problem.empty()) {
    return problem;
  }
  value = target;
  return {};
}

}  // namespace ornavel

#include "app/CommandLine/NumberOption.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace ornavel {

std::string ReadNumberText(std::string_view text, bool whole, double& value) {
  // Appended, not "..." + std::string: GCC 12 at -O3 reports a false overlap for that.
  std::string quoted(1, '"');
  quoted.append(text);
  quoted += '"';
  // from_chars takes no leading '+'; a person may well write one.
  std::string_view digits = text;
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  double number = 0.0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || end != digits.data() + digits.size() ||
      (error != std::errc() && error != std::errc::result_out_of_range)) {
    return quoted + " is not a number";
  }
  // Too large for a double counts as not finite, as "inf" does.
  if (error == std::errc::result_out_of_range || !std::isfinite(number)) {
    return quoted + " is not a finite number";
  }
  if (whole && std::trunc(number) != number) {
    return quoted + " is not a whole number";
  }
  value = number;
  return {};
}

std::string NumberText(double value) {
  char text[40];
  if (std::trunc(value) == value && std::abs(value) < 1e15) {
    std::snprintf(text, sizeof text, "%.0f", value);
  } else {
    std::snprintf(text, sizeof text, "%g", value);
  }
  return text;
}

}  // namespace ornavel

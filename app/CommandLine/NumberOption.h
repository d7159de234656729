#pragma once
// An option that takes one number: its name, what it is, its range and,
// for the shared ones, its default. Text that is not a number, not a whole
// number where one is wanted, not finite, or out of range is refused with a
// message saying which.

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ornavel {

// Reads a number as written on the command line ("12", "-3.5", "1e3", "+7");
// an empty text when it is one (then in value), else what is wrong with it:
// "\"abc\" is not a number", "\"12.5\" is not a whole number",
// "\"nan\" is not a finite number".
std::string ReadNumberText(std::string_view text, bool whole, double& value);

// A number as the help and the messages show it: whole ones without decimals.
std::string NumberText(double value);

template <typename T>
struct NumberOption {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, double>);

  // Without a range: any finite number. Without a default: the variable's own value is the default.
  NumberOption(std::string optionName, std::string optionHelp, T rangeLow = std::numeric_limits<T>::lowest(),
               T rangeHigh = std::numeric_limits<T>::max(), std::optional<T> fallback = std::nullopt)
      : name(std::move(optionName)),
        help(std::move(optionHelp)),
        low(rangeLow),
        high(rangeHigh),
        defaultValue(fallback) {}

  std::string name;  // "--width"
  std::string help;  // "Render window client width in pixels"
  T low;
  T high;
  bool aboveLow = false;  // low itself is refused: "more than 0"
  std::optional<T> defaultValue;

  // The same option with low itself refused.
  NumberOption AboveLow() const {
    NumberOption option = *this;
    option.aboveLow = true;
    return option;
  }

  // The same option with another range, e.g. for a picture that need not fit the screen.
  NumberOption Within(T newLow, T newHigh) const {
    NumberOption option = *this;
    option.low = newLow;
    option.high = newHigh;
    return option;
  }

  // "659 to 2360", "more than 0, at most 600"; empty when any finite number will do.
  std::string RangeText() const {
    const bool bounded = low != std::numeric_limits<T>::lowest() || high != std::numeric_limits<T>::max();
    if (!bounded) return {};
    if (aboveLow) return "more than " + NumberText(low) + ", at most " + NumberText(high);
    return NumberText(low) + " to " + NumberText(high);
  }

  std::string HelpText() const {
    const std::string range = RangeText();
    return range.empty() ? help : help + "; " + range;
  }
  std::string TypeName() const { return std::is_same_v<T, int> ? "INT" : "NUMBER"; }
  std::string DefaultText(T value) const { return NumberText(value); }

  // An empty text when the text is a number in range (then in value), else what is wrong.
  std::string Parse(std::string_view text, T& value) const {
    double number = 0.0;
    if (std::string problem = ReadNumberText(text, std::is_same_v<T, int>, number); !problem.empty()) {
      return problem;
    }
    const bool aboveTheLow = aboveLow ? number > static_cast<double>(low) : number >= static_cast<double>(low);
    if (!aboveTheLow || number > static_cast<double>(high)) {
      return std::string(text) + " is out of range (" + RangeText() + ")";
    }
    value = static_cast<T>(number);
    return {};
  }
};

}  // namespace ornavel

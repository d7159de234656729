/*
 * Parses the --air text "ALT,SPEED,HEADING" into an InFlightStart, checking each number's range.
 */
#include "app/CommandLine/AirStartOption.h"

#include <string>
#include <vector>

#include "app/CommandLine/NumberOption.h"
#include "app/CommandLine/OptionText.h"

namespace ornavel {

std::string AirStartOption::Parse(std::string_view text, std::optional<simulator::InFlightStart>& value) const {
  const std::vector<std::string_view> parts = SplitOptionText(text, ',');
  // "3000,120" gives two parts and is refused, quoting the whole text.
  if (parts.size() != 3) {
    return Quoted(text) + " is not ALT,SPEED,HEADING (three numbers with commas between)";
  }
  simulator::InFlightStart start;
  // Altitude 500 to 50000 ft, speed 60 to 900 kt, heading 0 to 360 deg. All three parts are read
  // before the first problem found is returned; value is set only when none has one.
  for (std::string problem : {ReadOptionPart(parts[0], "the altitude", 500.0, 50000.0, start.altitudeFt),
                              ReadOptionPart(parts[1], "the speed", 60.0, 900.0, start.airspeedKt),
                              ReadOptionPart(parts[2], "the heading", 0.0, 360.0, start.headingDeg)}) {
    if (!problem.empty()) return problem;
  }
  value = start;
  return {};
}

}  // namespace ornavel

/*
 * Reads and shows --wind as DIR/KT. The text must split at '/' into exactly two parts, direction 0
 * to 360 and speed 0 to 100, both inclusive.
 */
#include "app/CommandLine/WindOption.h"

#include <string>
#include <vector>

#include "app/CommandLine/NumberOption.h"
#include "app/CommandLine/OptionText.h"

namespace ornavel {

std::string WindOption::DefaultText(const simulator::Wind& wind) const {
  return NumberText(wind.fromDeg) + "/" + NumberText(wind.speedKt);
}

std::string WindOption::Parse(std::string_view text, simulator::Wind& value) const {
  const std::vector<std::string_view> parts = SplitOptionText(text, '/');
  if (parts.size() != 2) {
    return Quoted(text) + " is not DIR/KT (a direction and a speed with a slash between)";
  }
  simulator::Wind wind;
  // Both parts are read before either problem is checked, and the direction's problem is reported
  // first. "270/15" gives fromDeg 270 and speedKt 15; value changes only when both pass.
  for (std::string problem : {ReadOptionPart(parts[0], "the direction", 0.0, 360.0, wind.fromDeg),
                              ReadOptionPart(parts[1], "the speed", 0.0, 100.0, wind.speedKt)}) {
    if (!problem.empty()) return problem;
  }
  value = wind;
  return {};
}

}  // namespace ornavel

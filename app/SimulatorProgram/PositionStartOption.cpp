/*
 * Prints the --air default and parses the --air value as five comma-separated numbers into a
 * simulator::InFlightStart. Parse returns an empty string on success, or else the message for the
 * first problem it finds.
 */
#include "app/SimulatorProgram/PositionStartOption.h"

#include <vector>

#include "app/CommandLine/NumberOption.h"
#include "app/CommandLine/OptionText.h"

namespace ornavel {

std::string PositionStartOption::DefaultText(const simulator::InFlightStart& start) const {
  // The order here matches the order Parse reads, so the printed default parses back.
  return NumberText(start.latitude) + "," + NumberText(start.longitude) + "," + NumberText(start.altitudeFt) + "," +
         NumberText(start.headingDeg) + "," + NumberText(start.airspeedKt);
}

std::string PositionStartOption::Parse(std::string_view text, simulator::InFlightStart& value) const {
  const std::vector<std::string_view> parts = SplitOptionText(text, ',');
  // Exactly five parts are required; "51.5,-0.1,3000,270" fails here.
  if (parts.size() != 5) {
    return Quoted(text) + " is not LAT,LON,ALT,HEADING,SPEED (five numbers with commas between)";
  }
  simulator::InFlightStart start;
  // All five parts are read before any message is checked, and the first non-empty message in
  // field order is returned. The limits are latitude within ±89, longitude within ±180, altitude
  // 500 to 50000, heading 0 to 360, and speed 60 to 900.
  for (std::string problem : {ReadOptionPart(parts[0], "the latitude", -89.0, 89.0, start.latitude),
                              ReadOptionPart(parts[1], "the longitude", -180.0, 180.0, start.longitude),
                              ReadOptionPart(parts[2], "the altitude", 500.0, 50000.0, start.altitudeFt),
                              ReadOptionPart(parts[3], "the heading", 0.0, 360.0, start.headingDeg),
                              ReadOptionPart(parts[4], "the speed", 60.0, 900.0, start.airspeedKt)}) {
    if (!problem.empty()) return problem;
  }
  // The caller's value changes only when all five parts pass.
  value = start;
  return {};
}

}  // namespace ornavel

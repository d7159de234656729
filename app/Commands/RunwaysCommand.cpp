// `ornavel runways`: the simulator's runways, both ends of each, with a
// take-off and a landing line ready to paste into a flight plan file.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ZAV_Simulator/Model/Terrain.h"
#include "app/CommandLine/Command.h"

namespace {

// The take-off line's numbers, for an SR22: speed, vertical speed, and the
// height above the runway at which the take-off ends.
constexpr int kTakeOffSpeedKt = 110;
// Printed in the introduction and used in every take-off line, so changing them changes both.
constexpr int kTakeOffVerticalSpeedFpm = 800;
constexpr int kTakeOffHeightFt = 500;

// Only the summary path: the command lists every runway and takes no filter.
struct RunwaysArguments {
  std::string summaryJson;
};

// At most `decimals` places, without trailing zeros: 270, 77.6.
std::string Trimmed(double value, int decimals) {
  // Forty characters hold any of the small values printed here with a few decimals.
  char text[40];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string trimmed = text;
  // Zeros are stripped only after a decimal point; otherwise "270" would lose its zero.
  // Trimmed(270.0, 1) gives "270.0", then "270.", then "270". Trimmed(77.60, 1) gives "77.6".
  if (trimmed.find('.') != std::string::npos) {
    trimmed.erase(trimmed.find_last_not_of('0') + 1);
    if (trimmed.back() == '.') trimmed.pop_back();
  }
  // A small negative such as -0.04 with one decimal prints "-0.0", which trims to "-0" and is
  // shown as "0".
  return trimmed == "-0" ? "0" : trimmed;
}

// Decimal degrees, a space, then the hemisphere letter: "0.461700 W". The
// space matters: the flight plan reads "12.5E" as a number with an exponent.
std::string Angle(double degrees, char positive, char negative) {
  char text[40];
  // The sign is carried by the letter, so the number is printed without it.
  std::snprintf(text, sizeof text, "%.6f", std::abs(degrees));
  // A negative value that rounds to 0.000000 gets the positive letter, so the line never reads
  // "0.000000 S".
  const bool negativeSide = degrees < 0.0 && std::string(text) != "0.000000";
  return std::string(text) + " " + (negativeSide ? negative : positive);
}

// Gives "Depart <name>, TakeOff, 110, 800, 500": speed, vertical speed and the height at which the
// take-off ends.
std::string TakeOffLine(const simulator::Runway& runway) {
  return "Depart " + runway.name + ", TakeOff, " + std::to_string(kTakeOffSpeedKt) + ", " +
         std::to_string(kTakeOffVerticalSpeedFpm) + ", " + std::to_string(kTakeOffHeightFt);
}

// The threshold position uses six decimals with a hemisphere letter. Elevation and heading take at
// most one decimal, for example "…, 270".
std::string LandLine(const simulator::Runway& runway) {
  return "Land " + runway.name + ", Land, " + Angle(runway.thresholdLatitude, 'N', 'S') + ", " +
         Angle(runway.thresholdLongitude, 'E', 'W') + ", " + Trimmed(runway.elevationFt, 1) + ", " +
         Trimmed(runway.headingDeg, 1);
}

// The widths match `Row`: "elevation" and "length" take 11 columns, as "%8.0f ft" does (8 digits
// plus " ft").
std::string ColumnNames() {
  char text[160];
  std::snprintf(text, sizeof text, "%-8s %11s %12s %11s %7s %11s\n", "runway", "latitude", "longitude", "elevation",
                "heading", "length");
  return text;
}

std::string Row(const simulator::Runway& runway) {
  char text[160];
  std::snprintf(text, sizeof text, "%-8s %11.6f %12.6f %8.0f ft %7.1f %8.0f ft\n", runway.name.c_str(),
                runway.thresholdLatitude, runway.thresholdLongitude, runway.elevationFt, runway.headingDeg,
                runway.lengthFt);
  return text;
}

// Prints the table with both flight plan lines under each runway and collects the same values,
// plus width, into the summary. It always ends `Done`.
ornavel::ExitCode RunRunways(const RunwaysArguments& arguments, ornavel::Console& console) {
  const simulator::Terrain& earth = simulator::Terrain::Earth();
  std::ostream& out = console.Out();
  out << "The simulator's runways, both ends of each: the threshold's latitude and longitude (degrees),\n"
         "elevation, heading (true) and length, then a take-off and a landing line for a flight plan\n"
         "file. The take-off line suits an SR22 ("
      << kTakeOffSpeedKt << " kt, " << kTakeOffVerticalSpeedFpm << " ft/min, done " << kTakeOffHeightFt
      << " ft above the runway);\nedit it for another aircraft.\n\n"
      << ColumnNames();
  std::vector<ornavel::JsonObject> items;
  // Runways are listed in the order `Terrain::Earth()` gives them, each end as its own entry.
  for (const simulator::Runway& runway : earth.Runways()) {
    out << Row(runway) << "    " << TakeOffLine(runway) << "\n    " << LandLine(runway) << "\n";
    ornavel::JsonObject item;
    item.Text("name", runway.name).Number("latitude", runway.thresholdLatitude);
    item.Number("longitude", runway.thresholdLongitude).Number("elevationFt", runway.elevationFt);
    item.Number("headingDeg", runway.headingDeg).Number("lengthFt", runway.lengthFt);
    // Width goes only to the JSON; the printed row has no width column.
    item.Number("widthFt", runway.widthFt).Text("takeOffLine", TakeOffLine(runway)).Text("landLine", LandLine(runway));
    items.push_back(std::move(item));
  }
  out << std::flush;
  ornavel::JsonObject summary = console.Summary();
  summary.List("runways", std::move(items));
  return console.WriteSummary(arguments.summaryJson, std::move(summary), ornavel::ExitCode::Done);
}

const ornavel::RegisteredCommand registration(
    "runways", "List the simulator's runways, with flight plan lines to take off from and land on each",
    [](ornavel::Command& command) {
      auto arguments = std::make_shared<RunwaysArguments>();
      command.Add(ornavel::options::kSummaryJson, arguments->summaryJson);
      command.Runs([arguments](ornavel::Console& console) { return RunRunways(*arguments, console); });
    });

}  // namespace

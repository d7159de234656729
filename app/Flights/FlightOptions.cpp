/*
 * Reads and checks the text of the flight commands' own options (a start in the air, a wind,
 * faults, hold targets, a chart folder), defines each option object once and binds the shared ones
 * to a command. Every Parse returns an empty string when the text is accepted and a message naming
 * the bad part otherwise. It writes its value only after every part has passed, so a refused
 * option leaves the value it was given untouched. Split cuts the text at separators and ReadPart
 * turns each piece into a number checked against an inclusive range.
 */
#include "app/Flights/FlightOptions.h"

#include <vector>

#include "app/CommandLine/Command.h"
#include "app/Flights/HeadlessProgram.h"

namespace ornavel {

namespace {

// The parts of a text between separators, or an empty list when a part is empty.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // The loop runs one past the last character so that the part after the final separator is pushed
  // too: n separators always give n+1 parts, "1,,2" gives "1", "" and "2", and empty text gives
  // one empty part.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at == text.size() || text[at] == separator) {
      parts.push_back(text.substr(start, at - start));
      start = at + 1;
    }
  }
  return parts;
}

// One part as a number within its range; what is wrong with it otherwise.
std::string ReadPart(std::string_view part, std::string_view what, double low, double high, double& value) {
  // A piece that does not read as a number comes back with its problem prefixed by what names it,
  // as in "the speed: ...".
  if (std::string problem = ReadNumberText(part, false, value); !problem.empty()) {
    return std::string(what) + ": " + problem;
  }
  // Both ends are accepted: a heading of 360 passes, while 400 gives "the heading 400 is out of
  // range (0 to 360)".
  if (value < low || value > high) {
    return std::string(what) + " " + std::string(part) + " is out of range (" + NumberText(low) + " to " +
           NumberText(high) + ")";
  }
  return {};
}

// Built by appending: GCC 12 at -O3 reports a false overlap for "..." + std::string.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text);
  quoted += '"';
  return quoted;
}

}  // namespace

// "3000,120,90" starts at 3000 ft, 120 kt and heading 90; "3000,120" has two parts and is refused
// before any number is read.
std::string AirStartOption::Parse(std::string_view text, std::optional<simulator::InFlightStart>& value) const {
  const std::vector<std::string_view> parts = Split(text, ',');
  if (parts.size() != 3) {
    return Quoted(text) + " is not ALT,SPEED,HEADING (three numbers with commas between)";
  }
  simulator::InFlightStart start;
  // All three pieces are read before the loop looks at any problem, so the first problem in order
  // (altitude, speed, heading) is the one returned.
  for (std::string problem : {ReadPart(parts[0], "the altitude", 500.0, 50000.0, start.altitudeFt),
                              ReadPart(parts[1], "the speed", 60.0, 900.0, start.airspeedKt),
                              ReadPart(parts[2], "the heading", 0.0, 360.0, start.headingDeg)}) {
    if (!problem.empty()) return problem;
  }
  // Only now is the caller's value replaced, so a failed piece never leaves a half-filled start
  // behind.
  value = start;
  return {};
}

std::string WindOption::DefaultText(const simulator::Wind& wind) const {
  return NumberText(wind.fromDeg) + "/" + NumberText(wind.speedKt);
}

// "270/15" is a wind from 270 degrees at 15 kt; the direction may be 0 to 360 and the speed 0 to
// 100.
std::string WindOption::Parse(std::string_view text, simulator::Wind& value) const {
  const std::vector<std::string_view> parts = Split(text, '/');
  if (parts.size() != 2) {
    return Quoted(text) + " is not DIR/KT (a direction and a speed with a slash between)";
  }
  simulator::Wind wind;
  for (std::string problem : {ReadPart(parts[0], "the direction", 0.0, 360.0, wind.fromDeg),
                              ReadPart(parts[1], "the speed", 0.0, 100.0, wind.speedKt)}) {
    if (!problem.empty()) return problem;
  }
  value = wind;
  return {};
}

// Only kinds that have an ending are listed here, each with its ending in a second list in the
// same order; kinds without an ending appear only where the fixed text names them.
std::string FaultOption::HelpText() const {
  std::string faults;
  std::string ends;
  for (const simulator::FaultName& row : simulator::kFaultNames) {
    if (row.ending) {
      faults += (faults.empty() ? "" : ", ") + std::string(row.name);
      ends += (ends.empty() ? "" : ", ") + std::string(simulator::NameOf(*row.ending).name);
    }
  }
  return "Inject faults into the simulator at seconds of the flight, with commas between: WHAT@SECONDS, or "
         "WHAT@SECONDS+DURATION to end the fault DURATION seconds later. WHAT: closed (the render window, for "
         "good), " +
         faults + "; ended by " + ends + ". E.g. hud-off@60,hud-on@90 or input-dropped@40+10";
}

// "input-dropped@40+10,hud-off@60" gives input-dropped at 40 s, its ending at 50 s and hud-off at
// 60 s, in that order; the first bad item refuses the whole text.
std::string FaultOption::Parse(std::string_view text, std::vector<simulator::Fault>& value) const {
  std::vector<simulator::Fault> faults;
  for (std::string_view item : Split(text, ',')) {
    const std::size_t at = item.find('@');
    if (at == std::string_view::npos) {
      return Quoted(item) + " is not WHAT@SECONDS (a fault, an @ and the seconds of the flight)";
    }
    const std::string_view what = item.substr(0, at);
    const std::optional<simulator::FaultKind> kind = simulator::FaultNamed(what);
    if (!kind) {
      std::string names;
      for (const simulator::FaultName& row : simulator::kFaultNames) {
        names += (names.empty() ? "" : ", ") + std::string(row.name);
      }
      return Quoted(what) + " is not a fault (" + names + ")";
    }
    // With no '+', lasting stays empty and substr with npos keeps the whole time text.
    std::string_view when = item.substr(at + 1);
    const std::size_t plus = when.find('+');
    const std::string_view lasting = plus != std::string_view::npos ? when.substr(plus + 1) : std::string_view();
    when = when.substr(0, plus);
    double atS = 0.0;
    if (std::string problem = ReadPart(when, "the time of " + std::string(what), 0.0, kLatestS, atS);
        !problem.empty()) {
      return problem;
    }
    // The fault itself is pushed before its duration is checked; an error after this returns at
    // once, so the list is dropped with it.
    faults.push_back({*kind, atS});
    if (plus == std::string_view::npos) {
      continue;
    }
    // A duration is accepted only for kinds the simulator pairs with an ending kind.
    const std::optional<simulator::FaultKind> ending = simulator::NameOf(*kind).ending;
    if (!ending) {
      return std::string(what) + " has no end to come DURATION seconds later";
    }
    double forS = 0.0;
    if (std::string problem = ReadPart(lasting, "the duration of " + std::string(what), 0.0, kLatestS, forS);
        !problem.empty()) {
      return problem;
    }
    faults.push_back({*ending, atS + forS});
  }
  if (faults.empty()) return "no fault given";
  value = std::move(faults);
  return {};
}

// The number and its range are checked by the wrapped number option; filling the optional is what
// marks the hold as given.
std::string TargetOption::Parse(std::string_view text, std::optional<double>& value) const {
  double target = 0.0;
  if (std::string problem = number.Parse(text, target); !problem.empty()) {
    return problem;
  }
  value = target;
  return {};
}

std::string FolderOption::Parse(std::string_view text, std::string& value) const {
  if (text.empty()) return "the folder name is empty";
  value = std::string(text);
  return {};
}

namespace options {

const AirStartOption kAir{};
const WindOption kWind{};
const PathOption kRecord{"--record", "Switch the flight data recorder on, into this file", {}};
const FolderOption kPlots{"--plots",
                          "Write PNG charts of the flight into this folder: the ground track, each approach, "
                          "and speed, altitude and heading against their targets",
                          {}};
const FlagOption kFastPosition{"--fast-position",
                               "Read the position from the automation interface every second instead of every 10 s "
                               "(the estimate between readings drifts with a crosswind)"};
// The ranges of the normal-view panel's entries.
const FaultOption kFault{};
const TargetOption kAltitude{{"--altitude", "Hold this altitude, ft", -99999.0, 9999999.0}};
const TargetOption kHeading{{"--heading", "Hold this heading, deg", 0.0, 360.0}};
const TargetOption kSpeed{{"--speed", "Hold this speed, kt, as the HUD shows it (true airspeed)", 0.0, 99999.0}};
const TargetOption kVerticalSpeed{{"--vertical-speed", "Hold this vertical speed, ft/min", -999999.0, 999999.0}};
const TargetOption kBank{{"--bank", "Hold this bank, deg (right wing down positive)", -180.0, 180.0}};

}  // namespace options

// Each option is added with the field its parsed value goes into, so these options land in setup
// and in the two names passed here.
void AddFlightOptions(Command& command, ProgramSetup& setup, std::string& plotsDir, std::string& summaryJson) {
  command.Add(options::kAircraft, setup.aircraft);
  command.Add(options::kRunway, setup.runway);
  command.Add(options::kWind, setup.wind);
  command.Add(options::kWidth, setup.width);
  command.Add(options::kHeight, setup.height);
  command.Add(options::kRecord, setup.recordFile);
  command.Add(options::kFastPosition, setup.fastPosition);
  command.Add(options::kPlots, plotsDir);
  command.Add(options::kSummaryJson, summaryJson);
}

void AddFaultOption(Command& command, ProgramSetup& setup) { command.Add(options::kFault, setup.faults); }

}  // namespace ornavel

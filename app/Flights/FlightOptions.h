#pragma once
// The options of the commands that fly a whole program headless (hold, and
// the mission commands after it), beside the shared ones: where the flight
// starts in the air, the wind, the recorder's file, and the targets of the
// holds. Each is defined once here, checked as it is parsed.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ZAV_Simulator/Host/Fault.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "ZAV_Simulator/Model/World.h"
#include "app/CommandLine/FlagOption.h"
#include "app/CommandLine/NumberOption.h"
#include "app/CommandLine/PathOption.h"

namespace ornavel {

// --air ALT,SPEED,HEADING: flying from there (feet, knots, degrees) over the
// start runway's threshold, instead of standing on the runway.
struct AirStartOption {
  std::string name = "--air";
  std::string help = "Start flying: altitude ft, indicated airspeed kt, heading deg, over the runway's threshold";
  std::optional<simulator::InFlightStart> defaultValue;

  std::string HelpText() const { return help; }
  std::string TypeName() const { return "ALT,SPEED,HEADING"; }
  std::string DefaultText(const std::optional<simulator::InFlightStart>&) const { return {}; }
  std::string Parse(std::string_view text, std::optional<simulator::InFlightStart>& value) const;
};

// --wind DIR/KT: a steady wind from a direction (degrees) at a speed (knots).
struct WindOption {
  std::string name = "--wind";
  std::string help = "A steady wind: the direction it blows from, deg, and its speed, kt";
  std::optional<simulator::Wind> defaultValue;

  std::string HelpText() const { return help; }
  std::string TypeName() const { return "DIR/KT"; }
  std::string DefaultText(const simulator::Wind& wind) const;
  std::string Parse(std::string_view text, simulator::Wind& value) const;
};

// A hold's target: given, the hold is engaged with it.
struct TargetOption {
  explicit TargetOption(NumberOption<double> target) : number(std::move(target)), name(number.name) {}

  NumberOption<double> number;
  std::string name;
  std::optional<double> defaultValue;

  std::string HelpText() const { return number.HelpText(); }
  std::string TypeName() const { return number.TypeName(); }
  std::string DefaultText(const std::optional<double>&) const { return {}; }
  std::string Parse(std::string_view text, std::optional<double>& value) const;
};

// A folder to write files into (made if missing). An empty name is refused.
struct FolderOption {
  std::string name;
  std::string help;
  std::optional<std::string> defaultValue;

  std::string HelpText() const { return help; }
  std::string TypeName() const { return "DIR"; }
  std::string DefaultText(const std::string& value) const { return value; }
  std::string Parse(std::string_view text, std::string& value) const;
};

// --fault WHAT@SECONDS[+DURATION][,...]: faults injected into the simulator
// at seconds of the flight; with +DURATION, the fault's end that many seconds
// later. The names are the simulator's (kFaultNames): closed, moved,
// resized, covered, minimised, hud-off, automation-gone, times-frozen,
// input-dropped, and the ends moved-back, resized-back, uncovered,
// restored, hud-on, automation-back, times-running, input-taken.
struct FaultOption {
  std::string name = "--fault";
  std::optional<std::vector<simulator::Fault>> defaultValue;
  // Flights are capped at 10 virtual hours.
  static constexpr double kLatestS = 36000.0;

  std::string HelpText() const;
  std::string TypeName() const { return "WHAT@SECONDS[+DURATION][,...]"; }
  std::string DefaultText(const std::vector<simulator::Fault>&) const { return {}; }
  std::string Parse(std::string_view text, std::vector<simulator::Fault>& value) const;
};

namespace options {

extern const AirStartOption kAir;
extern const WindOption kWind;
// --record FILE: the flight data recorder on, into FILE.
extern const PathOption kRecord;
// --plots DIR: the flight's charts as PNG files, into DIR.
extern const FolderOption kPlots;
// --fast-position: a position fix every second.
extern const FlagOption kFastPosition;
extern const FaultOption kFault;
extern const TargetOption kAltitude;
extern const TargetOption kHeading;
extern const TargetOption kSpeed;
extern const TargetOption kVerticalSpeed;
extern const TargetOption kBank;

}  // namespace options

class Command;
struct ProgramSetup;

// The options every flight command takes alike, into setup and the two
// names: aircraft, runway, wind, the render window's size, the recorder,
// the position fixes, the charts and the summary.
void AddFlightOptions(Command& command, ProgramSetup& setup, std::string& plotsDir, std::string& summaryJson);
// --fault, for the commands that report what the faults did (hold, plan).
void AddFaultOption(Command& command, ProgramSetup& setup);

}  // namespace ornavel

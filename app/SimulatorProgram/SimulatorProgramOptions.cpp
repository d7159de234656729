/*
 * Turns ornavel-sim's arguments into SimulatorProgramOptions with CLI11. Each option is bound
 * through a Command to a host field or to a local. COM's start-up flags are taken out before CLI11
 * sees the list. Only after a good parse are the locals folded into the host: the action, either a
 * runway or an in-flight start, and a new shared World carrying the wind. A value is returned only
 * when parsing ends the program.
 */
#include "app/SimulatorProgram/SimulatorProgramOptions.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <utility>

#include "app/CommandLine/Command.h"
#include "app/CommandLine/ExitCode.h"
#include "app/CommandLine/SharedOptions.h"
#include "app/SimulatorProgram/PositionStartOption.h"

namespace ornavel {

namespace {

constexpr const char* kName = "ornavel-sim";

// How COM starts a local server; CLI11 would take the second for a stray argument.
bool IsEmbedding(const std::string& argument) {
  // Case is ignored, so "-embedding" or "/AUTOMATION" match too.
  for (const char* flag : {"-Embedding", "/Embedding", "-Automation", "/Automation"}) {
    if (SameIgnoringCase(argument, flag)) return true;
  }
  return false;
}

}  // namespace

std::optional<int> ParseSimulatorProgramOptions(const std::vector<std::string>& arguments,
                                                SimulatorProgramOptions& options, std::ostream& out,
                                                std::ostream& err) {
  CLI::App app("The built-in simulator as Google Earth: its render window and automation interface", kName);
  Command command(app);
  simulator::SimulatorHostOptions& host = options.host;
  // No option sets the position, so the render window's corner is at (0, 0).
  host.left = 0;
  host.top = 0;

  bool registering = false;
  bool unregistering = false;
  // Kept so that --unregister can exclude it; giving both is a parse error and ends with the usage
  // status.
  CLI::Option* doRegister =
      command.Add(FlagOption{"--register",
                             "Register this program as the user's automation server for Google Earth's "
                             "application class, with its type library, and exit"},
                  registering);
  command.Add(FlagOption{"--unregister", "Remove that registration and exit"}, unregistering)->excludes(doRegister);

  command.Add(options::kAircraft, host.aircraft);
  simulator::InFlightStart inFlight;
  CLI::Option* air = command.Add(PositionStartOption{}, inFlight);
  std::optional<std::string> runway;
  // A runway and an in-flight start exclude each other, so at most one of them is given.
  command.Add(options::kRunway.WithHelp("Start standing on this runway's threshold instead of flying"), runway)
      ->excludes(air);
  simulator::Wind wind;
  command.Add(options::kWind, wind);
  command.Add(NumberOption<int>{"--width", "Render window client width in pixels", options::kWidth.low,
                                options::kWidth.high, host.width},
              host.width);
  command.Add(NumberOption<int>{"--height", "Render window client height in pixels", options::kHeight.low,
                                options::kHeight.high, host.height},
              host.height);
  command.Add(PathOption{"--truth", "Write the simulator's truth to this CSV file, a row a second", {}},
              options.truthFile);
  // Allowed from 0 to a day (1440 minutes), with 0 as the default.
  command.Add(NumberOption<double>{"--minutes", "Close after this many minutes; 0: when the window is closed", 0.0,
                                   24.0 * 60.0, 0.0},
              options.minutes);

  std::vector<std::string> reversed;  // CLI11 takes the arguments last first
  for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument) {
    // These flags are taken out wherever they stand and only recorded, so a repeated flag does no
    // harm. Example: {"--width", "800", "/Embedding"} leaves {"800", "--width"} and sets embedding
    // to true.
    if (IsEmbedding(*argument)) {
      options.embedding = true;
    } else {
      reversed.push_back(*argument);
    }
  }
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    // An exit code of 0 marks a help request; app.exit prints the help on out and returns that
    // code.
    if (error.get_exit_code() == 0) {
      return app.exit(error, out, err);  // --help
    }
    err << kName << ": " << error.what() << "\nRun \"" << kName << " --help\" for the options.\n" << std::flush;
    return static_cast<int>(ExitCode::Usage);
  }

  options.action = registering     ? SimulatorProgramOptions::Action::Register
                   : unregistering ? SimulatorProgramOptions::Action::Unregister
                                   : SimulatorProgramOptions::Action::Serve;
  // A runway replaces the in-flight start, and the reset leaves the host with only one way to
  // start.
  if (runway) {
    host.runway = *runway;
    host.inFlight.reset();
  } else {
    host.inFlight = inFlight;
  }
  auto world = std::make_shared<simulator::World>();
  world->wind = wind;
  host.world = std::move(world);
  return std::nullopt;
}

}  // namespace ornavel

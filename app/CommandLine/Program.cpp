#include "app/CommandLine/Program.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <map>
#include <memory>

#include "ZAV_UI/DisplayProbe.h"
#include "app/CommandLine/Command.h"
#include "app/CommandLine/RegisteredCommand.h"
#include "app/CommandLine/Console.h"
#include "app/CommandLine/ExitCode.h"

namespace ornavel {

std::string_view ProgramVersion() { return ORNAVEL_VERSION; }

namespace {

constexpr const char* kExitStatus =
    "Exit status: 0 done; 1 the flight or check failed (a tolerance missed, a file not written);\n"
    "2 bad usage (an unknown option, a value not a number or out of range).";
constexpr const char* kProgramFooter =
    "Without a command: fly in a window when there is a display, else the headless demo.\n"
    "Aircraft and runway names may be written in any case.";

std::string DefaultCommand(Console& console) {
  const ui::DisplayProbe display = ui::ProbeDisplay();
  if (display.usable) return "fly";
  if (display.named) console.Note(display.problem + "; flying the headless demonstration instead");
  return "demo";
}

int UsageError(const std::string& command, const std::string& message, std::ostream& err) {
  const std::string label = command.empty() ? std::string(kProgramName) : std::string(kProgramName) + " " + command;
  err << label << ": " << message << "\nRun \"" << label << " --help\" for the options.\n" << std::flush;
  return static_cast<int>(ExitCode::Usage);
}

}  // namespace

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  CLI::App app{"Ornavel: an autopilot that flies its built-in simulator by reading the HUD", kProgramName};
  app.set_version_flag("--version", std::string(kProgramName) + " " + std::string(ProgramVersion()),
                       "Print the version and exit");
  app.footer(kExitStatus);  // the commands take it as they are added
  app.require_subcommand(0, 1);
  std::map<std::string, std::unique_ptr<Command>> commands;
  for (const CommandDefinition& definition : CommandDefinitions()) {
    auto command = std::make_unique<Command>(*app.add_subcommand(definition.name, definition.description));
    definition.install(*command);
    commands.emplace(definition.name, std::move(command));
  }
  app.footer(std::string(kProgramFooter) + "\n" + kExitStatus);

  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) {
      return app.exit(error, out, err);  // --help or --version
    }
    const std::vector<CLI::App*> parsed = app.get_subcommands();
    return UsageError(parsed.empty() ? "" : parsed.front()->get_name(), error.what(), err);
  }

  const std::vector<CLI::App*> parsed = app.get_subcommands();
  Console programConsole("", out, err);
  const std::string name = parsed.empty() ? DefaultCommand(programConsole) : parsed.front()->get_name();
  Console console(name, out, err);
  try {
    return static_cast<int>(commands.at(name)->Run(console));
  } catch (const std::exception& error) {
    return static_cast<int>(console.Fail(error.what()));
  }
}

}  // namespace ornavel

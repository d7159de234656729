#include "app/CommandLine/Program.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <map>
#include <memory>
#include <optional>

#include "app/CommandLine/Command.h"
#include "app/CommandLine/Console.h"
#include "app/CommandLine/ExitCode.h"
#include "app/CommandLine/RegisteredCommand.h"

namespace ornavel {

std::string_view ProgramVersion() { return ORNAVEL_VERSION; }

namespace {

constexpr const char* kExitStatus =
    "Exit status: 0 done; 1 the flight or check failed (a tolerance missed, a file not written);\n"
    "2 bad usage (an unknown option, a value not a number or out of range).";
constexpr const char* kProgramFooter =
    "Without a command: fly in a window when there is a display, else the autopilot flies the flight plan\n"
    "built in, headless (as `plan` without a file).\n"
    "Aircraft and runway names may be written in any case.";
constexpr const char* kWithoutQt =
    "Built without the Qt layer: no windows (fly, screenshots) and no charts (--plots); without a command it flies\n"
    "the flight plan built in, headless.";

std::string DefaultCommand(const ProgramParts& parts, Console& console) {
  if (!parts.HasWindows()) return "plan";
  const DisplayCheck display = parts.probeDisplay();
  if (display.usable) return "fly";
  if (display.named) console.Note(display.problem + "; flying the built-in flight plan headless instead");
  return "plan";
}

int UsageError(const std::string& command, const std::string& message, std::ostream& err) {
  const std::string label = command.empty() ? std::string(kProgramName) : std::string(kProgramName) + " " + command;
  err << label << ": " << message << "\nRun \"" << label << " --help\" for the options.\n" << std::flush;
  return static_cast<int>(ExitCode::Usage);
}

// Every command with its options, on the program's parser.
class ProgramParser {
 public:
  explicit ProgramParser(const ProgramParts& parts) : parts_(parts) {
    app_.set_version_flag("--version", std::string(kProgramName) + " " + std::string(ProgramVersion()),
                          "Print the version and exit");
    app_.footer(kExitStatus);  // the commands take it as they are added
    app_.require_subcommand(0, 1);
    for (const CommandDefinition& definition : CommandDefinitions()) {
      auto command = std::make_unique<Command>(*app_.add_subcommand(definition.name, definition.description));
      definition.install(*command);
      commands_.emplace(definition.name, std::move(command));
    }
    app_.footer(std::string(parts.HasWindows() ? kProgramFooter : kWithoutQt) + "\n" + kExitStatus);
  }

  // The exit status when parsing ends the program, else nothing.
  std::optional<int> Parse(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
      app_.parse(reversed);
    } catch (const CLI::ParseError& error) {
      if (error.get_exit_code() == 0) {
        return app_.exit(error, out, err);  // --help or --version
      }
      const std::vector<CLI::App*> parsed = app_.get_subcommands();
      return UsageError(parsed.empty() ? "" : parsed.front()->get_name(), error.what(), err);
    }
    return std::nullopt;
  }

  // The command parsed; without one, the default command's name.
  std::string CommandName(Console& console) const {
    const std::vector<CLI::App*> parsed = app_.get_subcommands();
    return parsed.empty() ? DefaultCommand(parts_, console) : parsed.front()->get_name();
  }

  const Command& CommandNamed(const std::string& name) const { return *commands_.at(name); }

 private:
  const ProgramParts& parts_;
  CLI::App app_{"Ornavel: an autopilot that flies its built-in simulator by reading the HUD", kProgramName};
  std::map<std::string, std::unique_ptr<Command>> commands_;
};

}  // namespace

int RunProgram(const std::vector<std::string>& arguments, const ProgramParts& parts, std::ostream& out,
               std::ostream& err) {
  ProgramParser parser(parts);
  if (const std::optional<int> status = parser.Parse(arguments, out, err)) {
    return *status;
  }
  Console programConsole("", out, err);
  const std::string name = parser.CommandName(programConsole);
  Console console(name, out, err, parts.charts);
  try {
    return static_cast<int>(parser.CommandNamed(name).Run(console));
  } catch (const std::exception& error) {
    return static_cast<int>(console.Fail(error.what()));
  }
}

std::optional<int> ParseProgramArguments(const std::vector<std::string>& arguments, std::ostream& out,
                                         std::ostream& err) {
  const ProgramParts none;
  ProgramParser parser(none);
  return parser.Parse(arguments, out, err);
}

}  // namespace ornavel

/*
 * Builds the help texts, parses the arguments with CommandParser and runs the chosen command on a
 * Console writing to out and err. When no command is named, DefaultCommand picks fly or plan from
 * the parts the build handed in and whether the display opens.
 */
#include "app/CommandLine/Program.h"

#include <optional>

#include "app/CommandLine/CommandParser.h"
#include "app/CommandLine/Console.h"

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
  // The probe is called only when the build has windows. A display that is named but unusable is
  // noted; with none named, plan follows without a note.
  if (!parts.HasWindows()) return "plan";
  const DisplayCheck display = parts.probeDisplay();
  if (display.usable) return "fly";
  if (display.named) console.Note(display.problem + "; flying the built-in flight plan headless instead");
  return "plan";
}

ProgramText TextOf(const ProgramParts& parts) {
  ProgramText text;
  text.name = kProgramName;
  text.description = "Ornavel: an autopilot that flies its built-in simulator by reading the HUD";
  text.commandFooter = kExitStatus;
  // The without-Qt footer replaces the usual one, and the exit status text is appended to either.
  text.footer = std::string(parts.HasWindows() ? kProgramFooter : kWithoutQt) + "\n" + kExitStatus;
  text.version = std::string(kProgramName) + " " + std::string(ProgramVersion());
  return text;
}

}  // namespace

int RunProgram(const std::vector<std::string>& arguments, const ProgramParts& parts, std::ostream& out,
               std::ostream& err) {
  CommandParser parser(TextOf(parts));
  // A status here means parsing ended the program (help, version, bad usage), so no command runs.
  if (const std::optional<int> status = parser.Parse(arguments, out, err)) {
    return *status;
  }
  std::optional<std::string> name = parser.Chosen();
  if (!name) {
    // A console with no command name, used only for the note made while choosing the command.
    Console programConsole("", out, err);
    name = DefaultCommand(parts, programConsole);
  }
  Console console(*name, out, err, parts.charts);
  return parser.Run(*name, console);
}

std::optional<int> ParseProgramArguments(const std::vector<std::string>& arguments, std::ostream& out,
                                         std::ostream& err) {
  // ProgramParts{} has no display probe, so the help printed is the one without windows.
  CommandParser parser(TextOf(ProgramParts{}));
  return parser.Parse(arguments, out, err);
}

}  // namespace ornavel

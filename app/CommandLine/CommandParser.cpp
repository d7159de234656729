/*
 * Builds one CLI11 app with a subcommand for each registered CommandDefinition, each wrapped in a
 * Command that installs its options and runner. Parse turns CLI11's errors into an exit status,
 * Chosen names the subcommand given, and Run calls that command's runner, so Parse comes first.
 */
#include "app/CommandLine/CommandParser.h"

#include <CLI/CLI.hpp>

#include <exception>

#include "app/CommandLine/ExitCode.h"
#include "app/CommandLine/RegisteredCommand.h"

namespace ornavel {

namespace {

// Always ExitCode::Usage, 2, with a hint to run the same label with --help.
int UsageError(const std::string& label, const std::string& message, std::ostream& err) {
  err << label << ": " << message << "\nRun \"" << label << " --help\" for the options.\n" << std::flush;
  return static_cast<int>(ExitCode::Usage);
}

}  // namespace

CommandParser::CommandParser(const ProgramText& text)
    : name_(text.name), app_(std::make_unique<CLI::App>(text.description, text.name)) {
  if (!text.version.empty()) {
    app_->set_version_flag("--version", text.version, "Print the version and exit");
  }
  app_->footer(text.commandFooter);  // the commands take it as they are added
  // Required: exactly one command must be named; otherwise zero or one.
  if (text.commandRequired) {
    app_->require_subcommand(1);
  } else {
    app_->require_subcommand(0, 1);
  }
  for (const CommandDefinition& definition : CommandDefinitions()) {
    auto command = std::make_unique<Command>(*app_->add_subcommand(definition.name, definition.description));
    definition.install(*command);
    commands_.emplace(definition.name, std::move(command));
  }
  // Set after the loop, so the program's own help ends in footer while each command keeps
  // commandFooter.
  app_->footer(text.footer);
}

CommandParser::~CommandParser() = default;

std::optional<int> CommandParser::Parse(const std::vector<std::string>& arguments, std::ostream& out,
                                        std::ostream& err) {
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app_->parse(reversed);
  } catch (const CLI::ParseError& error) {
    // Exit code 0 means --help or --version was asked for; app_->exit prints it and returns that
    // 0.
    if (error.get_exit_code() == 0) {
      return app_->exit(error, out, err);  // --help or --version
    }
    // After "circuits" was named, an error reads "ornavel circuits: ..."; before any command, just
    // "ornavel: ...".
    const std::optional<std::string> command = Chosen();
    return UsageError(command ? name_ + " " + *command : name_, error.what(), err);
  }
  return std::nullopt;
}

std::optional<std::string> CommandParser::Chosen() const {
  const std::vector<CLI::App*> parsed = app_->get_subcommands();
  if (parsed.empty()) return std::nullopt;
  return parsed.front()->get_name();
}

int CommandParser::Run(const std::string& name, Console& console) const {
  try {
    // An unregistered name makes at() throw std::out_of_range, which is caught like a command's
    // own exception and said through Fail, giving 1.
    return static_cast<int>(commands_.at(name)->Run(console));
  } catch (const std::exception& error) {
    return static_cast<int>(console.Fail(error.what()));
  }
}

}  // namespace ornavel

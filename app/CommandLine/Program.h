#pragma once
// The program as a function, so that tests run the real parser in-process:
// parses the arguments, runs the command they name, returns the exit status
// (ExitCode). Without a command it flies: `fly` when a display can be
// opened, else the built-in flight plan headless (`plan`).

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine/ProgramParts.h"

namespace ornavel {

inline constexpr const char* kProgramName = "ornavel";

// The project's version, "0.1".
std::string_view ProgramVersion();

// arguments: without the program's own name; parts: what the build has
// beside the command line (see ProgramParts). Bad usage returns 2 before
// any command runs.
int RunProgram(const std::vector<std::string>& arguments, const ProgramParts& parts, std::ostream& out,
               std::ostream& err);

// Parses and checks the arguments as RunProgram does, and runs no command:
// the exit status when parsing ends the program (bad usage, --help,
// --version), nothing when a command would run. For fuzzing the options
// (without the parts a build may leave out).
std::optional<int> ParseProgramArguments(const std::vector<std::string>& arguments, std::ostream& out,
                                         std::ostream& err);

}  // namespace ornavel

// Parsing alone, as the command-line fuzz target uses it: the arguments are
// checked as the program checks them, and the command they name never runs.

#include "app/CommandLine/Program.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine/Command.h"
#include "app/CommandLine/RegisteredCommand.h"

namespace ornavel {
namespace {

int probeRuns = 0;
int probeWidth = 0;

// A command of this test program's own; it only counts that it ran.
const RegisteredCommand probe("probe", "Counts its runs", [](Command& command) {
  command.Add(options::kWidth, probeWidth);
  command.Runs([](Console&) {
    ++probeRuns;
    return ExitCode::Done;
  });
});

TEST(ProgramParseTest, ChecksTheArgumentsAsTheProgramDoesAndRunsNothing) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<int> status;  // nothing: the command would run
    const char* shown;          // in the output when the status is 0, in the errors when 2
    int width = 0;              // taken, when the command would run
  };
  const Case cases[] = {
      {{"probe", "--width", "800"}, std::nullopt, "", 800},
      {{"probe", "--width", "+7e2"}, std::nullopt, "", 700},
      {{"probe", "--width", "12.5"}, 2, "ornavel probe: --width: \"12.5\" is not a whole number"},
      {{"probe", "--width", "1"}, 2, "is out of range"},
      {{"probe", "--height", "800"}, 2, "ornavel probe: The following arguments were not expected"},
      {{"probe", "--width"}, 2, "--width"},
      {{"nowhere"}, 2, "ornavel: The following argument was not expected: nowhere"},
      {{"probe", "--help"}, 0, "--width"},
      {{"--version"}, 0, "ornavel 0.1"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = ParseProgramArguments(c.arguments, out, err);
    const std::string shown = c.arguments.front() + " " + c.arguments.back();
    EXPECT_EQ(status, c.status) << shown;
    const std::string& text = status == 0 ? out.str() : err.str();
    EXPECT_NE(text.find(c.shown), std::string::npos) << shown << ": " << text;
    if (!status) {
      EXPECT_EQ(probeWidth, c.width) << shown;
    }
  }
  EXPECT_EQ(probeRuns, 0);

  // The program itself runs what was parsed.
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunProgram({"probe", "--width", "900"}, ProgramParts{}, out, err), 0);
  EXPECT_EQ(probeRuns, 1);
  EXPECT_EQ(probeWidth, 900);
}

}  // namespace
}  // namespace ornavel

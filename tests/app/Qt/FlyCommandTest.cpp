// The command line with the Qt layer's parts, as the program built with it
// runs: `fly` takes the shared options and stops at the display when there
// is none to open.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/Qt/QtProgramParts.h"
#include "tests/app/ProgramRun.h"

namespace ornavel {
namespace {

// Runs the command line with the Qt program parts added, so fly is a known command here, unlike in
// the build without them.
Outcome RunWithQt(const std::vector<std::string>& arguments) { return RunWith(arguments, QtProgramParts()); }

// The window system's settings, replaced for a test and put back after it.
class ScopedDisplay {
 public:
  // Saves each variable in kNames, set or unset, then clears them all so no value left by the
  // shell reaches the test. Only DISPLAY is set again, and only when a value is given.
  explicit ScopedDisplay(std::optional<std::string> display) {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
    if (display) setenv("DISPLAY", display->c_str(), 1);
  }
  // Puts each variable back in kNames order, unsetting those that were unset before, so later
  // tests see the environment as it was.
  ~ScopedDisplay() {
    for (std::size_t n = 0; n < saved_.size(); ++n) {
      if (saved_[n]) {
        setenv(kNames[n], saved_[n]->c_str(), 1);
      } else {
        unsetenv(kNames[n]);
      }
    }
  }
  // Copying is deleted because two copies would each restore the saved values when destroyed.
  ScopedDisplay(const ScopedDisplay&) = delete;
  ScopedDisplay& operator=(const ScopedDisplay&) = delete;

 private:
  // kNames and saved_ line up by index: saved_[n] holds the earlier value of kNames[n], or nullopt
  // when it was unset.
  static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  std::vector<std::optional<std::string>> saved_;
};

// The same checks as for the program without Qt: status 2, the exact first line and empty output.
// The runway case shows that a refusal lists every known runway name.
TEST(FlyCommandTest, ArgumentErrorsAreBadUsageSaidAsForEveryCommand) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;  // the whole first line on the error stream
  };
  const Case cases[] = {
      {{"fly", "--height", "1321"}, "ornavel fly: --height: 1321 is out of range (659 to 1320)"},
      {{"fly", "--aircraft", "B747"}, "ornavel fly: --aircraft: unknown aircraft \"B747\"; choose SR22, F-16 or Other"},
      {{"fly", "--runway", "EGLL 28"},
       "ornavel fly: --runway: unknown runway \"EGLL 28\"; choose EGLL 27, EGLL 09, KDEN 35, KDEN 17, KSFO 28, "
       "KSFO 10, ENSB 28, ENSB 10, NFFN 20, NFFN 02, EGKK 08, EGKK 26, EGLF 06, EGLF 24, EGWU 07, EGWU 25, EGTF 06, "
       "EGTF 24, EGLC 09, EGLC 27, KAPA 35, KAPA 17, KBJC 30, KBJC 12, KCFO 35 or KCFO 17"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunWithQt(c.arguments);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
    EXPECT_EQ(run.out, "");
  }
}

// Fly's help must show the shared options with their ranges and defaults. The top-level help must
// name fly and screenshots and leave out the "without the Qt layer" note that the other build
// prints.
TEST(FlyCommandTest, HelpShowsTheWindowsOptionsAndTheProgramsOwnLeavesOutTheNoteOnQt) {
  const Outcome fly = RunWithQt({"fly", "--help"});
  EXPECT_EQ(fly.status, 0);
  for (const char* text : {"--aircraft NAME=SR22", "SR22, F-16 or Other (any case)", "--runway NAME=EGLL 27",
                           "--width INT=1278", "659 to 2360", "--height INT=933", "659 to 1320"}) {
    EXPECT_NE(fly.out.find(text), std::string::npos) << text << "\n" << fly.out;
  }
  const Outcome program = RunWithQt({"--help"});
  EXPECT_EQ(program.status, 0);
  EXPECT_NE(program.out.find("fly in a window when there is a display"), std::string::npos) << program.out;
  EXPECT_NE(program.out.find("screenshots"), std::string::npos) << program.out;
  EXPECT_EQ(program.out.find("without the Qt layer"), std::string::npos) << program.out;
}

// Names in any case get past the parser: fly then stops at the display.
TEST(FlyCommandTest, FlyTakesNamesInAnyCaseAndSaysWhyItCannotOpenAWindow) {
  {
    // With no display variable at all, fly must fail with status 1 and suggest xvfb-run. That
    // failure comes only after the lowercase names were accepted.
    const ScopedDisplay none(std::nullopt);
    const Outcome run = RunWithQt({"fly", "--aircraft", "f-16", "--runway", "ksfo 28"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("ornavel fly: no display", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("xvfb-run"), std::string::npos) << run.err;
  }
  {
    // A DISPLAY value that cannot be opened gives a different message, quoting the value.
    const ScopedDisplay unusable(":4711");
    const Outcome run = RunWithQt({"fly", "--aircraft", "sr22", "--runway", "egll 27"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("ornavel fly: the display \":4711\" can't be opened", 0), 0u) << run.err;
  }
}

}  // namespace
}  // namespace ornavel

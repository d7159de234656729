// The whole command line, run in-process as the shell runs it: arguments
// against exit status and message. Every case here fails or finishes
// before anything is flown.

#include "app/CommandLine/Program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Support/TempFolder.h"
#include "tests/app/ProgramRun.h"

namespace ornavel {
namespace {

// Labels a failed expectation with the command line it ran, each argument in brackets so an empty
// one still shows: {"render", "--width", ""} gives ornavel [render] [--width] [].
std::string Shown(const std::vector<std::string>& arguments) {
  std::string text = "ornavel";
  for (const std::string& argument : arguments) text += " [" + argument + "]";
  return text;
}

// Every case must end with status 2, nothing on standard output, a first error line equal to the
// expected message, and a pointer to --help somewhere in the error text. The first line is cut at
// the first newline, so when there is no newline the whole error text is compared.
TEST(ProgramTest, EveryArgumentErrorIsBadUsageSaidTheSameWayBeforeAnythingRuns) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;  // the whole first line on the error stream
  };
  // The cases cover text that is not a number, a fraction where a whole number is wanted,
  // non-finite values, values just outside a range (658 against a least of 659), unknown names,
  // empty file names, unexpected or repeated options, a missing value and unknown commands. Demo's
  // --width ends at 2360 where render's runs to 16384, so one option can carry a different range
  // in each command.
  const Case cases[] = {
      {{"render", "--width", "abc"}, "ornavel render: --width: \"abc\" is not a number"},
      {{"render", "--width", "12.5"}, "ornavel render: --width: \"12.5\" is not a whole number"},
      {{"render", "--width", ""}, "ornavel render: --width: \"\" is not a number"},
      {{"render", "--speed", "nan"}, "ornavel render: --speed: \"nan\" is not a finite number"},
      {{"render", "--speed", "-inf"}, "ornavel render: --speed: \"-inf\" is not a finite number"},
      {{"render", "--speed", "1e999"}, "ornavel render: --speed: \"1e999\" is not a finite number"},
      {{"render", "--width", "658"}, "ornavel render: --width: 658 is out of range (659 to 16384)"},
      {{"render", "--bank", "-181"}, "ornavel render: --bank: -181 is out of range (-180 to 180)"},
      {{"demo", "--width", "2361"}, "ornavel demo: --width: 2361 is out of range (659 to 2360)"},
      {{"demo", "--minutes", "0"}, "ornavel demo: --minutes: 0 is out of range (more than 0, at most 600)"},
      {{"demo", "--minutes", "600.5"}, "ornavel demo: --minutes: 600.5 is out of range (more than 0, at most 600)"},
      // The same aircraft refused the same way by every command that takes one.
      {{"demo", "--aircraft", "B747"},
       "ornavel demo: --aircraft: unknown aircraft \"B747\"; choose SR22, F-16 or Other"},
      {{"performance", "--aircraft", "B747"},
       "ornavel performance: --aircraft: unknown aircraft \"B747\"; choose SR22, F-16 or Other"},
      {{"vs-exercise", "--out", ""}, "ornavel vs-exercise: --out: the file name is empty"},
      {{"demo", "--summary-json", ""}, "ornavel demo: --summary-json: the file name is empty"},
      {{"render", "--colour", "red"}, "ornavel render: The following arguments were not expected: red --colour"},
      {{"render", "--width"}, "ornavel render: --width: 1 required INT missing"},
      {{"performance", "--aircraft", "SR22", "--aircraft", "F-16"},
       "ornavel performance: --aircraft: At Most 1 required but received 2"},
      {{"take-off"}, "ornavel: The following argument was not expected: take-off"},
      // Without the Qt layer there is no window to fly in.
      {{"fly"}, "ornavel: The following argument was not expected: fly"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunWith(c.arguments);
    EXPECT_EQ(run.status, 2) << Shown(c.arguments);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message) << Shown(c.arguments);
    // The hint is looked for anywhere in the error text, not only on the first line that the
    // message check compares.
    EXPECT_NE(run.err.find(" --help\" for the options.\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << Shown(c.arguments);
  }
}

// Each case needs its listed pieces to appear somewhere on standard output with status 0, so the
// wording and layout around them may change. The top-level case also requires the note that the
// build lacks the Qt layer.
TEST(ProgramTest, HelpShowsEachOptionsRealRangeAndDefault) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{"plan", "--help"}, {"--runway NAME=EGLL 27", "--plots DIR"}},
      {{"demo", "--help"},
       {"--minutes NUMBER=5", "more than 0, at most 600", "--summary-json FILE", "--aircraft NAME=SR22",
        "SR22, F-16 or Other (any case)", "--width INT=1278", "659 to 2360", "--height INT=933", "659 to 1320"}},
      {{"render", "--help"}, {"--width INT=1278", "659 to 16384", "--out FILE=render.png", "Exit status: 0 done"}},
      {{"vs-exercise", "--help"}, {"--out FILE=OrnavelVS.csv", "--force"}},
      {{"runways", "--help"}, {"--summary-json FILE"}},
      {{"--help"},
       {"demo", "performance", "render", "runways", "vs-exercise", "--version", "2 bad usage",
        "Built without the Qt layer: no windows (fly, screenshots) and no charts (--plots)"}},
  };
  for (const Case& c : cases) {
    const Outcome run = RunWith(c.arguments);
    EXPECT_EQ(run.status, 0) << Shown(c.arguments);
    for (const std::string& text : c.shown) {
      EXPECT_NE(run.out.find(text), std::string::npos) << Shown(c.arguments) << " lacks " << text << "\n" << run.out;
    }
  }
}

// The printed line is compared exactly with ProgramVersion. The version must also be non-empty,
// because an empty one would still pass the first comparison as "ornavel \n".
TEST(ProgramTest, VersionIsTheProjects) {
  const Outcome run = RunWith({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "ornavel " + std::string(ProgramVersion()) + "\n");
  EXPECT_FALSE(ProgramVersion().empty());
}

// Gives each test its own TempFolder; In only joins a name onto that folder and creates no file.
class ProgramFileTest : public ::testing::Test {
 protected:
  std::string In(const std::string& name) const { return (folder_ / name).string(); }

 private:
  test_support::TempFolder folder_{"ornavel-program"};
};

// A file already at the --out path must survive an unforced run unchanged, with status 1. A run
// with --force must replace it with a CSV whose first line is the exercise's header.
TEST_F(ProgramFileTest, ExerciseRefusesToReplaceAFileUnlessForced) {
  const std::string csv = In("OrnavelVS.csv");
  // Writes "kept" so that the later read shows whether the refused run touched the file.
  std::ofstream(csv) << "kept";

  const Outcome refused = RunWith({"vs-exercise", "--out", csv});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "ornavel vs-exercise: " + csv + " is there already; --force replaces it, --out FILE writes another\n");
  std::ifstream kept(csv);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");

  const Outcome forced = RunWith({"vs-exercise", "--out", csv, "--force"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  // rfind with position 0 returns 0 only when the output starts with "Wrote " and the path, so
  // this checks a prefix.
  EXPECT_EQ(forced.out.rfind("Wrote " + csv, 0), 0u) << forced.out;
  std::ifstream replaced(csv);
  std::string header;
  std::getline(replaced, header);
  EXPECT_EQ(header, "TargetBank,StickX,Error, ");
}

// Paths under a folder that does not exist make each writing command fail with status 1 and an
// error naming the path and the system's reason. Render says "cannot" where the other two say
// "can't".
TEST_F(ProgramFileTest, AFileThatCannotBeWrittenFailsSayingWhy) {
  const std::string missing = In("no-such-folder/out");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"vs-exercise", "--out", missing + ".csv"},
       "ornavel vs-exercise: can't write " + missing + ".csv: No such file or directory\n"},
      {{"render", "--out", missing + ".png"},
       "ornavel render: cannot write " + missing + ".png: No such file or directory\n"},
      {{"runways", "--summary-json", missing + ".json"},
       "ornavel runways: can't write " + missing + ".json: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunWith(c.arguments);
    EXPECT_EQ(run.status, 1) << Shown(c.arguments);
    EXPECT_EQ(run.err, c.message);
  }
}

TEST_F(ProgramFileTest, RenderWritesThePictureAtTheSmallestSizeTheHudTakes) {
  const std::string png = In("hud.png");
  // 659 is the least width and height the render ranges accept, and "+659" shows that a leading
  // plus sign parses. The output line must report both sizes.
  const Outcome run = RunWith({"render", "--width", "659", "--height", "+659", "--bank", "-12", "--out", png});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Wrote " + png + " (659 x 659)\n");
  EXPECT_GT(std::filesystem::file_size(png), 0u);
}

}  // namespace
}  // namespace ornavel

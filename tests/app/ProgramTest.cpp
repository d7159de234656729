// The whole command line, run in-process as the shell runs it: arguments
// against exit status and message. Every case here fails or finishes
// before anything is flown.

#include "app/CommandLine/Program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"

namespace ornavel {
namespace {

std::string Shown(const std::vector<std::string>& arguments) {
  std::string text = "ornavel";
  for (const std::string& argument : arguments) text += " [" + argument + "]";
  return text;
}

// The window system's settings, replaced for a test and put back after it.
class ScopedDisplay {
 public:
  explicit ScopedDisplay(std::optional<std::string> display) {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
    if (display) setenv("DISPLAY", display->c_str(), 1);
  }
  ~ScopedDisplay() {
    for (std::size_t n = 0; n < saved_.size(); ++n) {
      if (saved_[n]) {
        setenv(kNames[n], saved_[n]->c_str(), 1);
      } else {
        unsetenv(kNames[n]);
      }
    }
  }
  ScopedDisplay(const ScopedDisplay&) = delete;
  ScopedDisplay& operator=(const ScopedDisplay&) = delete;

 private:
  static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  std::vector<std::optional<std::string>> saved_;
};

TEST(ProgramTest, EveryArgumentErrorIsBadUsageSaidTheSameWayBeforeAnythingRuns) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;  // the whole first line on the error stream
  };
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
      {{"fly", "--height", "1321"}, "ornavel fly: --height: 1321 is out of range (659 to 1320)"},
      {{"demo", "--minutes", "0"}, "ornavel demo: --minutes: 0 is out of range (more than 0, at most 600)"},
      {{"demo", "--minutes", "600.5"}, "ornavel demo: --minutes: 600.5 is out of range (more than 0, at most 600)"},
      // The same aircraft refused the same way by every command that takes one.
      {{"fly", "--aircraft", "B747"}, "ornavel fly: --aircraft: unknown aircraft \"B747\"; choose SR22, F-16 or Other"},
      {{"demo", "--aircraft", "B747"},
       "ornavel demo: --aircraft: unknown aircraft \"B747\"; choose SR22, F-16 or Other"},
      {{"performance", "--aircraft", "B747"},
       "ornavel performance: --aircraft: unknown aircraft \"B747\"; choose SR22, F-16 or Other"},
      {{"fly", "--runway", "EGLL 28"},
       "ornavel fly: --runway: unknown runway \"EGLL 28\"; choose EGLL 27, EGLL 09, KDEN 35, KDEN 17, KSFO 28, "
       "KSFO 10, ENSB 28, ENSB 10, NFFN 20, NFFN 02, EGKK 08, EGKK 26, EGLF 06, EGLF 24, EGWU 07, EGWU 25, EGTF 06, "
       "EGTF 24, EGLC 09, EGLC 27, KAPA 35, KAPA 17, KBJC 30, KBJC 12, KCFO 35 or KCFO 17"},
      {{"vs-exercise", "--out", ""}, "ornavel vs-exercise: --out: the file name is empty"},
      {{"demo", "--summary-json", ""}, "ornavel demo: --summary-json: the file name is empty"},
      {{"render", "--colour", "red"}, "ornavel render: The following arguments were not expected: red --colour"},
      {{"render", "--width"}, "ornavel render: --width: 1 required INT missing"},
      {{"performance", "--aircraft", "SR22", "--aircraft", "F-16"},
       "ornavel performance: --aircraft: At Most 1 required but received 2"},
      {{"take-off"}, "ornavel: The following argument was not expected: take-off"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunWith(c.arguments);
    EXPECT_EQ(run.status, 2) << Shown(c.arguments);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message) << Shown(c.arguments);
    EXPECT_NE(run.err.find(" --help\" for the options.\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << Shown(c.arguments);
  }
}

TEST(ProgramTest, HelpShowsEachOptionsRealRangeAndDefault) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{"fly", "--help"},
       {"--aircraft NAME=SR22", "SR22, F-16 or Other (any case)", "--runway NAME=EGLL 27", "--width INT=1278",
        "659 to 2360", "--height INT=933", "659 to 1320"}},
      {{"demo", "--help"}, {"--minutes NUMBER=5", "more than 0, at most 600", "--summary-json FILE"}},
      {{"render", "--help"}, {"--width INT=1278", "659 to 16384", "--out FILE=render.png", "Exit status: 0 done"}},
      {{"vs-exercise", "--help"}, {"--out FILE=OrnavelVS.csv", "--force"}},
      {{"runways", "--help"}, {"--summary-json FILE"}},
      {{"--help"}, {"demo", "fly", "performance", "render", "runways", "vs-exercise", "--version", "2 bad usage"}},
  };
  for (const Case& c : cases) {
    const Outcome run = RunWith(c.arguments);
    EXPECT_EQ(run.status, 0) << Shown(c.arguments);
    for (const std::string& text : c.shown) {
      EXPECT_NE(run.out.find(text), std::string::npos) << Shown(c.arguments) << " lacks " << text << "\n" << run.out;
    }
  }
}

TEST(ProgramTest, VersionIsTheProjects) {
  const Outcome run = RunWith({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "ornavel " + std::string(ProgramVersion()) + "\n");
  EXPECT_FALSE(ProgramVersion().empty());
}

// Names in any case get past the parser: fly then stops at the display.
TEST(ProgramTest, FlyTakesNamesInAnyCaseAndSaysWhyItCannotOpenAWindow) {
  {
    const ScopedDisplay none(std::nullopt);
    const Outcome run = RunWith({"fly", "--aircraft", "f-16", "--runway", "ksfo 28"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("ornavel fly: no display", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("xvfb-run"), std::string::npos) << run.err;
  }
  {
    const ScopedDisplay unusable(":4711");
    const Outcome run = RunWith({"fly", "--aircraft", "sr22", "--runway", "egll 27"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("ornavel fly: the display \":4711\" can't be opened", 0), 0u) << run.err;
  }
}

class ProgramFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("ornavel-program-test-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string In(const std::string& name) const { return (folder_ / name).string(); }

 private:
  std::filesystem::path folder_;
};

TEST_F(ProgramFileTest, ExerciseRefusesToReplaceAFileUnlessForced) {
  const std::string csv = In("OrnavelVS.csv");
  std::ofstream(csv) << "kept";

  const Outcome refused = RunWith({"vs-exercise", "--out", csv});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "ornavel vs-exercise: " + csv +
                             " is there already; --force replaces it, --out FILE writes another\n");
  std::ifstream kept(csv);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");

  const Outcome forced = RunWith({"vs-exercise", "--out", csv, "--force"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(forced.out.rfind("Wrote " + csv, 0), 0u) << forced.out;
  std::ifstream replaced(csv);
  std::string header;
  std::getline(replaced, header);
  EXPECT_EQ(header, "TargetBank,StickX,Error, ");
}

TEST_F(ProgramFileTest, AFileThatCannotBeWrittenFailsSayingWhy) {
  const std::string missing = In("no-such-folder/out");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"vs-exercise", "--out", missing + ".csv"},
       "ornavel vs-exercise: can't write " + missing + ".csv: No such file or directory\n"},
      {{"render", "--out", missing + ".png"}, "ornavel render: cannot write " + missing + ".png: No such file or directory\n"},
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
  const Outcome run = RunWith({"render", "--width", "659", "--height", "+659", "--bank", "-12", "--out", png});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Wrote " + png + " (659 x 659)\n");
  EXPECT_GT(std::filesystem::file_size(png), 0u);
}

}  // namespace
}  // namespace ornavel

// Flight plan files that can't be flown: each gets a clear message and exit
// status 2 before anything flies, never a crash or a hang.

#include "app/CommandLine/Program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/Support/TempFolder.h"

namespace ornavel {
namespace {

class PlanCommandTest : public ::testing::Test {
 protected:
  // Writes in binary so the bytes land as given, NULs and newlines untranslated; the unnamed
  // stream closes at the end of the statement, so the file is complete before its path is
  // returned.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path file = folder_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }

  const test_support::TempFolder folder_{"ornavel-plan-command"};
};

TEST_F(PlanCommandTest, AFileWithNothingToFlyIsRefusedWithWhy) {
  std::string garbage(4096, '\0');
  // Byte i is (i * 131 + 7) % 256, so bytes 0, 1 and 2 are 7, 138 and 13; since 131 is odd, each
  // 256-byte block holds every byte value once.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 131 + 7) % 256);
  // The last two cases use a path that is never written and the folder itself, to reach the open
  // failure and the read failure.
  const struct {
    std::string file;
    std::string message;
  } cases[] = {
      {Write("empty.plan", ""), "holds no line that can be flown"},
      {Write("invalid.plan", "Gear\nP5, Hold, 10N, 10 E\nP4, Speed, 1, 2, 3, 4, 5\n"),
       "line 2 skipped: has the unknown action \"Hold\""},
      {Write("garbage.plan", garbage), "holds no line that can be flown"},
      {Write("long.plan", std::string(1 << 20, 'x') + ", Waypoint\n"), "line 1 skipped"},
      {(folder_ / "missing.plan").string(), "Cannot open the flight plan"},
      {folder_.Path().string(), "Cannot read the flight plan"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    // Each case must end with status 2, say why on the error stream and write nothing to the
    // output.
    EXPECT_EQ(RunProgram({"plan", c.file}, ProgramParts{}, out, err), 2) << c.file;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << c.file << ":\n" << err.str().substr(0, 500);
    EXPECT_EQ(out.str(), "") << "nothing flown for " << c.file;
  }
}

}  // namespace
}  // namespace ornavel

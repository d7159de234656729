// The dump folder is in /tmp, where any local user may make it first and
// fill it with links named like the next dump. A dump must neither follow
// a link nor write into a folder someone else can write to. On Windows the
// folder takes its rights from the user's own temp folder and links need
// rights of their own: there a missing folder is made, a file in its place
// is refused and an earlier dump or a hard link under the next name is
// replaced.

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "ZAVLIB/ZAV_WriteBitmapFile.h"
#include "tests/Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kVictimText = "not to be overwritten";

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 1 x 1 picture, the smallest dump: 58 bytes.
bool WriteOnePixel() {
  ZAV_Array<ZAV_PixelTriple> pixels;
  pixels.ZAV_Allocate(1);
  return ZAV_WriteBitmapFile(1, 1, pixels, "planted");
}

// The number the next dump will take, found by writing one.
std::int32_t NextFileN(const fs::path& folder) {
  EXPECT_TRUE(WriteOnePixel());
  std::int32_t last = -1;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with("_planted.bmp")) last = std::max(last, std::stoi(name.substr(0, 8)));
  }
  return last + 1;
}

// A scratch area holding the dump folder and, beside it, a file an
// attacker would like overwritten.
class ZAV_BitmapDumpFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    victim_ = area_ / "victim.txt";
    std::ofstream(victim_) << kVictimText;
    savedFolder_ = ZAV_BitmapDumpFolder();
  }
  void TearDown() override { ZAV_BitmapDumpFolder() = savedFolder_; }

  test_support::TempFolder area_{"ornavel-dumpfolder"};
  fs::path victim_;
  std::string savedFolder_;
};

TEST_F(ZAV_BitmapDumpFolderTest, AMissingFolderIsMadeForThisUserAlone) {
  const fs::path folder = area_ / "Ornavel";
  ZAV_BitmapDumpFolder() = folder.string() + "/";
  ASSERT_TRUE(WriteOnePixel());
  ASSERT_TRUE(fs::is_directory(fs::symlink_status(folder)));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
#if !defined(_WIN32)
  struct stat made {};
  ASSERT_EQ(lstat(folder.c_str(), &made), 0);
  EXPECT_EQ(made.st_mode & 0777, 0700u);
  EXPECT_EQ(made.st_uid, geteuid());
#endif
}

// In a folder of the user's own, whatever stands under the next dump's name
// is replaced by a new file; what a link led to is left as it was.
TEST_F(ZAV_BitmapDumpFolderTest, WhatStandsUnderTheNextNameIsReplacedNotWrittenThrough) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& planted, const fs::path& victim)> plant;
  };
  const Case cases[] = {
#if !defined(_WIN32)
    {"a symbolic link to another file", [](const fs::path& p, const fs::path& v) { fs::create_symlink(v, p); }},
    {"a dangling symbolic link", [](const fs::path& p, const fs::path& v) { fs::create_symlink(v.string() + "x", p); }},
#endif
    {"a hard link to another file", [](const fs::path& p, const fs::path& v) { fs::create_hard_link(v, p); }},
    {"a dump of an earlier run", [](const fs::path& p, const fs::path&) { std::ofstream(p) << "old dump"; }},
  };
  const fs::path folder = area_ / "Ornavel";
  ZAV_BitmapDumpFolder() = folder.string() + "/";
  for (const Case& c : cases) {
    const fs::path planted = folder / ZAV_BitmapFileName(NextFileN(folder), "planted");
    c.plant(planted, victim_);
    EXPECT_TRUE(WriteOnePixel()) << c.what;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(planted))) << c.what;
    EXPECT_EQ(fs::file_size(planted), 58u) << c.what;
    EXPECT_EQ(fs::hard_link_count(planted), 1u) << c.what;
    EXPECT_EQ(ReadText(victim_), kVictimText) << c.what;
    EXPECT_FALSE(fs::exists(victim_.string() + "x")) << c.what;
  }
}

// A folder someone else made, or may write to, is refused with a message;
// nothing is written, and the flight goes on.
TEST_F(ZAV_BitmapDumpFolderTest, AFolderOthersControlIsRefusedWithAMessage) {
  struct Case {
    const char* what;
    std::function<bool(const fs::path& folder, const fs::path& area)> make;  // false: cannot be set up here
    const char* message;
  };
#if !defined(_WIN32)
  const auto madeWithMode = [](mode_t mode) {
    return [mode](const fs::path& folder, const fs::path&) {
      return mkdir(folder.c_str(), 0700) == 0 && chmod(folder.c_str(), mode) == 0;
    };
  };
#endif
  const Case cases[] = {
    {"a file",
     [](const fs::path& folder, const fs::path&) {
       std::ofstream(folder) << "x";
       return true;
     },
     "is not a folder"},
#if !defined(_WIN32)
    {"writable by anyone", madeWithMode(0777), "may be written by other users"},
    {"writable by anyone, sticky as /tmp", madeWithMode(01777), "may be written by other users"},
    {"writable by the group", madeWithMode(0770), "may be written by other users"},
    {"a link to a folder of the user's own",
     [](const fs::path& folder, const fs::path& area) {
       fs::create_directory(area / "elsewhere");
       fs::permissions(area / "elsewhere", fs::perms::owner_all);
       fs::create_symlink(area / "elsewhere", folder);
       return true;
     },
     "is a symbolic link"},
    // Only the administrator can give a folder away.
    {"another user's",
     [](const fs::path& folder, const fs::path&) {
       return mkdir(folder.c_str(), 0700) == 0 && chown(folder.c_str(), 65534, 65534) == 0;
     },
     "belongs to another user"},
#endif
  };
  const fs::path good = area_ / "good";
  for (const Case& c : cases) {
    ZAV_BitmapDumpFolder() = good.string() + "/";
    const std::int32_t next = NextFileN(good);
    const fs::path folder = area_ / "Ornavel";
    fs::remove_all(folder);
    if (!c.make(folder, area_.Path())) continue;
    ZAV_BitmapDumpFolder() = folder.string() + "/";
    // Links planted under the next two names, as an attacker would.
    std::vector<fs::path> planted;
    for (const std::int32_t n : {next, next + 1}) {
      const fs::path link = folder / ZAV_BitmapFileName(n, "planted");
      std::error_code error;
      fs::create_symlink(victim_, link, error);
      if (!error) planted.push_back(link);
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteOnePixel()) << c.what;
    EXPECT_FALSE(WriteOnePixel()) << c.what;
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("bitmap dumps skipped: the folder \"" + folder.string() + "\" " + c.message),
              std::string::npos)
        << c.what << ": " << message;
    // Said once, not at every capture.
    EXPECT_EQ(message.find("skipped", message.find("skipped") + 1), std::string::npos) << c.what;
    EXPECT_EQ(ReadText(victim_), kVictimText) << c.what;
    for (const fs::path& link : planted) {
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << c.what;
    }
    if (fs::is_directory(folder)) {
      for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_TRUE(entry.is_symlink()) << c.what << ": " << entry.path() << " was written";
      }
    }
  }
}

}  // namespace

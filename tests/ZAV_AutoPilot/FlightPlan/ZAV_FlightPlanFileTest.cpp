/*
 * Tests loading a flight plan text into records. Each valid line becomes a
 * ZAV_WaypointInfoCStrings record, and its 1-based line number goes into the parallel
 * ZAV_RecordLineNs. Each invalid non-blank line becomes a skipped line with a reason, and blank
 * lines are neither kept nor skipped. The fixture writes raw bytes into a temporary folder so
 * ZAV_Load reads real files, including paths that must fail with a message; ZAV_FromText is used
 * where no file is needed. Loaded records are then passed to ZAV_WaypointsInfo::ZAV_Build to check
 * that odd, huge or random input still yields one waypoint per record.
 */
#include "ZAV_AutoPilot/FlightPlan/ZAV_FlightPlanFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointsInfo.h"
#include "tests/Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class ZAV_FlightPlanFileTest : public ::testing::Test {
 protected:
  // Binary mode lets "\r\n" and NUL bytes reach the file unchanged. The temporary ofstream is
  // flushed and closed at the end of the statement, before the path is returned and loaded.
  // Writing the same name again replaces the earlier contents.
  fs::path Write(const std::string& name, const std::string& bytes) const {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Every path the tests write or probe lies under this folder, which lives as long as the
  // fixture.
  test_support::TempFolder folder_{"ornavel-flightplan"};
};

// Collects names in load order, so one vector comparison checks both which lines were kept and in
// what order.
std::vector<std::string> Names(const ZAV_FlightPlanFile& file) {
  std::vector<std::string> names;
  for (const ZAV_WaypointInfoCStrings& record : file.ZAV_Records) {
    names.push_back(record.ZAV_Name);
  }
  return names;
}

// Same as Names, but for the line numbers of skipped lines.
std::vector<std::int32_t> SkippedLineNs(const ZAV_FlightPlanFile& file) {
  std::vector<std::int32_t> lineNs;
  for (const ZAV_FlightPlanFile::ZAV_SkippedLine& skipped : file.ZAV_SkippedLines) {
    lineNs.push_back(skipped.ZAV_LineN);
  }
  return lineNs;
}

TEST_F(ZAV_FlightPlanFileTest, KeepsValidLinesInOrderAndReportsTheOthersByLineWithAnyLineEnd) {
  const std::vector<std::string> lines = {
      "Gate, Waypoint, 51 28.65 N, 0 27.7 W",
      "",
      "# not a comment: an invalid line",
      "  Slow down , Speed, 120  ",
      " \t ",
      "P5, Hold, 10N, 10 E",
      "Wheels, Gear",
  };
  // The same lines with LF and then CR LF give identical results, so a CR before LF must neither
  // stay in the last field nor shift the numbering. Copying each literal into a std::string makes
  // ending.size() 1 or 2 for the trim below.
  for (const std::string ending : {"\n", "\r\n"}) {
    std::string text;
    for (const std::string& line : lines) {
      text += line + ending;
    }
    // The last line needs no line end.
    text.resize(text.size() - ending.size());
    SCOPED_TRACE(ending == "\n" ? "LF" : "CR LF");
    std::string error;
    const std::optional<ZAV_FlightPlanFile> file = ZAV_FlightPlanFile::ZAV_Load(Write("plan.txt", text), &error);
    ASSERT_TRUE(file.has_value()) << error;
    EXPECT_EQ(Names(*file), (std::vector<std::string>{"Gate", "Slow down", "Wheels"}));
    // Numbers are 1-based and count the blank lines: "Slow down" is the fourth line.
    EXPECT_EQ(file->ZAV_RecordLineNs, (std::vector<std::int32_t>{1, 4, 7}));
    // Arguments stay text as written, inner spaces included; the loader converts nothing.
    EXPECT_EQ(file->ZAV_Records[0].ZAV_Arguments[1], "0 27.7 W");
    EXPECT_EQ(file->ZAV_Records[2].ZAV_Action, "Gear");
    EXPECT_EQ(SkippedLineNs(*file), (std::vector<std::int32_t>{3, 6}));
    EXPECT_EQ(file->ZAV_NSkippedLines, 2u);
    EXPECT_EQ(file->ZAV_SkippedLines[0].ZAV_Reason, "has no action after the name");
    // The reason quotes the unknown action's text.
    EXPECT_NE(file->ZAV_SkippedLines[1].ZAV_Reason.find("\"Hold\""), std::string::npos);
  }
}

TEST_F(ZAV_FlightPlanFileTest, AnEmptyFileOrOneOfOnlyBlankAndInvalidLinesGivesNoRecords) {
  // For the last text: "Gear" has no action, "A, Gear, 1" gives Gear an argument, the blank line
  // is not counted, and "Fly" is unknown, so 3 lines are skipped. The trailing newline adds no
  // line. A file holding only a byte order mark counts as empty.
  const std::pair<std::string, std::size_t> files[] = {
      {"", 0},
      {"\n\r\n \t\n", 0},
      {"\xEF\xBB\xBF", 0},
      {"Gear\nA, Gear, 1\n\nB, Fly, 1\n", 3},
  };
  for (const auto& [text, NSkipped] : files) {
    const std::optional<ZAV_FlightPlanFile> file = ZAV_FlightPlanFile::ZAV_Load(Write("plan.txt", text));
    ASSERT_TRUE(file.has_value()) << text;
    EXPECT_TRUE(file->ZAV_Records.empty()) << text;
    EXPECT_EQ(file->ZAV_NSkippedLines, NSkipped) << text;
  }
}

TEST_F(ZAV_FlightPlanFileTest, AFileThatCannotBeReadGivesNothingAndAMessageNamingIt) {
  const fs::path missing = folder_ / "missing.txt";
  const fs::path aFolder = folder_ / "a folder";
  fs::create_directory(aFolder);
  // One byte over kMaxFileBytes is refused outright; the message speaks of 4 MiB.
  const fs::path tooLarge = Write("large.txt", std::string(ZAV_FlightPlanFile::kMaxFileBytes + 1, '\n'));
  // Messages are matched as substrings. The first two carry the quoted path and the system's error
  // text; the folder case matches from "the flight plan" onward only.
  const std::pair<fs::path, std::string> cases[] = {
      {missing, "Cannot open the flight plan \"" + missing.string() + "\": No such file or directory"},
      {aFolder, "the flight plan \"" + aFolder.string() + "\": Is a directory"},
      {tooLarge, "larger than 4 MiB"},
  };
  for (const auto& [path, message] : cases) {
    std::string error;
    EXPECT_FALSE(ZAV_FlightPlanFile::ZAV_Load(path, &error).has_value()) << path;
    EXPECT_NE(error.find(message), std::string::npos) << error;
    // The dialog's way: no message wanted.
    EXPECT_FALSE(ZAV_FlightPlanFile::ZAV_Load(path).has_value()) << path;
  }
  // Just under the limit is a file like any other.
  EXPECT_TRUE(ZAV_FlightPlanFile::ZAV_Load(Write("large.txt", std::string(ZAV_FlightPlanFile::kMaxFileBytes, '\n'))));
}

TEST_F(ZAV_FlightPlanFileTest, BinaryBytesAreKeptInTextsOrRefusedWithTheLine) {
  std::string text =
      "\xEF\xBB\xBF"  // a byte order mark is not part of the first name
      "Caf\xC3\xA9, Gear\n"
      "Bad \xC3\x28 \xFF\xFE, Speed, 120\n";
  text += std::string("Nul\0, Gear\n", 11);
  text += std::string("\0\0\0\0", 4) + "\n";
  text += "\x80\x81,\x82\n";
  const std::optional<ZAV_FlightPlanFile> file = ZAV_FlightPlanFile::ZAV_Load(Write("binary.txt", text));
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(Names(*file), (std::vector<std::string>{"Caf\xC3\xA9", "Bad \xC3\x28 \xFF\xFE"}));
  EXPECT_EQ(SkippedLineNs(*file), (std::vector<std::int32_t>{3, 4, 5}));
  EXPECT_EQ(file->ZAV_SkippedLines[0].ZAV_Reason, "holds a NUL byte");
  const std::string& reason = file->ZAV_SkippedLines[2].ZAV_Reason;
  EXPECT_NE(reason.find("unknown action \"\\x82\""), std::string::npos) << reason;
}

TEST_F(ZAV_FlightPlanFileTest, ALineOfAMegabyteIsJustAnotherLine) {
  constexpr std::size_t kMegabyte = 1024 * 1024;
  const std::string text = "Long, Speed, " + std::string(kMegabyte, '1') + "\n" +  // a number beyond a double
                           std::string(kMegabyte, ',') + "\n" +                    // a million arguments
                           std::string(kMegabyte, 'n') + ", Gear\n";               // a long name
  const std::optional<ZAV_FlightPlanFile> file = ZAV_FlightPlanFile::ZAV_Load(Write("long.txt", text));
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->ZAV_RecordLineNs, (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(file->ZAV_Records[1].ZAV_Name.size(), kMegabyte);
  EXPECT_EQ(SkippedLineNs(*file), (std::vector<std::int32_t>{2}));
  EXPECT_EQ(file->ZAV_SkippedLines[0].ZAV_Reason, "has more than 4 arguments");

  // Two more, past what one file may hold together with those above.
  const ZAV_FlightPlanFile more = ZAV_FlightPlanFile::ZAV_FromText(std::string(kMegabyte, ' ') + "\n" +  // blank
                                                                   "Short, Speed, 0." + std::string(kMegabyte, '5'));
  EXPECT_EQ(more.ZAV_RecordLineNs, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(more.ZAV_NSkippedLines, 0u);

  // Rows: 0 is "Long", 1 is the long-named Gear, 2 is "Short".
  std::vector<ZAV_WaypointInfoCStrings> rows = file->ZAV_Records;
  rows.push_back(more.ZAV_Records[0]);
  std::vector<std::int32_t> failedRows;
  // Only row 0 fails: its speed overflows a double, so ZAV_Speed keeps 0.0. Row 2's "0.555...5",
  // with a megabyte of fives, must round to the double nearest 5/9.
  const auto pList = ZAV_WaypointsInfo::ZAV_Build(rows, &failedRows);
  EXPECT_EQ(failedRows, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(pList->ZAV_Waypoints[0].ZAV_Speed, 0.0);
  EXPECT_DOUBLE_EQ(pList->ZAV_Waypoints[2].ZAV_Speed, 5.0 / 9.0);
}

// What a fuzzer would feed in, from a fixed seed: lines shaped like the
// format, with tokens of numbers, letters, stray bytes and line ends, and now
// and then a byte overwritten by any byte at all.
std::string RandomFlightPlanText(std::mt19937& random) {
  // Valid actions in mixed case, plus Hold and an empty action, which are unknown.
  const std::string_view actions[] = {"Waypoint", "LAND", "takeoff", "Speed", "gear", "Hold", ""};
  // The NUL is built with an explicit length so it is one byte, not an empty view. CR and LF
  // tokens can split a line mid-argument.
  const std::string_view tokens[] = {
      "1", "0", "5", ".", "e", "E", "-", " ", "N", "S", "W", ",", std::string_view("\0", 1), "\xFF", "\r", "\n"};
  std::string text;
  // Between 0 and 11 lines; an empty text is also tried.
  const int NLines = static_cast<int>(random() % 12);
  for (int line = 0; line < NLines; ++line) {
    text += "P";
    text += ", ";
    text += actions[random() % std::size(actions)];
    // Between 0 and 5 arguments, so some lines have too many.
    const int NArguments = static_cast<int>(random() % 6);
    for (int n = 0; n < NArguments; ++n) {
      text += ",";
      for (auto t = random() % 5; t > 0; --t) {
        text += tokens[random() % std::size(tokens)];
      }
    }
    text += random() % 2 == 0 ? "\n" : "\r\n";
  }
  // Half the time, one random byte is replaced with any value 0 to 255.
  if (!text.empty() && random() % 2 == 0) {
    text[random() % text.size()] = static_cast<char>(random() & 0xFF);
  }
  return text;
}

TEST(ZAV_FlightPlanFileFromText, RandomBytesNeverBreakTheLoaderOrTheList) {
  // A fixed seed makes each run see the same 3000 texts, so a failure can be repeated.
  std::mt19937 random(20240611);
  std::size_t NRecords = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string text = RandomFlightPlanText(random);
    const ZAV_FlightPlanFile file = ZAV_FlightPlanFile::ZAV_FromText(text);
    // Records and their line numbers must stay parallel whatever the input.
    ASSERT_EQ(file.ZAV_Records.size(), file.ZAV_RecordLineNs.size());
    for (const ZAV_FlightPlanFile::ZAV_SkippedLine& skipped : file.ZAV_SkippedLines) {
      for (char c : skipped.ZAV_Reason) {
        // Reasons must be printable ASCII (0x20 to 0x7E) even when the line held NUL, 0xFF or
        // control bytes.
        ASSERT_TRUE(c >= 0x20 && c < 0x7F) << skipped.ZAV_Reason;
      }
    }
    NRecords += file.ZAV_Records.size();
    const auto pList = ZAV_WaypointsInfo::ZAV_Build(file.ZAV_Records);
    // One waypoint per record, whether or not its arguments converted.
    ASSERT_EQ(pList->ZAV_Waypoints.ZAV_GetNUsed(), static_cast<std::int32_t>(file.ZAV_Records.size()));
    for (std::int32_t n = 0; n < pList->ZAV_Waypoints.ZAV_GetNUsed(); ++n) {
      const std::uint32_t actions = pList->ZAV_Waypoints[n].ZAV_Flags & 0x07C0u;
      // x & (x - 1) clears the lowest set bit, so a nonzero x giving 0 has exactly one bit set.
      // For example, 0x0040 & 0x003F is 0, while 0x00C0 & 0x00BF is 0x0080.
      ASSERT_TRUE(actions != 0 && (actions & (actions - 1)) == 0) << "one action per record";
      // This bit must stay clear for every record built from these texts.
      ASSERT_EQ(pList->ZAV_Waypoints[n].ZAV_Flags & 0x0002u, 0u);
    }
  }
  // Over 3000 rounds, more than 1000 records must load, so the generator is not producing only
  // invalid lines.
  EXPECT_GT(NRecords, 1000u) << "the texts should make valid lines too";
}

}  // namespace

#pragma once
// A flight plan file: plain text, one waypoint or action per line (the line
// format is in ZAV_WaypointInfoCStrings.h). Line ends are LF or CR LF; lines
// are trimmed of white space and empty ones are skipped; a UTF-8 byte order
// mark at the start is ignored. Bytes other than commas, white space, ASCII
// letters and digits are kept as they are (names are free text), so the file
// may be in UTF-8 or in a single-byte code page.
//
// Loading is shared by the flight plan dialog, which keeps the valid lines and
// drops the rest silently, and the commands, which list what was dropped.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointInfoCStrings.h"

class ZAV_FlightPlanFile {
 public:
  // Larger files are refused: a flight plan is a few hundred lines.
  static constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;
  // Only the first ones keep their reasons; ZAV_NSkippedLines counts them all.
  static constexpr std::size_t kMaxSkippedLinesKept = 1000;

  struct ZAV_SkippedLine {
    std::int32_t ZAV_LineN;  // from 1
    std::string ZAV_Reason;  // printable ASCII, e.g. "has no action after the name"
  };

  // The text of a whole file, as bytes; anything at all is accepted.
  static ZAV_FlightPlanFile ZAV_FromText(std::string_view text);
  // Reads the file (opened for reading only; other programs may have it open
  // too). Nothing when it cannot be opened or read, or is too large: then
  // pError, if given, gets a one-line message naming the file.
  static std::optional<ZAV_FlightPlanFile> ZAV_Load(const std::filesystem::path& path, std::string* pError = nullptr);

  std::vector<ZAV_WaypointInfoCStrings> ZAV_Records;  // the valid lines, in file order
  std::vector<std::int32_t> ZAV_RecordLineNs;         // the line of each record, from 1
  std::vector<ZAV_SkippedLine> ZAV_SkippedLines;      // invalid lines, in file order
  std::size_t ZAV_NSkippedLines = 0;
};

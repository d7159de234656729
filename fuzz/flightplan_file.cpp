// A whole flight plan file: read from text and loaded from disk, then built
// into the list the flying thread follows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_FlightPlanFile.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointInfoCStrings.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointsInfo.h"
#include "fuzz/ScratchFile.h"

namespace {

// Empty text passes. Any byte outside space to tilde fails, including high bytes, which are
// negative where char is signed.
bool IsPrintableAscii(std::string_view text) {
  for (const char c : text) {
    if (c < ' ' || c > '~') return false;
  }
  return true;
}

// An empty line counts as blank, as does a line made only of the six standard whitespace
// characters.
bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }

// The lines of the text, split at LF, after a byte order mark.
std::vector<std::string_view> Lines(std::string_view text) {
  // The byte order mark is dropped only at the very start of the text.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines;
  // A final LF adds no empty line: "a\n" gives one line and "a\n\nb" gives three. Line number k is
  // lines[k - 1].
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

bool SameRecord(const ZAV_WaypointInfoCStrings& a, const ZAV_WaypointInfoCStrings& b) {
  return a.ZAV_Name == b.ZAV_Name && a.ZAV_Action == b.ZAV_Action && a.ZAV_Arguments == b.ZAV_Arguments &&
         a.ZAV_ArgumentKinds == b.ZAV_ArgumentKinds;
}

// Sizes and counts are compared first, so both loops below index both plans in range. Skipped
// lines match on line number and reason only.
bool SamePlan(const ZAV_FlightPlanFile& a, const ZAV_FlightPlanFile& b) {
  if (a.ZAV_Records.size() != b.ZAV_Records.size() || a.ZAV_RecordLineNs != b.ZAV_RecordLineNs ||
      a.ZAV_SkippedLines.size() != b.ZAV_SkippedLines.size() || a.ZAV_NSkippedLines != b.ZAV_NSkippedLines) {
    return false;
  }
  for (std::size_t n = 0; n < a.ZAV_Records.size(); ++n) {
    if (!SameRecord(a.ZAV_Records[n], b.ZAV_Records[n])) return false;
  }
  for (std::size_t n = 0; n < a.ZAV_SkippedLines.size(); ++n) {
    if (a.ZAV_SkippedLines[n].ZAV_LineN != b.ZAV_SkippedLines[n].ZAV_LineN ||
        a.ZAV_SkippedLines[n].ZAV_Reason != b.ZAV_SkippedLines[n].ZAV_Reason) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ZAV_FlightPlanFile plan = ZAV_FlightPlanFile::ZAV_FromText(text);

  // Every line that is not blank is either a record or skipped, each with its line.
  const std::vector<std::string_view> lines = Lines(text);
  ZAV_CHECK(plan.ZAV_Records.size() == plan.ZAV_RecordLineNs.size());
  // Only a bounded number of skipped lines is kept, while the count includes them all.
  ZAV_CHECK(plan.ZAV_SkippedLines.size() <= ZAV_FlightPlanFile::kMaxSkippedLinesKept);
  ZAV_CHECK(plan.ZAV_SkippedLines.size() <= plan.ZAV_NSkippedLines);
  std::size_t nonBlank = 0;
  for (const std::string_view line : lines) nonBlank += IsBlank(line) ? 0 : 1;
  // Each non-blank line is counted exactly once. For example, five lines with one blank must give
  // four: three records and one skipped line, or some other split.
  ZAV_CHECK(plan.ZAV_Records.size() + plan.ZAV_NSkippedLines == nonBlank);
  std::int32_t lastLineN = 0;
  for (std::size_t n = 0; n < plan.ZAV_Records.size(); ++n) {
    const std::int32_t lineN = plan.ZAV_RecordLineNs[n];
    // Record line numbers are 1-based, strictly rising and within the text.
    ZAV_CHECK(lineN > lastLineN && static_cast<std::size_t>(lineN) <= lines.size());
    lastLineN = lineN;
    ZAV_WaypointInfoCStrings alone;
    // Parsing the line on its own gives the same record, so a record does not depend on the lines
    // around it.
    ZAV_CHECK(ZAV_WaypointInfoCStrings::ZAV_ParseLine(lines[static_cast<std::size_t>(lineN) - 1], alone));
    ZAV_CHECK(SameRecord(alone, plan.ZAV_Records[n]));
  }
  lastLineN = 0;
  for (const ZAV_FlightPlanFile::ZAV_SkippedLine& skipped : plan.ZAV_SkippedLines) {
    ZAV_CHECK(skipped.ZAV_LineN > lastLineN && static_cast<std::size_t>(skipped.ZAV_LineN) <= lines.size());
    lastLineN = skipped.ZAV_LineN;
    ZAV_CHECK(!skipped.ZAV_Reason.empty() && IsPrintableAscii(skipped.ZAV_Reason));
    // No blank line is ever reported as skipped.
    ZAV_CHECK(!IsBlank(lines[static_cast<std::size_t>(skipped.ZAV_LineN) - 1]));
  }

  // The list has one record per row, whether or not its numbers converted.
  std::vector<std::int32_t> failedRows;
  // The rows whose numbers failed to convert are collected into failedRows.
  const auto pList = ZAV_WaypointsInfo::ZAV_Build(plan.ZAV_Records, &failedRows);
  ZAV_CHECK(pList != nullptr);
  ZAV_CHECK(static_cast<std::size_t>(pList->ZAV_Waypoints.ZAV_GetNUsed()) == plan.ZAV_Records.size());
  std::int32_t lastFailed = -1;
  for (const std::int32_t row : failedRows) {
    // Failed rows are 0-based indices into the records and strictly rising; starting from -1 lets
    // row 0 pass.
    ZAV_CHECK(row > lastFailed && static_cast<std::size_t>(row) < plan.ZAV_Records.size());
    lastFailed = row;
  }

  // Loading the same bytes from a file gives the same plan.
  static const ScratchFile scratch("plan.txt");
  const std::string& path = scratch.Write(data, size);
  std::string error;
  const std::optional<ZAV_FlightPlanFile> loaded = ZAV_FlightPlanFile::ZAV_Load(path, &error);
  // Above the size limit, loading must fail and give a message. Otherwise it must give the same
  // plan as parsing the text.
  if (size > ZAV_FlightPlanFile::kMaxFileBytes) {
    ZAV_CHECK(!loaded && !error.empty());
  } else {
    ZAV_CHECK(loaded && SamePlan(*loaded, plan));
  }
  return 0;
}

/*
 * Loads a flight plan by reading the whole file into memory in chunks under a size cap, then
 * splitting it into lines that are parsed one at a time. Each valid line becomes a record with its
 * line number, and each invalid one counts as skipped with its reason. Read failures become a
 * one-line message through ZAV_Fail, which always returns false so callers can return its result
 * directly.
 */
#include "ZAV_AutoPilot/FlightPlan/ZAV_FlightPlanFile.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "ZAV_AutoPilot/FlightPlan/ZAV_ScanfReader.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool ZAV_Fail(std::string* pError, std::string message) {
  if (pError != nullptr) {
    *pError = std::move(message);
  }
  return false;
}

std::string ZAV_SystemReason(int error) { return std::error_code(error, std::generic_category()).message(); }

// The whole file, or false with a message.
bool ZAV_ReadWholeFile(const std::filesystem::path& path, std::string& text, std::string* pError) {
  const std::string named = "the flight plan \"" + path.string() + "\"";
  // Cleared so that a stale errno is never reported; where the stream leaves it 0, ENOENT or EIO
  // is given instead.
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  std::error_code notLooked;
  if (!file.is_open() && std::filesystem::is_directory(path, notLooked)) {
    // Windows will not open a folder at all; Linux opens it and fails the read below. Said the same way.
    return ZAV_Fail(pError, "Cannot read " + named + ": " + ZAV_SystemReason(EISDIR));
  }
  if (!file.is_open()) {
    return ZAV_Fail(pError, "Cannot open " + named + ": " + ZAV_SystemReason(errno != 0 ? errno : ENOENT));
  }
  char buffer[16 * 1024];
  // A short final read sets failbit but still leaves gcount above 0, so the last partial chunk is
  // appended before the loop ends.
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(file.gcount()));
    // Checked after each chunk, so no more than one 16 KiB chunk past the cap is ever held before
    // giving up.
    if (text.size() > ZAV_FlightPlanFile::kMaxFileBytes) {
      return ZAV_Fail(pError, "Cannot load " + named + ": it is larger than " +
                                  std::to_string(ZAV_FlightPlanFile::kMaxFileBytes / (1024 * 1024)) +
                                  " MiB, not a flight plan");
    }
  }
  if (file.bad()) {
    // A folder opens but cannot be read.
    return ZAV_Fail(pError, "Cannot read " + named + ": " + ZAV_SystemReason(errno != 0 ? errno : EIO));
  }
  return true;
}

}  // namespace

ZAV_FlightPlanFile ZAV_FlightPlanFile::ZAV_FromText(std::string_view text) {
  ZAV_FlightPlanFile plan;
  if (text.starts_with(kUtf8ByteOrderMark)) {
    text.remove_prefix(kUtf8ByteOrderMark.size());
  }
  std::int32_t lineN = 0;
  ZAV_WaypointInfoCStrings record;
  std::string whyInvalid;
  while (!text.empty()) {
    ++lineN;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // For a last line with no LF, end is npos: substr takes the rest and the whole rest is
    // removed, ending the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // The parser trims every field, the CR of a CR LF with the rest.
    if (std::all_of(line.begin(), line.end(), ZAV_ScanfReader::ZAV_IsSpace)) {
      continue;
    }
    if (ZAV_WaypointInfoCStrings::ZAV_ParseLine(line, record, &whyInvalid)) {
      plan.ZAV_Records.push_back(record);
      plan.ZAV_RecordLineNs.push_back(lineN);
    } else {
      // Past the cap, reasons are dropped but ZAV_NSkippedLines still counts every invalid line.
      if (plan.ZAV_SkippedLines.size() < kMaxSkippedLinesKept) {
        plan.ZAV_SkippedLines.push_back({lineN, whyInvalid});
      }
      ++plan.ZAV_NSkippedLines;
    }
  }
  return plan;
}

std::optional<ZAV_FlightPlanFile> ZAV_FlightPlanFile::ZAV_Load(const std::filesystem::path& path, std::string* pError) {
  std::string text;
  if (!ZAV_ReadWholeFile(path, text, pError)) {
    return std::nullopt;
  }
  // ZAV_FromText accepts any bytes, so loading fails only when reading fails.
  return ZAV_FromText(text);
}

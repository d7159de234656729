/*
 * Splits one flight plan line into trimmed, comma-separated pieces and checks the piece count
 * against the action's table of argument kinds. Only after every check passes are the pieces
 * copied into the record. Converting the numbers is left to ZAV_ConvertWaypoint. Every rejection
 * goes through ZAV_Invalid, and any user text in a reason is passed through ZAV_Quote so the
 * reason stays printable.
 */
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointInfoCStrings.h"

#include <cstdio>

#include "ZAV_AutoPilot/FlightPlan/ZAV_ScanfReader.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointAction.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointConversion.h"

namespace {

// At most four arguments follow the name and action; ZAV_ParseLine rejects a line with more.
constexpr std::size_t kMaxArguments = 4;
// Name, action, the arguments, and one more to tell a fifth argument from
// an empty piece after a final comma.
constexpr std::size_t kMaxPieces = 2 + kMaxArguments + 1;

// Strips white space, as ZAV_ScanfReader judges it, from both ends; a piece of only spaces becomes
// empty.
std::string_view ZAV_Trim(std::string_view text) {
  while (!text.empty() && ZAV_ScanfReader::ZAV_IsSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && ZAV_ScanfReader::ZAV_IsSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// A piece of the line for a reason: quoted, cut short, and every byte that
// is not printable ASCII written as \xNN, so that it is safe in any output.
std::string ZAV_Quote(std::string_view text) {
  // Only the first 32 bytes are shown; a longer text ends in ... inside the closing quote.
  constexpr std::size_t kMaxShown = 32;
  std::string quoted = "\"";
  for (std::size_t i = 0; i < text.size() && i < kMaxShown; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The quote and backslash are escaped too, so shown text can never look like the end of the
    // quote; a tab, for example, becomes \x09.
    if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
      quoted += static_cast<char>(byte);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(byte));
      quoted += escaped;
    }
  }
  quoted += text.size() > kMaxShown ? "...\"" : "\"";
  return quoted;
}

// Lists the argument counts an action accepts, for the error text: "2 or 3" when only entries 2
// and 3 of its table are set.
std::string ZAV_AllowedCounts(const ZAV_WaypointAction& action) {
  std::string counts;
  for (std::size_t n = 0; n < action.ZAV_KindsByNArguments.size(); ++n) {
    if (action.ZAV_KindsByNArguments[n] != nullptr) {
      counts += counts.empty() ? "" : " or ";
      counts += std::to_string(n);
    }
  }
  return counts;
}

// Returns false so a caller can reject a line in one return statement; the reason is written only
// when the caller asked for it.
bool ZAV_Invalid(std::string* pWhyInvalid, std::string why) {
  if (pWhyInvalid != nullptr) {
    *pWhyInvalid = std::move(why);
  }
  return false;
}

}  // namespace

bool ZAV_WaypointInfoCStrings::ZAV_ParseLine(std::string_view line, ZAV_WaypointInfoCStrings& record,
                                             std::string* pWhyInvalid) {
  // Checked before any splitting.
  if (line.find('\0') != std::string_view::npos) {
    return ZAV_Invalid(pWhyInvalid, "holds a NUL byte");
  }
  // Splitting stops after kMaxPieces: a line of a million commas costs no more
  // than one of eight.
  std::array<std::string_view, kMaxPieces> pieces;
  std::size_t NPieces = 0;
  bool morePieces = false;
  for (std::size_t start = 0;;) {
    if (NPieces == kMaxPieces) {
      morePieces = true;
      break;
    }
    const std::size_t comma = line.find(',', start);
    pieces[NPieces++] = ZAV_Trim(line.substr(start, comma == std::string_view::npos ? line.npos : comma - start));
    if (comma == std::string_view::npos) {
      break;
    }
    start = comma + 1;
  }
  // Only a final empty piece is dropped. "A, Gear," gives two pieces and no argument, and an empty
  // line gives none, so it fails as having no action. When splitting stopped early, the last piece
  // is not final, so it stays.
  if (!morePieces && pieces[NPieces - 1].empty()) {
    --NPieces;
  }
  // With seven pieces at most, "a,b,1,2,3,4," drops to six pieces and passes. "a,b,1,2,3,4,," has
  // more after the seventh piece and fails.
  if (morePieces || NPieces > 2 + kMaxArguments) {
    return ZAV_Invalid(pWhyInvalid, "has more than 4 arguments");
  }
  if (NPieces < 2) {
    return ZAV_Invalid(pWhyInvalid, "has no action after the name");
  }
  const std::size_t NArguments = NPieces - 2;
  const ZAV_WaypointAction* pAction = ZAV_FindWaypointAction(pieces[1]);
  if (pAction == nullptr) {
    return ZAV_Invalid(pWhyInvalid,
                       "has the unknown action " + ZAV_Quote(pieces[1]) + " (Waypoint, Land, TakeOff, Speed or Gear)");
  }
  // A null entry means the action takes no such count: Speed with no argument gives "Speed takes 1
  // argument, not 0".
  const char* kinds = pAction->ZAV_KindsByNArguments[NArguments];
  if (kinds == nullptr) {
    const std::string allowed = ZAV_AllowedCounts(*pAction);
    return ZAV_Invalid(pWhyInvalid, std::string(pAction->ZAV_Keyword) + " takes " + allowed +
                                        (allowed == "1" ? " argument, not " : " arguments, not ") +
                                        std::to_string(NArguments));
  }
  // The record is written only here, after every check, so a rejected line leaves it as it was;
  // arguments the line lacks are cleared.
  record.ZAV_Name = pieces[0];
  record.ZAV_Action = pieces[1];
  for (std::size_t n = 0; n < kMaxArguments; ++n) {
    record.ZAV_Arguments[n] = n < NArguments ? pieces[2 + n] : std::string_view();
  }
  record.ZAV_ArgumentKinds = kinds;
  return true;
}

bool ZAV_WaypointInfoCStrings::ZAV_ConvertInto(ZAV_Waypoint& waypoint) const {
  return ZAV_ConvertWaypoint(ZAV_Action, ZAV_Arguments, ZAV_ArgumentKinds, waypoint);
}

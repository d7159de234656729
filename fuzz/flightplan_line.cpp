// One line of a flight plan file as the loader hands it to the parser, and
// the record converted as the start of a plan converts it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_Waypoint.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointConversion.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointInfoCStrings.h"
#include "fuzz/WaypointSlot.h"

namespace {

bool IsPrintableAscii(std::string_view text) {
  for (const char c : text) {
    if (c < ' ' || c > '~') return false;
  }
  return true;
}

bool IsTrimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  return text.empty() ||
         (kSpace.find(text.front()) == std::string_view::npos && kSpace.find(text.back()) == std::string_view::npos);
}

bool IsKnownKindString(std::string_view kinds) {
  for (const std::string_view known : {"", "F", "BC", "BCD", "FGH", "BCDE"}) {
    if (kinds == known) return true;
  }
  return false;
}

bool SameRecord(const ZAV_WaypointInfoCStrings& a, const ZAV_WaypointInfoCStrings& b) {
  return a.ZAV_Name == b.ZAV_Name && a.ZAV_Action == b.ZAV_Action && a.ZAV_Arguments == b.ZAV_Arguments &&
         a.ZAV_ArgumentKinds == b.ZAV_ArgumentKinds;
}

// The record written back as a line; the closing comma keeps an empty last argument.
std::string AsLine(const ZAV_WaypointInfoCStrings& record) {
  std::string line = record.ZAV_Name + "," + record.ZAV_Action;
  for (std::size_t n = 0; n < record.ZAV_ArgumentKinds.size(); ++n) {
    line += "," + record.ZAV_Arguments[n];
  }
  return line + ",";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  ZAV_WaypointInfoCStrings record;
  std::string whyInvalid;
  if (!ZAV_WaypointInfoCStrings::ZAV_ParseLine(line, record, &whyInvalid)) {
    ZAV_CHECK(!whyInvalid.empty() && IsPrintableAscii(whyInvalid));
    ZAV_CHECK(SameRecord(record, ZAV_WaypointInfoCStrings{}));
    return 0;
  }
  ZAV_CHECK(line.find('\0') == std::string_view::npos);
  ZAV_CHECK(IsKnownKindString(record.ZAV_ArgumentKinds));
  ZAV_CHECK(IsTrimmed(record.ZAV_Name) && IsTrimmed(record.ZAV_Action));
  for (std::size_t n = 0; n < record.ZAV_Arguments.size(); ++n) {
    ZAV_CHECK(IsTrimmed(record.ZAV_Arguments[n]));
    ZAV_CHECK(record.ZAV_Arguments[n].find(',') == std::string::npos);
    ZAV_CHECK(n < record.ZAV_ArgumentKinds.size() || record.ZAV_Arguments[n].empty());
  }
  ZAV_CHECK(record.ZAV_Name.find(',') == std::string::npos && record.ZAV_Action.find(',') == std::string::npos);

  // Written back and read again, the line gives the same record.
  ZAV_WaypointInfoCStrings again;
  ZAV_CHECK(ZAV_WaypointInfoCStrings::ZAV_ParseLine(AsLine(record), again));
  ZAV_CHECK(SameRecord(record, again));

  // A valid line always makes a record of exactly one action; each argument
  // converts on its own as it does within the record.
  ZAV_Waypoint waypoint;
  const bool converted = record.ZAV_ConvertInto(waypoint);
  constexpr std::uint32_t kActions =
      ZAV_WPF_WAYPOINT | ZAV_WPF_LAND | ZAV_WPF_TAKEOFF | ZAV_WPF_SPEEDCHANGE | ZAV_WPF_GEAR;
  const std::uint32_t action = waypoint.ZAV_Flags & kActions;
  ZAV_CHECK(action != 0 && (action & (action - 1)) == 0);
  ZAV_CHECK((waypoint.ZAV_Flags & 0x0002) == 0);
  bool allConverted = true;
  ZAV_Waypoint expected;
  for (std::size_t n = 0; n < record.ZAV_ArgumentKinds.size(); ++n) {
    const char kind = record.ZAV_ArgumentKinds[n];
    double value = 0.0;
    const bool ok = kind == 'B'   ? ZAV_ReadAngle(record.ZAV_Arguments[n], "NS", value)
                    : kind == 'C' ? ZAV_ReadAngle(record.ZAV_Arguments[n], "EW", value)
                                  : ZAV_ReadPlainNumber(record.ZAV_Arguments[n], value);
    allConverted = allConverted && ok;
    expected.*SlotOfKind(kind) = ok ? value : 0.0;
  }
  ZAV_CHECK(converted == allConverted);
  for (const char kind : std::string_view("BCDEFGH")) {
    const double slot = waypoint.*SlotOfKind(kind);
    ZAV_CHECK(std::isfinite(slot));
    ZAV_CHECK(slot == expected.*SlotOfKind(kind));
  }
  return 0;
}

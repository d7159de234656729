// The texts of a flight plan line turned into a waypoint's numbers, checked
// against the C library's sscanf, whose notations the reader follows.
// Input: a kind string chosen by the first byte, then the action and the
// four arguments, separated by line ends (no line of a file holds one).

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_Waypoint.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointConversion.h"
#include "fuzz/WaypointSlot.h"

namespace {

// The kind strings the line parser gives.
constexpr std::array<std::string_view, 6> kKindStrings = {"", "F", "BC", "BCD", "FGH", "BCDE"};

// Texts sscanf reads the same way as the reader: no hexadecimal, "inf" or
// "nan", no NUL, and no sign on a whole number (sscanf wraps it round 2^32).
bool ComparableWithSscanf(std::string_view text, bool signAllowed) {
  for (const char c : text) {
    if (std::string_view(" \t\r\v\f0123456789.eE+NSWnsw").find(c) == std::string_view::npos &&
        !(c == '-' && signAllowed)) {
      return false;
    }
  }
  return true;
}

// Whole numbers sscanf's %u reads without wrapping.
bool HasNoLongDigitRun(std::string_view text) {
  std::size_t run = 0;
  for (const char c : text) {
    run = (c >= '0' && c <= '9') ? run + 1 : 0;
    if (run > 9) return false;
  }
  return true;
}

bool SscanfPlainNumber(const std::string& text, double& value) {
  char after = 0;
  return std::sscanf(text.c_str(), "%lf%1c", &value, &after) == 1 && std::isfinite(value);
}

// The three angle forms in order; which one fitted, 0 when none did.
int SscanfAngle(const std::string& text, std::string_view hemispheres, double& value) {
  char letter[2] = {};
  char after = 0;
  double degrees = 0.0;
  double minutes = 0.0;
  double seconds = 0.0;
  unsigned wholeDegrees = 0;
  unsigned wholeMinutes = 0;
  int form = 0;
  if (std::sscanf(text.c_str(), "%lf%1s%1c", &degrees, letter, &after) == 2) {
    form = 1;
  } else if (std::sscanf(text.c_str(), "%u%lf%1s%1c", &wholeDegrees, &minutes, letter, &after) == 3) {
    degrees = wholeDegrees + minutes / 60.0;
    form = 2;
  } else if (std::sscanf(text.c_str(), "%u%u%lf%1s%1c", &wholeDegrees, &wholeMinutes, &seconds, letter, &after) == 4) {
    degrees = wholeDegrees + (wholeMinutes + seconds / 60.0) / 60.0;
    form = 3;
  }
  if (form == 0 || !std::isfinite(degrees) || (letter[0] != hemispheres[0] && letter[0] != hemispheres[1])) {
    return 0;
  }
  value = letter[0] == hemispheres[0] ? degrees : -degrees;
  return form;
}

// Our reader and sscanf agree on the text, where they are meant to.
void CheckAgainstSscanf(const std::string& text, char kind, bool converted, double value) {
  if (kind == 'B' || kind == 'C') {
    if (!ComparableWithSscanf(text, true)) return;
    double reference = 0.0;
    const int form = SscanfAngle(text, kind == 'B' ? "NS" : "EW", reference);
    // Past the first form sscanf reads whole numbers, where a sign or a long number wraps.
    const bool wholeNumbersRead = !converted || form != 1;
    if (wholeNumbersRead && (!ComparableWithSscanf(text, false) || !HasNoLongDigitRun(text))) return;
    ZAV_CHECK(converted == (form != 0));
    ZAV_CHECK(!converted || value == reference);
  } else {
    if (!ComparableWithSscanf(text, true)) return;
    double reference = 0.0;
    const bool referenceConverted = SscanfPlainNumber(text, reference);
    ZAV_CHECK(converted == referenceConverted);
    ZAV_CHECK(!converted || value == reference);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view kinds = kKindStrings[data[0] % kKindStrings.size()];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::array<std::string, 5> texts;  // the action, then the arguments
  for (std::string& text : texts) {
    const std::size_t end = rest.find('\n');
    text = std::string(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  const std::array<std::string, 4> arguments = {texts[1], texts[2], texts[3], texts[4]};

  ZAV_Waypoint waypoint;
  const bool converted = ZAV_ConvertWaypoint(texts[0], arguments, kinds, waypoint);
  ZAV_CHECK((waypoint.ZAV_Flags & 0x0002) == 0);
  bool allConverted = true;
  for (std::size_t n = 0; n < kinds.size(); ++n) {
    const double slot = waypoint.*SlotOfKind(kinds[n]);
    ZAV_CHECK(std::isfinite(slot));
    double value = 0.0;
    const bool ok = kinds[n] == 'B'   ? ZAV_ReadAngle(arguments[n], "NS", value)
                    : kinds[n] == 'C' ? ZAV_ReadAngle(arguments[n], "EW", value)
                                      : ZAV_ReadPlainNumber(arguments[n], value);
    allConverted = allConverted && ok;
    ZAV_CHECK(slot == (ok ? value : 0.0));
    CheckAgainstSscanf(arguments[n], kinds[n], ok, value);
  }
  // Only a known action sets an action flag, and then the result is that of the arguments.
  constexpr std::uint32_t kActions =
      ZAV_WPF_WAYPOINT | ZAV_WPF_LAND | ZAV_WPF_TAKEOFF | ZAV_WPF_SPEEDCHANGE | ZAV_WPF_GEAR;
  const std::uint32_t action = waypoint.ZAV_Flags & kActions;
  ZAV_CHECK((action & (action - 1)) == 0);
  ZAV_CHECK(converted == (action != 0 && allConverted));
  return 0;
}

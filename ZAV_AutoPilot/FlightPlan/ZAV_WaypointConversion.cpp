/*
 * Converts the argument texts of a flight plan line into a ZAV_Waypoint. ZAV_ConvertWaypoint looks
 * up the action, then maps each kind letter through kKindSlots to a flag, a member pointer into
 * the waypoint and, for angles, a hemisphere pair. Angles go through ZAV_ReadAngle and other kinds
 * through ZAV_ReadPlainNumber, both built on ZAV_ScanfReader.
 */
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_ScanfReader.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointAction.h"

namespace {

// sscanf stops at a NUL; a text holding one would be read only up to it.
bool ZAV_HoldsNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// "%lf%1s%1c" == 2
bool ZAV_ReadDecimalDegrees(std::string_view text, double& degrees, char& letter) {
  ZAV_ScanfReader reader(text);
  char after = 0;
  // Succeeds only when the last read finds nothing left, so "51.5N " fails on its trailing space.
  return reader.ZAV_ReadReal(degrees) && reader.ZAV_ReadNonSpace(letter) && !reader.ZAV_ReadAnyChar(after);
}

// "%u%lf%1s%1c" == 3
bool ZAV_ReadDegreesMinutes(std::string_view text, double& degrees, char& letter) {
  ZAV_ScanfReader reader(text);
  double whole = 0.0;
  double minutes = 0.0;
  char after = 0;
  if (!(reader.ZAV_ReadWhole(whole) && reader.ZAV_ReadReal(minutes) && reader.ZAV_ReadNonSpace(letter) &&
        !reader.ZAV_ReadAnyChar(after))) {
    return false;
  }
  // "51 28.65 N" gives 51 + 28.65 / 60 = 51.4775.
  degrees = whole + minutes / 60.0;
  return true;
}

// "%u%u%lf%1s%1c" == 4
bool ZAV_ReadDegreesMinutesSeconds(std::string_view text, double& degrees, char& letter) {
  ZAV_ScanfReader reader(text);
  double whole = 0.0;
  double minutes = 0.0;
  double seconds = 0.0;
  char after = 0;
  if (!(reader.ZAV_ReadWhole(whole) && reader.ZAV_ReadWhole(minutes) && reader.ZAV_ReadReal(seconds) &&
        reader.ZAV_ReadNonSpace(letter) && !reader.ZAV_ReadAnyChar(after))) {
    return false;
  }
  // "51 28 39N" gives 51 + (28 + 0.65) / 60 = 51.4775.
  degrees = whole + (minutes + seconds / 60.0) / 60.0;
  return true;
}

struct ZAV_KindSlot {
  std::uint32_t ZAV_Flag;
  double ZAV_Waypoint::*ZAV_pSlot;
  const char* ZAV_Hemispheres;  // angles only
};

// By kind letter 'B' ... 'H'.
constexpr ZAV_KindSlot kKindSlots[] = {
    {ZAV_WPF_POSITION, &ZAV_Waypoint::ZAV_Latitude, "NS"},
    {ZAV_WPF_POSITION, &ZAV_Waypoint::ZAV_Longitude, "EW"},
    {ZAV_WPF_POSITION, &ZAV_Waypoint::ZAV_Altitude, nullptr},
    {ZAV_WPF_HEADING, &ZAV_Waypoint::ZAV_Heading, nullptr},
    {ZAV_WPF_SPEED, &ZAV_Waypoint::ZAV_Speed, nullptr},
    {ZAV_WPF_VERTICALSPEED, &ZAV_Waypoint::ZAV_VerticalSpeed, nullptr},
    {ZAV_WPF_HEIGHT, &ZAV_Waypoint::ZAV_Height, nullptr},
};

}  // namespace

bool ZAV_ReadAngle(std::string_view text, std::string_view hemispheres, double& value) {
  ZAV_CHECK(hemispheres.size() == 2);
  if (ZAV_HoldsNul(text)) {
    return false;
  }
  double degrees = 0.0;
  char letter = 0;
  // Each form starts a fresh reader at the beginning of the text. The decimal form rejects "51
  // 28.65 N" because after reading "2" as the letter, text remains.
  if (!ZAV_ReadDecimalDegrees(text, degrees, letter) && !ZAV_ReadDegreesMinutes(text, degrees, letter) &&
      !ZAV_ReadDegreesMinutesSeconds(text, degrees, letter)) {
    return false;
  }
  // The letter must match the case of the pair exactly, and a degrees value that read as infinity
  // is refused.
  if (!std::isfinite(degrees) || (letter != hemispheres[0] && letter != hemispheres[1])) {
    return false;
  }
  value = letter == hemispheres[0] ? degrees : -degrees;
  return true;
}

bool ZAV_ReadPlainNumber(std::string_view text, double& value) {
  if (ZAV_HoldsNul(text)) {
    return false;
  }
  ZAV_ScanfReader reader(text);
  double number = 0.0;
  char after = 0;
  // A successful ReadAnyChar means text follows the number, which fails the argument.
  if (!reader.ZAV_ReadReal(number) || reader.ZAV_ReadAnyChar(after) || !std::isfinite(number)) {
    return false;
  }
  value = number;
  return true;
}

bool ZAV_ConvertWaypoint(std::string_view action, const std::array<std::string, 4>& arguments, std::string_view kinds,
                         ZAV_Waypoint& waypoint) {
  bool allConverted = true;
  if (const ZAV_WaypointAction* pAction = ZAV_FindWaypointAction(action)) {
    waypoint.ZAV_Flags |= pAction->ZAV_Flag;
  } else {
    // Arguments are still converted after an unknown action.
    allConverted = false;
  }
  // Kind letters beyond the four arguments are ignored.
  const std::size_t NKinds = std::min<std::size_t>(kinds.size(), arguments.size());
  for (std::size_t n = 0; n < NKinds; ++n) {
    // Kind strings come from the line parser's table only.
    ZAV_CHECK(kinds[n] >= 'B' && kinds[n] <= 'H');
    // 'B' selects index 0 and 'H' index 6.
    const ZAV_KindSlot& kind = kKindSlots[kinds[n] - 'B'];
    // The flag is set before conversion, so it stays set even when the argument fails.
    waypoint.ZAV_Flags |= kind.ZAV_Flag;
    double& slot = waypoint.*kind.ZAV_pSlot;
    const bool converted = kind.ZAV_Hemispheres != nullptr ? ZAV_ReadAngle(arguments[n], kind.ZAV_Hemispheres, slot)
                                                           : ZAV_ReadPlainNumber(arguments[n], slot);
    if (!converted) {
      // The readers leave the slot untouched on failure, so it is reset here to keep a failed
      // argument at 0.0.
      slot = 0.0;
      allConverted = false;
    }
  }
  return allConverted;
}

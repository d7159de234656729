/*
 * Formats report fragments shared by the commands: elapsed seconds as clock text, and the phrase
 * that describes the starting condition.
 */
#include "app/Reports/ReportText.h"

#include <cmath>

#include "ZAVLIB/ZAV_FormatText.h"

namespace ornavel {

std::string ClockText(double seconds) {
  // Rounds to the nearest second before splitting, so 245.4 s gives 245 and then "4:05".
  const long whole = std::lround(seconds);
  return ZAV_FormatText("%ld:%02ld", whole / 60, whole % 60);
}

std::string ClockTextWithHours(double seconds) {
  const long whole = std::lround(seconds);
  // Minutes wrap at 60; for example, 3845 s gives "1:04:05".
  return ZAV_FormatText("%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string StartText(const ProgramSetup& setup) {
  // This flag takes precedence over both the airborne start and the runway.
  if (setup.googleEarth) {
    return "flying the Google Earth found (automation interface, real clock)";
  }
  return setup.air ? ZAV_FormatText("flying at %.0f ft, %.0f kt, heading %.0f", setup.air->altitudeFt,
                                    setup.air->airspeedKt, setup.air->headingDeg)
                   : "standing on " + setup.runway;
}

}  // namespace ornavel

/*
 * Turns the diagnostic view's values into the texts its boxes show, and reads a commanded box's
 * text back into a number. A measured value or coordinate without a value shows ZAV_NoValueText.
 */
#include "ZAV_AutoPilot/DiagnosticView/ZAV_DiagnosticViewFormat.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "ZAVLIB/ZAV_FormatText.h"

std::string ZAV_FormatMeasured(bool hasAValue, double value) {
  return hasAValue ? ZAV_FormatText("%7.1f", value) : ZAV_NoValueText;
}

std::string ZAV_FormatCoordinate(bool hasAValue, double value) {
  return hasAValue ? ZAV_FormatText("%7.6f", value) : ZAV_NoValueText;
}

std::string ZAV_FormatCommanded(double value) {
  // Never "-0": a negated empty box reads 0.
  return ZAV_FormatText("%.15g", value == 0.0 ? 0.0 : value);
}

// The text is copied into a std::string so that strtod gets a terminated string. Leading white
// space is skipped by strtod, trailing spaces and tabs by the loop below. For example, " 12.5 "
// gives 12.5, while "12x" and "" give nothing.
std::optional<double> ZAV_ParseCommanded(std::string_view text) {
  const std::string whole(text);
  const char* begin = whole.c_str();
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(begin, &end);
  // The test rejects text with no number at its start, values out of the double's range, and "inf"
  // or "nan", which strtod accepts.
  if (end == begin || errno == ERANGE || !std::isfinite(value)) {
    return std::nullopt;
  }
  for (const char* rest = end; *rest != '\0'; ++rest) {
    if (*rest != ' ' && *rest != '\t') {
      return std::nullopt;
    }
  }
  return value;
}

std::string ZAV_FormatInfoMessage(const ZAV_TimeOfDay& time, std::string_view message) {
  const std::string clock = ZAV_FormatText("%02u:%02u:%02u", time.ZAV_Hours, time.ZAV_Minutes, time.ZAV_Seconds);
  return ZAV_FormatText("%s %s", clock.c_str(), std::string(message).c_str());
}

std::string ZAV_FormatPixelReport(platform::COLORREF colour, platform::POINT client, platform::POINT screen) {
  return ZAV_FormatText("0x%08X\r\nClient (%i,%i)\r\nScreen (%i,%i)\r\n", colour, client.x, client.y, screen.x,
                        screen.y);
}

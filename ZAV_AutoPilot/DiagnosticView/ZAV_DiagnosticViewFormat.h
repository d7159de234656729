#pragma once
// The diagnostic view's texts: measured values, coordinates, commanded
// values, the "Info:" box's messages and the pixel report.

#include <optional>
#include <string>
#include <string_view>

#include "ZAV_Platform/Core/Types.h"

// Shown for a value that was not read.
inline constexpr const char* ZAV_NoValueText = "???";

// "%7.1f", or "???" without a value.
std::string ZAV_FormatMeasured(bool hasAValue, double value);
// "%7.6f", or "???" without a value: latitudes and longitudes.
std::string ZAV_FormatCoordinate(bool hasAValue, double value);
// A commanded value as it is typed: 500, -3.5.
std::string ZAV_FormatCommanded(double value);
// The number a commanded box holds; none unless the whole text (spaces
// around aside) is one.
std::optional<double> ZAV_ParseCommanded(std::string_view text);

// A local time of day.
struct ZAV_TimeOfDay {
  unsigned ZAV_Hours = 0;
  unsigned ZAV_Minutes = 0;
  unsigned ZAV_Seconds = 0;
};
// "hh:mm:ss message".
std::string ZAV_FormatInfoMessage(const ZAV_TimeOfDay& time, std::string_view message);
// The colour, the client point and the screen point, one a line.
std::string ZAV_FormatPixelReport(platform::COLORREF colour, platform::POINT client, platform::POINT screen);

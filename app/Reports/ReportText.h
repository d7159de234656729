#pragma once
// Pieces of text the commands' reports share.

#include <string>

#include "app/Flights/ProgramSetup.h"

namespace ornavel {

// Virtual time flown, rounded to the second: "4:05", or with hours "1:04:05".
std::string ClockText(double seconds);
std::string ClockTextWithHours(double seconds);

// Where the flight starts: "flying at 3000 ft, 120 kt, heading 270", "standing on EGLL 27", or
// for Google Earth "flying the Google Earth found (automation interface, real clock)".
std::string StartText(const ProgramSetup& setup);

}  // namespace ornavel

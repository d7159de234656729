#pragma once
// Pieces of text the commands' reports share.

#include <string>

namespace ornavel {

// Virtual time flown, rounded to the second: "4:05", or with hours "1:04:05".
std::string ClockText(double seconds);
std::string ClockTextWithHours(double seconds);

}  // namespace ornavel

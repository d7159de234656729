#pragma once
// Pieces of the options made of several parts ("ALT,SPEED,HEADING",
// "DIR/KT", "WHAT@SECONDS+DURATION"): the parts, each part as a number in
// its range, and a text quoted for a message.

#include <string>
#include <string_view>
#include <vector>

namespace ornavel {

// The parts of a text between separators, or an empty list when a part is empty.
std::vector<std::string_view> SplitOptionText(std::string_view text, char separator);

// One part as a number within its range; what is wrong with it otherwise
// ("the speed: ...", "the speed 901 is out of range (60 to 900)").
std::string ReadOptionPart(std::string_view part, std::string_view what, double low, double high, double& value);

std::string Quoted(std::string_view text);

}  // namespace ornavel

#pragma once
// Sounds a number on the PC speaker so that a failure can be told by ear
// without a screen: an opening of six tones, one tone per digit, and a
// closing tone, 200 ms each. A text with anything but decimal digits sounds
// nothing.

#include <string_view>

void ZAV_BeepTheNumber(std::string_view digits);

/*
 * Plays a fixed opening, one tone per decimal digit and a closing tone, each 200 ms, through
 * platform::Beep.
 */
#include "ZAVLIB/ZAV_BeepTheNumber.h"

#include <algorithm>

#include "ZAV_Platform/Core/Speaker.h"

namespace {

constexpr platform::DWORD kToneMilliseconds = 200;
// Above hearing: a pause that still takes its time.
constexpr platform::DWORD kSilence = 30000;
constexpr platform::DWORD kOpening[] = {kSilence, 262, 524, 262, 524, kSilence};
constexpr platform::DWORD kDigitTones[10] = {262, 294, 330, 349, 392, 440, 494, 524, 588, 660};

}  // namespace

void ZAV_BeepTheNumber(std::string_view digits) {
  // This is checked before any sound, so an invalid text plays nothing; an empty text passes and
  // plays only the opening and closing.
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return;
  }
  for (platform::DWORD frequency : kOpening) {
    platform::Beep(frequency, kToneMilliseconds);
  }
  for (char digit : digits) {
    // Because of the check above, digit - '0' is 0…9, so the table index stays in range.
    platform::Beep(kDigitTones[digit - '0'], kToneMilliseconds);
  }
  platform::Beep(kSilence, kToneMilliseconds);
}

/*
 * Sounds a start tone on construction and an end tone on destruction, with unset arguments filled
 * in here and the end values kept for the destructor.
 */
#include "ZAVLIB/ZAV_ScopedBeep.h"

#include "ZAV_Platform/Core/Speaker.h"

ZAV_ScopedBeep::ZAV_ScopedBeep(bool enabled, platform::DWORD frequency, platform::DWORD milliseconds,
                               platform::DWORD endFrequency, platform::DWORD endMilliseconds)
    : ZAV_Enabled(enabled) {
  if (milliseconds == 0) {
    milliseconds = 20;
  }
  // Integer arithmetic, multiplying before dividing: a 900 Hz start tone gives an 800 Hz end tone.
  ZAV_EndFrequency = endFrequency != 0 ? endFrequency : frequency * 8 / 9;
  ZAV_EndMilliseconds = endMilliseconds != 0 ? endMilliseconds : milliseconds;
  if (ZAV_Enabled) {
    platform::Beep(frequency, milliseconds);
  }
}

ZAV_ScopedBeep::~ZAV_ScopedBeep() {
  if (ZAV_Enabled) {
    platform::Beep(ZAV_EndFrequency, ZAV_EndMilliseconds);
  }
}

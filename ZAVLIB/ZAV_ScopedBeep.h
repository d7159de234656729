#pragma once
// Marks the start and the end of a stretch of work on the PC speaker:
// one tone on construction, another on destruction, when enabled.
// Unset (0) arguments: 20 ms, an end tone of eight-ninths of the start
// tone's frequency, and the start tone's duration.

#include "ZAV_Platform/Core/Types.h"

class ZAV_ScopedBeep {
 public:
  ZAV_ScopedBeep(bool enabled, platform::DWORD frequency, platform::DWORD milliseconds = 0,
                 platform::DWORD endFrequency = 0, platform::DWORD endMilliseconds = 0);
  ~ZAV_ScopedBeep();
  ZAV_ScopedBeep(const ZAV_ScopedBeep&) = delete;
  ZAV_ScopedBeep& operator=(const ZAV_ScopedBeep&) = delete;

 private:
  bool ZAV_Enabled;
  platform::DWORD ZAV_EndFrequency;
  platform::DWORD ZAV_EndMilliseconds;
};

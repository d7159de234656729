/*
 * Plays the approach-marker tones on a worker thread: a zone message picks a row of the pattern
 * table, and each tick of the thread's own timer plays the next tone and restarts the timer. The
 * tone counter is reset on each zone change and picks the even or odd tone length.
 */
#include "ZAV_AutoPilot/Workers/ZAV_Thread_MarkerTones.h"

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Speaker.h"

using platform::LPARAM;
using platform::WPARAM;

const platform::CRuntimeClass ZAV_Thread_MarkerTones::classZAV_Thread_MarkerTones{
    "ZAV_Thread_MarkerTones", &platform::CreateThreadObject<ZAV_Thread_MarkerTones>};

namespace {

struct ZAV_MarkerPattern {
  platform::DWORD frequency;   // 0: no tone
  platform::DWORD evenTickMs;  // tone length when the tone counter is even
  platform::DWORD oddTickMs;   // ... and when it is odd
  platform::UINT periodMs;     // 0: no timer
};

constexpr ZAV_MarkerPattern ZAV_MarkerPatterns[ZAV_Thread_MarkerTones::ZAV_NZones] = {
    {0, 0, 0, 0},           // none
    {400, 300, 300, 200},   // outer
    {1300, 110, 330, 110},  // middle: dot, dash, dot ...
    {3000, 110, 110, 110},  // inner
};

}  // namespace

int ZAV_Thread_MarkerTones::ExitInstance() {
  ZAV_ToneTimer.ZAV_Stop();
  return ZAV_Thread::ExitInstance();
}

const platform::ThreadMessageMap* ZAV_Thread_MarkerTones::GetMessageMap() const {
  static const platform::ThreadMessageEntry entries[] = {
      platform::ON_THREAD_MESSAGE(ZAV_MSG_MARKER_ZONE, &ZAV_Thread_MarkerTones::ZAV_OnZone),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_MARKER_TICK, &ZAV_Thread_MarkerTones::ZAV_OnTick),
  };
  static const platform::ThreadMessageMap map{ZAV_Thread::GetMessageMap(), entries};
  return &map;
}

void ZAV_Thread_MarkerTones::ZAV_OnZone(WPARAM wParam, LPARAM /*lParam*/) {
  const auto zone = static_cast<int>(static_cast<long>(wParam));
  ZAV_CHECK(zone >= 0 && zone < ZAV_NZones);
  // A repeated zone returns here, so the pattern under way keeps its counter and timing instead of
  // restarting.
  if (zone == ZAV_Zone) {
    return;
  }
  ZAV_Zone = zone;
  // Counter 0 makes the first tone of a new zone use evenTickMs; for the middle zone the ticks
  // then give 110, 330, 110 ms and so on.
  ZAV_ToneCounter = 0;
  ZAV_Play();
}

void ZAV_Thread_MarkerTones::ZAV_OnTick(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  ++ZAV_ToneCounter;
  ZAV_Play();
}

void ZAV_Thread_MarkerTones::ZAV_Play() {
  // The timer is stopped first and restarted below only when the pattern has a period, so zone 0
  // ends with the timer stopped.
  ZAV_ToneTimer.ZAV_Stop();
  const ZAV_MarkerPattern& pattern = ZAV_MarkerPatterns[ZAV_Zone];
  if (pattern.frequency != 0 && ZAV_MarkerTonesEnabled.load()) {
    platform::Beep(pattern.frequency, ZAV_ToneCounter % 2 == 0 ? pattern.evenTickMs : pattern.oddTickMs);
  }
  if (pattern.periodMs != 0) {
    ZAV_ToneTimer.ZAV_Start(this, pattern.periodMs, ZAV_MSG_MARKER_TICK, 0, 0);
  }
}

#pragma once
// The worker thread that sounds the approach marker beacons while the
// autopilot lands: it repeats the current zone's tone pattern, one tone per
// tick of its own timer, until the zone changes. The tones sound only while
// "Marker tones" (ZAV_MarkerTonesEnabled) is on; the ticks go on regardless,
// so switching it on mid-approach brings the tones in at the next tick.
//
//   zone  beacon  Hz    tone, ms                          period, ms
//   0     none    -     -                                 no timer
//   1     outer   400   300                               200
//   2     middle  1300  110 on even ticks, 330 on odd     110
//   3     inner   3000  110                               110
//
// The period runs from the end of the tone (Beep blocks for its length).
//
// Thread messages handled:
//   ZAV_MSG_MARKER_ZONE    WPARAM: the zone 0 ... 3; a new zone starts its
//                          pattern from the first tick, the same zone changes nothing
//   ZAV_MSG_MARKER_TICK    its own timer: the next tone
//   ZAV_MSG_QUIT_THREAD    quit
// Messages posted:
//   ZAV_MSG_MARKER_TICK    to itself, through its ZAV_Timer

#include "ZAVLIB/ZAV_Timer.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_AutoPilot/Threads/ZAV_Thread.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_Thread_MarkerTones : public ZAV_Thread {
 public:
  static const platform::CRuntimeClass classZAV_Thread_MarkerTones;
  static constexpr int ZAV_NZones = 4;

  ZAV_Thread_MarkerTones() = default;

  int ExitInstance() override;
  const platform::CRuntimeClass* GetRuntimeClass() const override { return &classZAV_Thread_MarkerTones; }

 protected:
  const platform::ThreadMessageMap* GetMessageMap() const override;

 private:
  void ZAV_OnZone(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnTick(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_Play();

  ZAV_Timer ZAV_ToneTimer;
  int ZAV_Zone = 0;
  int ZAV_ToneCounter = 0;
};

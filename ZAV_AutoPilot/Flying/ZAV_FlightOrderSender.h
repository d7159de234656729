#pragma once
// Sends what a flying step ordered (ZAV_FlightOrders), on the flying thread,
// in the record's order:
//   main window    the sequences' reports (ZAV_MSG_MARKER_ZONE,
//                  ZAV_MSG_OPTIONS_CHANGED, ZAV_MSG_FLIGHTPLAN_DONE,
//                  ZAV_MSG_CURRENT_WAYPOINT, ZAV_MSG_FLIGHTPLAN_ETA), a
//                  signed value as LPARAM's bits in WPARAM
//   render window  the gear key ("G" down and up), the wheel-brake keys
//                  (comma and period, both down or both up), the stick's
//                  double click, and a steering key held for its time: the
//                  thread sleeps, on the platform clock, between its two
//                  messages, the second marked as a key that was down
//   throttle       ZAV_MSG_THROTTLE_PRESS, only while the busy counter is 0:
//                  raised here, lowered by the throttle thread when its press
//                  is done; a press ordered while it is busy is dropped
//   HUD thread     ZAV_MSG_SHOW_POINT, the click on the screen, with "Flash
//                  stick position" on
// and calls the COM interface thread's wake-up when a sequence asks for a
// fresh reading. Any listener may be missing: what would go to it is dropped.

#include <functional>

#include "ZAVLIB/ZAV_InterlockedLong.h"
#include "ZAV_AutoPilot/Flying/ZAV_FlightOrders.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_FlightOrderSender {
 public:
  void ZAV_SetListeners(platform::CWnd* pMainWindow, platform::CWinThread* pThrottleThread,
                        platform::CWinThread* pHUDThread, std::function<void()> wakeUpCOMAPI);
  // Given to the throttle thread, which lowers it when a press is done.
  ZAV_InterlockedLong& ZAV_GetThrottleBusyCounter() { return ZAV_ThrottleBusyCounter; }

  void ZAV_Send(const ZAV_FlightOrders& orders);

 private:
  void ZAV_SendSequenceOrder(platform::HWND renderWindow, const ZAV_FlightOrders::ZAV_SequenceOrder& order);
  void ZAV_SendClick(platform::HWND renderWindow, const ZAV_StickClick& click);
  void ZAV_SendThrottlePress(int milliseconds);
  static void ZAV_SendBrakeKeys(platform::HWND renderWindow, platform::UINT message);
  static void ZAV_SendSteering(platform::HWND renderWindow, const ZAV_FlightOrders::ZAV_SteeringOrder& steering);

  platform::CWnd* ZAV_pCWnd_MainWindow = nullptr;
  platform::CWinThread* ZAV_pCWinThread_Throttle = nullptr;
  platform::CWinThread* ZAV_pCWinThread_HUD = nullptr;
  std::function<void()> ZAV_WakeUpCOMAPIFunction;
  ZAV_InterlockedLong ZAV_ThrottleBusyCounter;
};

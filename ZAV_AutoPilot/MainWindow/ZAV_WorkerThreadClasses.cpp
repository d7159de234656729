/*
 * Provides the program's single set of worker thread classes and the function that tells the made
 * threads about the main window and each other. ZAV_TheWorkerThreadClasses hands out one record
 * holding the five runtime classes and Introduce, which the main window calls once after making
 * all five threads.
 */
#include "ZAV_AutoPilot/MainWindow/ZAV_WorkerThreadClasses.h"

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/Flying/ZAV_Thread_FlyThePlane.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_Thread_HUD.h"
#include "ZAV_AutoPilot/Workers/ZAV_ThreadForThrottle.h"
#include "ZAV_AutoPilot/Workers/ZAV_Thread_COMAPI.h"
#include "ZAV_AutoPilot/Workers/ZAV_Thread_MarkerTones.h"

namespace {

// Casts each thread to its concrete class and checks every cast. The COM interface thread gets
// direct pointers to its peers, the HUD and flying threads reach it only through the wake-up
// callable, and the marker tones thread is passed over.
void Introduce(platform::CWnd* pMainWindow, platform::CWinThread* pCOMAPI, platform::CWinThread* pHUD,
               platform::CWinThread* pFlyThePlane, platform::CWinThread* pThrottle,
               platform::CWinThread* /*pMarkerTones: told nothing*/) {
  // Each thread as its own class; a thread of another class is a broken start-up.
  auto* com = dynamic_cast<ZAV_Thread_COMAPI*>(pCOMAPI);
  auto* hud = dynamic_cast<ZAV_Thread_HUD*>(pHUD);
  auto* fly = dynamic_cast<ZAV_Thread_FlyThePlane*>(pFlyThePlane);
  auto* throttle = dynamic_cast<ZAV_ThreadForThrottle*>(pThrottle);
  ZAV_CHECK(com != nullptr);
  ZAV_CHECK(hud != nullptr);
  ZAV_CHECK(fly != nullptr);
  ZAV_CHECK(throttle != nullptr);
  // The COM interface thread outlives every call: all five end before any is deleted.
  const auto wakeUpCOMAPI = [com] { com->ZAV_WakeUp(); };
  com->ZAV_SetListeners(pMainWindow, fly, throttle, hud);
  hud->ZAV_SetListeners(pMainWindow, fly, wakeUpCOMAPI);
  fly->ZAV_SetListeners(pMainWindow, throttle, hud, wakeUpCOMAPI);
  throttle->ZAV_SetMainWindow(pMainWindow);
}

}  // namespace

const ZAV_WorkerThreadClasses& ZAV_TheWorkerThreadClasses() {
  // A function-local static, built on the first call; every caller gets the same record.
  static const ZAV_WorkerThreadClasses classes{
      .ZAV_pCOMAPIClass = &ZAV_Thread_COMAPI::classZAV_Thread_COMAPI,
      .ZAV_pHUDClass = &ZAV_Thread_HUD::classZAV_Thread_HUD,
      .ZAV_pFlyThePlaneClass = &ZAV_Thread_FlyThePlane::classZAV_Thread_FlyThePlane,
      .ZAV_pThrottleClass = &ZAV_ThreadForThrottle::classZAV_ThreadForThrottle,
      .ZAV_pMarkerTonesClass = &ZAV_Thread_MarkerTones::classZAV_Thread_MarkerTones,
      .ZAV_Introduce = Introduce,
  };
  return classes;
}

#pragma once
// The five worker threads the main window makes, by thread class, and how
// they are told about each other. The program uses ZAV_TheWorkerThreadClasses();
// tests of the main window give stand-ins of their own.

#include <functional>

#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/CWnd.h"

struct ZAV_WorkerThreadClasses {
  // Made suspended.
  const platform::CRuntimeClass* ZAV_pCOMAPIClass = nullptr;
  const platform::CRuntimeClass* ZAV_pHUDClass = nullptr;
  const platform::CRuntimeClass* ZAV_pFlyThePlaneClass = nullptr;
  // Made running.
  const platform::CRuntimeClass* ZAV_pThrottleClass = nullptr;
  const platform::CRuntimeClass* ZAV_pMarkerTonesClass = nullptr;

  // Gives each thread the window and the peers it posts to. Called once, on
  // the main window's thread, with all five made and the first three not yet
  // resumed; each pointer is an object of the class above.
  std::function<void(platform::CWnd* pMainWindow, platform::CWinThread* pCOMAPI, platform::CWinThread* pHUD,
                     platform::CWinThread* pFlyThePlane, platform::CWinThread* pThrottle,
                     platform::CWinThread* pMarkerTones)>
      ZAV_Introduce;
};

// ZAV_Thread_COMAPI, ZAV_Thread_HUD, ZAV_Thread_FlyThePlane,
// ZAV_ThreadForThrottle and ZAV_Thread_MarkerTones.
const ZAV_WorkerThreadClasses& ZAV_TheWorkerThreadClasses();

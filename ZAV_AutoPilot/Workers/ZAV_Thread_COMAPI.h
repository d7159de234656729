#pragma once
// The worker thread that asks the simulator, through its automation
// interface, where the camera is, and publishes what it learnt as one
// ZAV_APIValues record: once on starting, then every 10 s (every 1 s with
// ZAV_FastCOMAPI), sooner when woken. It runs while the command record's
// mode word is 0 or 1 and stops at 2; "COMAPI" (ZAV_COMAPIReadingEnabled)
// only switches the reading itself off, the cycling goes on.
//
// Thread messages handled:
//   ZAV_MSG_COMAPI_CYCLE   posted to itself: one reading, then the wait;
//                          however many are queued, one reading runs
//   ZAV_MSG_COMMANDS       WPARAM: a ZAV_InterlockedObject<ZAV_AutopilotCommand>;
//                          merged, then start (mode 0, 1) or stop (mode 2).
//                          Taken during the wait too, so a stop ends it at once
//   ZAV_MSG_QUIT_THREAD    quit; ends the wait at once as well
// Messages posted:
//   ZAV_MSG_APIVALUES      to the main window, then the flying, HUD and
//                          throttle threads, after a good reading or one that
//                          found the render window (WPARAM: the published record)
//   ZAV_MSG_COMAPI_CYCLE   to itself, after each wait
// Called from other threads: ZAV_WakeUp (any time), ZAV_SetListeners (before
// the thread runs).

#include <atomic>
#include <memory>

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_AutoPilot/Threads/ZAV_Thread.h"
#include "ZAV_Platform/Core/Automation.h"
#include "ZAV_Platform/Core/CEvent.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_Thread_COMAPI : public ZAV_Thread {
 public:
  static const platform::CRuntimeClass classZAV_Thread_COMAPI;
  static constexpr platform::DWORD ZAV_CycleMilliseconds = 10000;
  static constexpr platform::DWORD ZAV_FastCycleMilliseconds = 1000;

  ZAV_Thread_COMAPI();

  // Where the records go: the main window, then the flying, throttle and HUD
  // threads (any may be null). Set once, before the thread runs.
  void ZAV_SetListeners(platform::CWnd* pWindow, platform::CWinThread* pFlyingThread,
                        platform::CWinThread* pThrottleThread, platform::CWinThread* pHUDThread);
  // Any thread: the render window is asked for again in the next reading,
  // and a wait under way ends at once.
  void ZAV_WakeUp();

  bool InitInstance() override;
  int ExitInstance() override;
  const platform::CRuntimeClass* GetRuntimeClass() const override { return &classZAV_Thread_COMAPI; }

 protected:
  const platform::ThreadMessageMap* GetMessageMap() const override;

 private:
  void ZAV_OnCycle(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnCommands(platform::WPARAM wParam, platform::LPARAM lParam);

  void ZAV_StartWork();
  void ZAV_EndWork();
  void ZAV_ReleaseCOM();
  void ZAV_ReadAPI();
  void ZAV_ProbeTerrain(bool& good);
  void ZAV_ReadCamera(platform::ICameraInfoGE& camera, bool& good);
  void ZAV_PublishAPIValues();
  // False when the quit message is waiting (no further cycle then).
  bool ZAV_WaitForNextCycle();

  ZAV_AutopilotCommand ZAV_vZAV_AutopilotCommand;
  platform::ComPtr<platform::IApplicationGE> ZAV_pIApplicationGE;
  bool ZAV_COMInitialised = false;
  // Set by ZAV_WakeUp from any thread.
  std::atomic<bool> ZAV_RefreshRenderWindow{false};
  std::atomic<bool> ZAV_WokenUp{false};

  ZAV_APIValues ZAV_vZAV_APIValues;
  ZAV_InterlockedObject<ZAV_APIValues> ZAV_PublishedAPIValues;

  platform::CWnd* ZAV_pCWnd_MainWindow = nullptr;
  platform::CWinThread* ZAV_pCWinThread_FlyThePlane = nullptr;
  platform::CWinThread* ZAV_pCWinThread_Throttle = nullptr;
  platform::CWinThread* ZAV_pCWinThread_HUD = nullptr;

  // Auto-reset. Set by ZAV_WakeUp and by every message posted to the thread;
  // shared so that a poster still holding the thread's waker never outlives it.
  std::shared_ptr<platform::CEvent> ZAV_pCEvent_WakeUp;
};

#pragma once
// The worker thread that watches the simulator's HUD. When measuring starts
// it locates the HUD and sets up its twelve readers; then, twice a second,
// it reads the instruments and publishes one ZAV_Thread_HUD_Stuff record.
//
// Thread messages handled (each first takes the render window's handle from
// the command record, else from the COM interface record, else 0):
//   ZAV_MSG_HUD_TICK      its own 500 ms timer: one measuring cycle
//   ZAV_MSG_COMMANDS      WPARAM: a ZAV_InterlockedObject<ZAV_AutopilotCommand>;
//                         merged, then start (mode 0, 1) or stop (mode 2)
//   ZAV_MSG_APIVALUES     WPARAM: a ZAV_InterlockedObject<ZAV_APIValues>;
//                         copied, then the same start/stop decision
//   ZAV_MSG_REPLAY_IMAGE  WPARAM: kind (0 altitude, 1 bank top, 2 bank
//                         bottom, 3 bank left, 4 bank right, 6 speed, 8
//                         vertical speed); LPARAM: a std::string* file name,
//                         owned by the message (ZAV_PostReplayImage)
//   ZAV_MSG_SHOW_AREAS    the first eleven readers' rectangles, complemented
//   ZAV_MSG_SHOW_POINT    WPARAM x, LPARAM y: a marked disc there
//   WM_APP+21             quit
// Messages posted:
//   ZAV_MSG_HUDVALUES     to the main window and the flying thread after a
//                         cycle that read anything (WPARAM: the published record)
//   ZAV_MSG_COMMANDS      to the main window after a speed reading with
//                         Auto-Sensitivity on (WPARAM: the published command copy)
//   ZAV_MSG_ERROR         to the main window when a cycle fails outside the
//                         program (WPARAM: the ZAV_ErrorType)

#include <functional>
#include <string>

#include "ZAVLIB/ZAV_InterlockedLong.h"
#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAVLIB/ZAV_TimeStamp.h"
#include "ZAVLIB/ZAV_Timer.h"
#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_HUDReaders.h"
#include "ZAV_AutoPilot/Threads/ZAV_Thread.h"
#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/CWnd.h"

class ZAV_Thread_HUD : public ZAV_Thread {
 public:
  static const platform::CRuntimeClass classZAV_Thread_HUD;
  static constexpr platform::UINT ZAV_TickMilliseconds = 500;

  // Replay kinds.
  enum ZAV_ReplayKind {
    ZAV_REPLAY_ALTITUDE = 0,
    ZAV_REPLAY_BANK_TOP = 1,
    ZAV_REPLAY_BANK_BOTTOM = 2,
    ZAV_REPLAY_BANK_LEFT = 3,
    ZAV_REPLAY_BANK_RIGHT = 4,
    ZAV_REPLAY_SPEED = 6,
    ZAV_REPLAY_VERTICAL_SPEED = 8
  };

  // Loads the character templates last.
  ZAV_Thread_HUD();

  // Set once by the main window before the thread runs: where the records
  // and errors go, and how to ask the COM interface thread to look for the
  // render window again.
  void ZAV_SetListeners(platform::CWnd* pMainWindow, platform::CWinThread* pFlyingThread,
                        std::function<void()> wakeUpCOMAPI);

  // Posts a replay request; the thread takes over the copy of the file name.
  static bool ZAV_PostReplayImage(platform::CWinThread* pHUDThread, int kind, const std::string& fileName);

  bool InitInstance() override;
  int ExitInstance() override;
  const platform::CRuntimeClass* GetRuntimeClass() const override { return &classZAV_Thread_HUD; }

  // The handle the last message found.
  platform::HWND ZAV_GetRenderHwnd() const { return GoogleEarth_RenderHwnd; }
  // The template set the readers share.
  const ZAV_MatchCharacters& ZAV_GetMatchCharacters() const { return ZAV_vZAV_MatchCharacters; }

 protected:
  const platform::ThreadMessageMap* GetMessageMap() const override;

 private:
  void ZAV_OnTick(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnCommands(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnAPIValues(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnReplayImage(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnShowAreas(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnShowPoint(platform::WPARAM wParam, platform::LPARAM lParam);

  void ZAV_TakeRenderHwnd();
  void ZAV_StartOrStop();
  void ZAV_StartMeasuring();
  void ZAV_EndWork();
  void ZAV_ScanHUD();
  void ZAV_PostError(int error);
  bool ZAV_HUDIsSetUp() const { return ZAV_vZAV_HUDReaders.ZAV_ClientRectOnScreen.ZAV_HasAValue(); }

  ZAV_Timer ZAV_TickTimer;
  ZAV_TimeStamp ZAV_StartOfMeasuring;
  int ZAV_CycleCounter = 0;
  ZAV_InterlockedLong ZAV_BusyCounter;

  ZAV_MatchCharacters ZAV_vZAV_MatchCharacters;
  ZAV_HUDReaders ZAV_vZAV_HUDReaders;

  ZAV_AutopilotCommand ZAV_vZAV_AutopilotCommand;
  ZAV_APIValues ZAV_vZAV_APIValues;
  ZAV_InterlockedObject<ZAV_AutopilotCommand> ZAV_PublishedCommands;

  ZAV_Thread_HUD_Stuff ZAV_vZAV_Thread_HUD_Stuff;
  ZAV_InterlockedObject<ZAV_Thread_HUD_Stuff> ZAV_PublishedHUDStuff;

  platform::HWND GoogleEarth_RenderHwnd = 0;
  platform::CWnd* ZAV_pCWnd_MainWindow = nullptr;
  platform::CWinThread* ZAV_pCWinThread_FlyThePlane = nullptr;
  std::function<void()> ZAV_WakeUpCOMAPI;
};

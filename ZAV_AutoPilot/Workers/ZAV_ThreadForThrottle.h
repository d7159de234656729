#pragma once
// The worker thread that moves the simulator's throttle by holding Page Up
// (more power) or Page Down (less) in the render window for a short time,
// so that the flying thread never waits for a press. It holds the key until
// the simulator's process has used processor time, a sign that the key was
// taken in: at most 10 waits of the press time (at most 50 ms) each.
//
// Thread messages handled:
//   ZAV_MSG_APIVALUES              WPARAM: a ZAV_InterlockedObject<ZAV_APIValues>;
//                                  copied (its render window is pressed on)
//   ZAV_MSG_THROTTLE_PRESS         WPARAM: the signed press time in ms (an int
//                                  through WPARAM): > 0 more power, else less
//   ZAV_MSG_THROTTLE_BUSY_COUNTER  WPARAM: the flying thread's ZAV_InterlockedLong,
//                                  lowered by 1 after every press, failed or not
//   ZAV_MSG_QUIT_THREAD            quit
// Messages posted:
//   ZAV_MSG_THROTTLE_ERROR         to the main window when a press fails
//                                  (WPARAM: the ZAV_ErrorType: 1 no render
//                                  window, 2 no process, 3 no process times)
//   WM_KEYDOWN, WM_KEYUP           VK_PRIOR or VK_NEXT, to the render window

#include "ZAVLIB/ZAV_InterlockedLong.h"
#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_AutoPilot/Threads/ZAV_Thread.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/ProcessTimes.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_ThreadForThrottle : public ZAV_Thread {
 public:
  static const platform::CRuntimeClass classZAV_ThreadForThrottle;
  static constexpr int ZAV_LongestPressMilliseconds = 50;
  static constexpr int ZAV_MostWaits = 10;
  // Query information, read and write memory, and the rest the simulator
  // was always opened with.
  static constexpr platform::DWORD ZAV_ProcessAccess = 0x43A;
  static constexpr platform::LPARAM ZAV_KeyUpLParam = 0xC0000000;

  ZAV_ThreadForThrottle() = default;

  // Where errors go. Set once, before the thread runs.
  void ZAV_SetMainWindow(platform::CWnd* pMainWindow);

  const platform::CRuntimeClass* GetRuntimeClass() const override { return &classZAV_ThreadForThrottle; }

 protected:
  const platform::ThreadMessageMap* GetMessageMap() const override;

 private:
  void ZAV_OnAPIValues(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnPress(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnBusyCounter(platform::WPARAM wParam, platform::LPARAM lParam);

  // Throws a ZAV_ErrorType when the simulator's window or process is missing.
  void ZAV_Press(int milliseconds);
  // Reads the process times (ZAV_ErrorType 3 if it cannot) and gives
  // whether the process used processor time since the last reading.
  bool ZAV_ProcessWasBusy(platform::HPROCESS process);

  platform::CWnd* ZAV_pCWnd_MainWindow = nullptr;
  ZAV_InterlockedLong* ZAV_pZAV_InterlockedLong_ThrottleBusy = nullptr;
  ZAV_APIValues ZAV_vZAV_APIValues;
  platform::FILETIME ZAV_KernelTime;
  platform::FILETIME ZAV_UserTime;
};

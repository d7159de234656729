#pragma once
// Posts a chosen message to a window or a thread at a fixed period. The ticks
// come from a platform timer on a hidden window of the timer's own; they are
// delivered through the message loop of the thread that owns that window,
// which is the thread that first started the timer. One ZAV_Timer runs at
// most one platform timer: starting it again replaces target and period.

#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_Timer : public platform::CWnd {
 public:
  ZAV_Timer() = default;
  ~ZAV_Timer() override;

  // Post `MsgId` with the two parameters every `Milliseconds`, to a window /
  // to a thread. Afterwards ZAV_IsRunning() says whether the timer runs.
  void ZAV_Start(platform::CWnd* pCWnd, platform::UINT Milliseconds, platform::UINT MsgId, platform::WPARAM wparam,
                 platform::LPARAM lparam);
  void ZAV_Start(platform::CWinThread* pCWinThread, platform::UINT Milliseconds, platform::UINT MsgId,
                 platform::WPARAM wparam, platform::LPARAM lparam);
  void ZAV_Stop();
  bool ZAV_IsRunning() const { return ZAV_TimerId != 0; }

 protected:
  platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

 private:
  void ZAV_StartToward(platform::CWnd* pCWnd, platform::CWinThread* pCWinThread, platform::UINT Milliseconds,
                       platform::UINT MsgId, platform::WPARAM wparam, platform::LPARAM lparam);
  void ZAV_StartPlatformTimer(platform::UINT Milliseconds);
  static void ZAV_TimerProc(platform::HWND hWnd, platform::UINT message, platform::UINT_PTR idEvent,
                            platform::DWORD time);

  platform::UINT_PTR ZAV_TimerId = 0;  // the platform timer; 0 = not running
  platform::CWnd* ZAV_pCWnd_PostMessagesHere = nullptr;
  platform::CWinThread* ZAV_pCWinThread_PostMessagesHere = nullptr;
  platform::UINT ZAV_MsgId = 0;
  platform::WPARAM ZAV_wparam = 0;
  platform::LPARAM ZAV_lparam = 0;
};

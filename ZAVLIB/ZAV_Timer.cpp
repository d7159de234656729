/*
 * The timer is itself a hidden window. Starting it stores the target and message in members, stops
 * any running platform timer, creates the window on the first start and sets a platform timer
 * whose id is the object's own address. The static callback turns that id back into the object and
 * posts the stored message to whichever targets are set. Stopping kills the timer, and a
 * WM_DESTROY zeroes the id because the window's timers go with it.
 */
#include "ZAVLIB/ZAV_Timer.h"

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_Platform/Core/Timer.h"
#include "ZAV_Platform/Core/Window.h"

// Stop comes before DestroyWindow so that KillTimer still has the window handle.
ZAV_Timer::~ZAV_Timer() {
  ZAV_Stop();
  DestroyWindow();
}

void ZAV_Timer::ZAV_Start(platform::CWnd* pCWnd, platform::UINT Milliseconds, platform::UINT MsgId,
                          platform::WPARAM wparam, platform::LPARAM lparam) {
  ZAV_StartToward(pCWnd, nullptr, Milliseconds, MsgId, wparam, lparam);
}

void ZAV_Timer::ZAV_Start(platform::CWinThread* pCWinThread, platform::UINT Milliseconds, platform::UINT MsgId,
                          platform::WPARAM wparam, platform::LPARAM lparam) {
  ZAV_StartToward(nullptr, pCWinThread, Milliseconds, MsgId, wparam, lparam);
}

void ZAV_Timer::ZAV_StartToward(platform::CWnd* pCWnd, platform::CWinThread* pCWinThread, platform::UINT Milliseconds,
                                platform::UINT MsgId, platform::WPARAM wparam, platform::LPARAM lparam) {
  // Each public overload passes one target and null for the other, so a restart toward a thread no
  // longer posts to a window set before.
  ZAV_pCWnd_PostMessagesHere = pCWnd;
  ZAV_pCWinThread_PostMessagesHere = pCWinThread;
  ZAV_MsgId = MsgId;
  ZAV_wparam = wparam;
  ZAV_lparam = lparam;
  ZAV_StartPlatformTimer(Milliseconds);
}

void ZAV_Timer::ZAV_StartPlatformTimer(platform::UINT Milliseconds) {
  ZAV_Stop();
  // The hidden window is made by the thread that first starts the timer, so
  // the ticks come through that thread's message loop.
  if (m_hWnd == 0) {
    // If creation fails, m_hWnd stays 0 and the id below becomes 0, so ZAV_IsRunning reports
    // false.
    Create("", platform::WS_CHILD, platform::kDesktopWindowHandle);
  }
  // Passing this as the event id is what lets the static callback find the object. The id SetTimer
  // returns is what ZAV_Stop later kills.
  ZAV_TimerId = m_hWnd == 0 ? 0
                            : platform::SetTimer(m_hWnd, reinterpret_cast<platform::UINT_PTR>(this), Milliseconds,
                                                 &ZAV_Timer::ZAV_TimerProc);
}

void ZAV_Timer::ZAV_Stop() {
  if (ZAV_TimerId != 0) {
    platform::KillTimer(m_hWnd, ZAV_TimerId);
    ZAV_TimerId = 0;
  }
}

platform::LRESULT ZAV_Timer::WindowProc(platform::UINT message, platform::WPARAM /*wParam*/,
                                        platform::LPARAM /*lParam*/) {
  // The window's timers went with it.
  if (message == platform::WM_DESTROY) {
    ZAV_TimerId = 0;
  }
  return 0;
}

void ZAV_Timer::ZAV_TimerProc(platform::HWND /*hWnd*/, platform::UINT /*message*/, platform::UINT_PTR idEvent,
                              platform::DWORD /*time*/) {
  // idEvent is the object address given to SetTimer in ZAV_StartPlatformTimer.
  ZAV_Timer* pZAV_Timer = reinterpret_cast<ZAV_Timer*>(idEvent);
  if (pZAV_Timer->ZAV_pCWnd_PostMessagesHere != nullptr) {
    // A post that fails is reported through ZAV_CHECK rather than ignored.
    ZAV_CHECK(pZAV_Timer->ZAV_pCWnd_PostMessagesHere->PostMessage(pZAV_Timer->ZAV_MsgId, pZAV_Timer->ZAV_wparam,
                                                                  pZAV_Timer->ZAV_lparam) != 0);
  }
  if (pZAV_Timer->ZAV_pCWinThread_PostMessagesHere != nullptr) {
    ZAV_CHECK(pZAV_Timer->ZAV_pCWinThread_PostMessagesHere->PostThreadMessage(
                  pZAV_Timer->ZAV_MsgId, pZAV_Timer->ZAV_wparam, pZAV_Timer->ZAV_lparam) != 0);
  }
}

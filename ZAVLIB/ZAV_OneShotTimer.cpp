/*
 * Posts one delayed message from a thread started for each request. The request is copied into a
 * heap record that only the thread's function uses. That function sleeps, posts to the window
 * and/or the thread, and deletes the record. Nothing waits for or stops the thread.
 */
#include "ZAVLIB/ZAV_OneShotTimer.h"

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/Thread.h"
#include "ZAV_Platform/Core/Window.h"

platform::DWORD ZAV_OneShotTimer::ZAV_Start(platform::DWORD Milliseconds, platform::HWND hWnd, platform::DWORD ThreadId,
                                            platform::UINT Msg, platform::WPARAM wParam, platform::LPARAM lParam) {
  // The record outlives this call and is freed only at the end of ZAV_Run.
  auto* pZAV_OneShotTimer_MessageHelper =
      new ZAV_OneShotTimer_MessageHelper{Milliseconds, hWnd, ThreadId, Msg, wParam, lParam};
  return platform::StartThread([pZAV_OneShotTimer_MessageHelper] { ZAV_Run(pZAV_OneShotTimer_MessageHelper); });
}

void ZAV_OneShotTimer::ZAV_Run(ZAV_OneShotTimer_MessageHelper* pZAV_OneShotTimer_MessageHelper) {
  platform::Sleep(pZAV_OneShotTimer_MessageHelper->Milliseconds);
  // Both targets may be set, and each then gets the same message; with both 0 the thread only
  // sleeps and ends.
  if (pZAV_OneShotTimer_MessageHelper->hWnd != 0) {
    ZAV_CHECK(::platform::PostMessage(pZAV_OneShotTimer_MessageHelper->hWnd, pZAV_OneShotTimer_MessageHelper->Msg,
                                      pZAV_OneShotTimer_MessageHelper->wParam,
                                      pZAV_OneShotTimer_MessageHelper->lParam) != 0);
  }
  if (pZAV_OneShotTimer_MessageHelper->ThreadId != 0) {
    ZAV_CHECK(::platform::PostThreadMessage(
                  pZAV_OneShotTimer_MessageHelper->ThreadId, pZAV_OneShotTimer_MessageHelper->Msg,
                  pZAV_OneShotTimer_MessageHelper->wParam, pZAV_OneShotTimer_MessageHelper->lParam) != 0);
  }
  delete pZAV_OneShotTimer_MessageHelper;
}

#pragma once
// A single message posted after a delay. Each request runs on a thread of its
// own, which sleeps for the delay, posts, frees the request and ends.

#include "ZAV_Platform/Core/Types.h"

// One request; it belongs to its thread from start to end.
struct ZAV_OneShotTimer_MessageHelper {
  platform::DWORD Milliseconds = 0;
  platform::HWND hWnd = 0;       // window to post to, or 0
  platform::DWORD ThreadId = 0;  // thread to post to, or 0
  platform::UINT Msg = 0;
  platform::WPARAM wParam = 0;
  platform::LPARAM lParam = 0;
};

class ZAV_OneShotTimer {
 public:
  // Posts `Msg` to the window (if not 0) and to the thread (if not 0) after
  // `Milliseconds`. Gives the identifier of the request's thread.
  static platform::DWORD ZAV_Start(platform::DWORD Milliseconds, platform::HWND hWnd, platform::DWORD ThreadId,
                                   platform::UINT Msg, platform::WPARAM wParam, platform::LPARAM lParam);

 private:
  static void ZAV_Run(ZAV_OneShotTimer_MessageHelper* pZAV_OneShotTimer_MessageHelper);
};

#pragma once
// Passes a message from one source on to every window registered for it.
// Each router is an invisible child of one hidden top-level window made for
// the process; its messages run the procedure it was made with, on the
// thread that made it. A registration names a router window, a message and
// a source; destroying a router removes its registrations.

#include <mutex>
#include <vector>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Core/Window.h"

class ZAV_MessageRouter {
 public:
  // Makes the router's window on the calling thread.
  explicit ZAV_MessageRouter(platform::WNDPROC windowProc);
  ~ZAV_MessageRouter();
  ZAV_MessageRouter(const ZAV_MessageRouter&) = delete;
  ZAV_MessageRouter& operator=(const ZAV_MessageRouter&) = delete;

  platform::HWND ZAV_GetSafeHwnd() const { return ZAV_hWnd; }

  static void ZAV_Register(platform::HWND router, platform::UINT message, platform::HWND source);
  static bool ZAV_IsRegistered(platform::HWND router, platform::UINT message, platform::HWND source);
  // Posts to the router window of every registration naming `message` and
  // `source` that is still a window. A full queue loses that one message;
  // any other failed post is a broken invariant.
  static void ZAV_Route(platform::UINT message, platform::HWND source, platform::WPARAM wParam,
                        platform::LPARAM lParam);
  // The process's hidden top-level window (a child of the desktop).
  static platform::HWND ZAV_GetHiddenTopWindow();

 private:
  struct ZAV_Registration {
    platform::HWND ZAV_Router;
    platform::UINT ZAV_Message;
    platform::HWND ZAV_Source;
  };

  static std::mutex& ZAV_Mutex();
  static std::vector<ZAV_Registration>& ZAV_Registrations();

  platform::HWND ZAV_hWnd = 0;
};

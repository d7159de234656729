/*
 * Keeps a process-wide list of (router window, message, source) registrations and posts a routed
 * message to every router window registered for it. Router windows are children of one shared
 * hidden top window. One mutex guards the registration list and that window's handle.
 */
#include "ZAVLIB/Controls/ZAV_MessageRouter.h"

#include <algorithm>
#include <utility>

#include "ZAVLIB/ZAV_Check.h"

namespace {

// Made by the first router that finds none; again if its thread ended and took it along.
platform::HWND hiddenTopWindow = 0;

}  // namespace

std::mutex& ZAV_MessageRouter::ZAV_Mutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<ZAV_MessageRouter::ZAV_Registration>& ZAV_MessageRouter::ZAV_Registrations() {
  static std::vector<ZAV_Registration> registrations;
  return registrations;
}

platform::HWND ZAV_MessageRouter::ZAV_GetHiddenTopWindow() {
  std::lock_guard lock(ZAV_Mutex());
  if (!platform::IsWindow(hiddenTopWindow)) {
    // Recreated whenever the handle no longer names a window.
    hiddenTopWindow = platform::CreateWindow({}, "ZAV_MessageRouter", 0, platform::kDesktopWindowHandle);
    ZAV_CHECK(hiddenTopWindow != 0);
  }
  return hiddenTopWindow;
}

ZAV_MessageRouter::ZAV_MessageRouter(platform::WNDPROC windowProc) {
  const platform::HWND parent = ZAV_GetHiddenTopWindow();
  // The mutex is released again before the child is created.
  ZAV_hWnd = platform::CreateWindow(std::move(windowProc), {}, platform::WS_CHILD, parent);
  ZAV_CHECK(ZAV_hWnd != 0);
}

ZAV_MessageRouter::~ZAV_MessageRouter() {
  {
    std::lock_guard lock(ZAV_Mutex());
    // Entries are removed before the window is destroyed, so a route started later never picks
    // this handle.
    std::erase_if(ZAV_Registrations(), [this](const ZAV_Registration& r) { return r.ZAV_Router == ZAV_hWnd; });
  }
  platform::DestroyWindow(ZAV_hWnd);
}

void ZAV_MessageRouter::ZAV_Register(platform::HWND router, platform::UINT message, platform::HWND source) {
  std::lock_guard lock(ZAV_Mutex());
  // Duplicates are kept, and each one posts once.
  ZAV_Registrations().push_back({router, message, source});
}

bool ZAV_MessageRouter::ZAV_IsRegistered(platform::HWND router, platform::UINT message, platform::HWND source) {
  std::lock_guard lock(ZAV_Mutex());
  return std::any_of(ZAV_Registrations().begin(), ZAV_Registrations().end(), [&](const ZAV_Registration& r) {
    return r.ZAV_Router == router && r.ZAV_Message == message && r.ZAV_Source == source;
  });
}

void ZAV_MessageRouter::ZAV_Route(platform::UINT message, platform::HWND source, platform::WPARAM wParam,
                                  platform::LPARAM lParam) {
  // Targets are collected under the lock and posted after it is released.
  std::vector<platform::HWND> targets;
  {
    std::lock_guard lock(ZAV_Mutex());
    for (const ZAV_Registration& r : ZAV_Registrations()) {
      if (r.ZAV_Message == message && r.ZAV_Source == source) {
        targets.push_back(r.ZAV_Router);
      }
    }
  }
  for (platform::HWND window : targets) {
    if (!platform::IsWindow(window)) {
      continue;
    }
    // A failed post is accepted while the window still exists; the check fires only when the post
    // failed and the window is gone.
    const bool posted = platform::PostMessage(window, message, wParam, lParam);
    // A post to a live window fails only on a full queue: the not-enough-quota case.
    ZAV_CHECK(posted || platform::IsWindow(window));
  }
}

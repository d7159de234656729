/*
 * Shows how ZAV_MessageRouter passes a message from a source to the routers registered for it.
 * ZAV_Register records a router window together with a message and a source. ZAV_Route posts to
 * every router whose registration matches both, and DispatchWaiting then runs the queued messages
 * through each router's window procedure. Routers are hidden children of one hidden top window
 * over the desktop. A destroyed router loses its registrations, and a post to a full queue is
 * dropped.
 */
#include "ZAVLIB/Controls/ZAV_MessageRouter.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/Window.h"
#include "tests/Support/DispatchWaiting.h"
#include "tests/Support/PostedMessages.h"

namespace {

using test_support::DispatchWaiting;
using test_support::Report;

constexpr platform::UINT kControlValue = platform::WM_APP + 3;
constexpr platform::UINT kOther = platform::WM_APP + 30;
constexpr platform::HWND kMainWindow = 0x2000;
constexpr platform::HWND kOtherSource = 0x2004;

// A router whose window procedure notes what reached it.
struct Listener {
  std::vector<Report> heard;
  // The router's window procedure: it notes message, wParam and lParam and returns 0.
  ZAV_MessageRouter router{[this](platform::HWND, platform::UINT m, platform::WPARAM w, platform::LPARAM l) {
    heard.push_back({m, w, l});
    return platform::LRESULT{0};
  }};
};

TEST(ZAV_MessageRouterTest, AMessageReachesEveryRouterRegisteredForItAndItsSource) {
  Listener diagnosticView, normalView, elsewhere;
  ZAV_MessageRouter::ZAV_Register(diagnosticView.router.ZAV_GetSafeHwnd(), kControlValue, kMainWindow);
  ZAV_MessageRouter::ZAV_Register(normalView.router.ZAV_GetSafeHwnd(), kControlValue, kMainWindow);
  ZAV_MessageRouter::ZAV_Register(elsewhere.router.ZAV_GetSafeHwnd(), kControlValue, kOtherSource);
  // Neither of these pairs matches both the routed message and its source, so this listener must
  // hear nothing.
  ZAV_MessageRouter::ZAV_Register(elsewhere.router.ZAV_GetSafeHwnd(), kOther, kMainWindow);

  // Routed as message, source, wParam and lParam: 1017 and 270 arrive as wParam and lParam.
  ZAV_MessageRouter::ZAV_Route(kControlValue, kMainWindow, 1017, 270);
  // Routing only posts, so nothing is heard until the queue is dispatched.
  DispatchWaiting();
  EXPECT_EQ(diagnosticView.heard, (std::vector<Report>{{kControlValue, 1017, 270}}));
  EXPECT_EQ(normalView.heard, diagnosticView.heard);
  EXPECT_TRUE(elsewhere.heard.empty());
}

TEST(ZAV_MessageRouterTest, RoutersAreInvisibleChildrenOfOneHiddenTopWindowOverTheDesktop) {
  Listener first, second;
  const platform::HWND top = ZAV_MessageRouter::ZAV_GetHiddenTopWindow();
  EXPECT_EQ(platform::GetParent(top), platform::kDesktopWindowHandle);
  EXPECT_EQ(platform::GetParent(first.router.ZAV_GetSafeHwnd()), top);
  EXPECT_EQ(platform::GetParent(second.router.ZAV_GetSafeHwnd()), top);
  EXPECT_EQ(platform::GetWindowStyle(first.router.ZAV_GetSafeHwnd()) & platform::WS_VISIBLE, 0u);
}

TEST(ZAV_MessageRouterTest, ADestroyedRouterTakesItsRegistrationsAlong) {
  Listener staying;
  ZAV_MessageRouter::ZAV_Register(staying.router.ZAV_GetSafeHwnd(), kControlValue, kOtherSource);
  // Kept outside the scope so the handle can be checked after its router is gone.
  platform::HWND goneWindow = 0;
  {
    Listener going;
    goneWindow = going.router.ZAV_GetSafeHwnd();
    ZAV_MessageRouter::ZAV_Register(goneWindow, kControlValue, kOtherSource);
    EXPECT_TRUE(ZAV_MessageRouter::ZAV_IsRegistered(goneWindow, kControlValue, kOtherSource));
  }
  // Leaving the scope destroyed the router's window and, with it, its registration, while the
  // other router's registration remains.
  EXPECT_FALSE(platform::IsWindow(goneWindow));
  EXPECT_FALSE(ZAV_MessageRouter::ZAV_IsRegistered(goneWindow, kControlValue, kOtherSource));
  EXPECT_TRUE(ZAV_MessageRouter::ZAV_IsRegistered(staying.router.ZAV_GetSafeHwnd(), kControlValue, kOtherSource));
  ZAV_MessageRouter::ZAV_Route(kControlValue, kOtherSource, 5, 6);
  DispatchWaiting();
  EXPECT_EQ(staying.heard, (std::vector<Report>{{kControlValue, 5, 6}}));
}

TEST(ZAV_MessageRouterTest, AFullQueueLosesTheMessageWithoutEndingTheProgram) {
  Listener flooded;
  const platform::HWND window = flooded.router.ZAV_GetSafeHwnd();
  ZAV_MessageRouter::ZAV_Register(window, kOther, kOtherSource);
  // Post until the queue refuses; the loop body is empty.
  while (platform::PostMessage(window, kControlValue, 0, 0)) {
  }
  // This post fails on the full queue; unlike a failed spin-button report, it does not end the
  // program.
  ZAV_MessageRouter::ZAV_Route(kOther, kOtherSource, 1, 2);
  DispatchWaiting();
  // Only the flood is heard, all of it kControlValue, and the routed kOther is lost.
  EXPECT_EQ(flooded.heard.size(), platform::kMaxPostedMessages);
  EXPECT_EQ(flooded.heard.back().message, kControlValue);
}

}  // namespace

/*
 * Tests the per-thread message queues under a SimulatedClock. The tests cover filtered peeking,
 * where WM_QUIT falls, the size cap, and windows whose procedures run on the thread that made
 * them. They also cover window destruction, CWnd and the waker callback. Most tests post to the
 * test's own thread and drain it with TakeAll, so they leave the queue empty for the next test.
 */
#include "ZAV_Platform/Core/MessageQueue.h"

#include <gtest/gtest.h>

#include <vector>

#include "CoreTestThread.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Thread.h"
#include "ZAV_Platform/Core/Window.h"

namespace {

using namespace platform;
using platform_test::CoreTestThread;
using platform_test::kQuit;

constexpr UINT kCycle = WM_APP + 20;
constexpr UINT kOther = WM_APP + 10;

class MessageQueueConcurrency : public ::testing::Test {
 protected:
  SimulatedClock clock;
  ScopedClock scope{clock};
};

// Drains every message, window or thread, from the calling thread's queue and keeps only the ids.
std::vector<UINT> TakeAll() {
  std::vector<UINT> taken;
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    taken.push_back(msg.message);
  }
  return taken;
}

TEST_F(MessageQueueConcurrency, PeekingOneIdTakesOnlyThoseMessages) {
  const DWORD self = GetCurrentThreadId();
  for (UINT message : {kCycle, kOther, kCycle, kCycle, kOther}) {
    ASSERT_TRUE(PostThreadMessage(self, message, 0, 0));
  }
  MSG msg;
  int removed = 0;
  // A minimum and maximum of kCycle limit removal to the three kCycle posts, and the two kOther
  // posts stay queued in order.
  while (PeekMessage(&msg, 0, kCycle, kCycle, PM_REMOVE)) {
    ++removed;
  }
  EXPECT_EQ(removed, 3);
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, kOther);
  EXPECT_EQ(TakeAll(), (std::vector<UINT>{kOther, kOther}));
}

TEST_F(MessageQueueConcurrency, QuitComesAfterTheMessagesPostedBeforeIt) {
  const DWORD self = GetCurrentThreadId();
  PostThreadMessage(self, kOther, 1, 0);
  PostQuitMessage(4);
  PostThreadMessage(self, kCycle, 2, 0);
  MSG msg;
  EXPECT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, kOther);
  EXPECT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, kCycle);
  // WM_QUIT comes only once the queue is empty, here even after kCycle, which was posted later.
  // GetMessage returns false for it, and wParam carries the code 4.
  EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 4u);
}

TEST_F(MessageQueueConcurrency, AFullQueueRefusesPosts) {
  const DWORD self = GetCurrentThreadId();
  for (std::size_t i = 0; i < kMaxPostedMessages; ++i) {
    ASSERT_TRUE(PostThreadMessage(self, kOther, i, 0));
  }
  // One post beyond kMaxPostedMessages is refused, and draining the queue makes room again.
  EXPECT_FALSE(PostThreadMessage(self, kOther, 0, 0));
  EXPECT_EQ(TakeAll().size(), kMaxPostedMessages);
  EXPECT_TRUE(PostThreadMessage(self, kOther, 0, 0));
  TakeAll();
}

TEST_F(MessageQueueConcurrency, AWindowsMessagesRunItsProcedureOnItsOwnThread) {
  CoreTestThread owner;
  HWND window = 0;
  std::vector<std::pair<DWORD, UINT>> seen;
  // Creating the window in OnStart, on the owner thread, makes that thread its owner.
  owner.OnStart([&] {
    window = CreateWindow(
        [&](HWND hwnd, UINT message, WPARAM, LPARAM) {
          EXPECT_EQ(hwnd, window);
          seen.emplace_back(GetCurrentThreadId(), message);
          return LRESULT{1};
        },
        "target", WS_CHILD);
  });
  ASSERT_TRUE(owner.CreateThread());
  // Lets the owner thread start and create the window before the checks.
  Sleep(1);
  ASSERT_TRUE(IsWindow(window));
  EXPECT_EQ(GetWindowThreadId(window), owner.m_nThreadID);
  EXPECT_EQ(GetWindowText(window), "target");
  EXPECT_EQ(GetWindowStyle(window), WS_CHILD);
  EXPECT_TRUE(PostMessage(window, WM_LBUTTONDOWN, 0, MAKELPARAM(3, 4)));
  EXPECT_TRUE(PostMessage(window, WM_LBUTTONUP, 0, MAKELPARAM(3, 4)));
  // Lets the owner thread dispatch both posts to the procedure.
  Sleep(1);
  EXPECT_EQ(seen, (std::vector<std::pair<DWORD, UINT>>{{owner.m_nThreadID, WM_LBUTTONDOWN},
                                                       {owner.m_nThreadID, WM_LBUTTONUP}}));
  EXPECT_FALSE(DestroyWindow(0x7777770u));
  owner.PostThreadMessage(kQuit, 0, 0);
  ASSERT_EQ(WaitForThreads({&owner}, INFINITE), WAIT_OBJECT_0);
  // A thread's windows end with it, on it.
  EXPECT_FALSE(IsWindow(window));
  // WM_DESTROY is the last message the procedure saw.
  EXPECT_EQ(seen.back(), (std::pair<DWORD, UINT>{owner.m_nThreadID, WM_DESTROY}));
  EXPECT_FALSE(PostMessage(window, WM_LBUTTONDOWN, 0, 0));
}

TEST_F(MessageQueueConcurrency, ADestroyedWindowTakesNoMorePostsAndDropsQueuedOnes) {
  std::vector<UINT> calls;
  const HWND window = CreateWindow([&](HWND, UINT message, WPARAM, LPARAM) {
    calls.push_back(message);
    return LRESULT{0};
  });
  // This message is still queued when the window is destroyed, and it gets dropped.
  ASSERT_TRUE(PostMessage(window, WM_APP + 1, 0, 0));
  EXPECT_TRUE(DestroyWindow(window));
  EXPECT_FALSE(DestroyWindow(window));
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(PostMessage(window, WM_APP + 1, 0, 0));
  EXPECT_TRUE(TakeAll().empty());
  // Only WM_DESTROY reaches the procedure; the queued WM_APP + 1 never does.
  EXPECT_EQ(calls, std::vector<UINT>{WM_DESTROY});
  // The desktop handle counts as a window, and 0 does not.
  EXPECT_TRUE(IsWindow(kDesktopWindowHandle));
  EXPECT_FALSE(IsWindow(0));
}

TEST_F(MessageQueueConcurrency, CWndPostsToItsWindowProc) {
  struct Counting : CWnd {
    std::vector<WPARAM> values;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM) override {
      if (message == WM_APP + 5) {
        values.push_back(wParam);
      }
      return 0;
    }
  };
  HWND handle = 0;
  {
    Counting wnd;
    // Posting fails until Create gives the CWnd a window, and a second Create fails.
    EXPECT_FALSE(wnd.PostMessage(WM_APP + 5, 1));
    ASSERT_TRUE(wnd.Create("w"));
    EXPECT_FALSE(wnd.Create("again"));
    handle = wnd.m_hWnd;
    EXPECT_TRUE(wnd.PostMessage(WM_APP + 5, 1));
    EXPECT_TRUE(wnd.PostMessage(WM_APP + 5, 2));
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
      // DispatchMessage routes each message to the Counting override of WindowProc.
      DispatchMessage(&msg);
    }
    EXPECT_EQ(wnd.values, (std::vector<WPARAM>{1, 2}));
  }
  // Destroying the CWnd destroyed its window too.
  EXPECT_FALSE(IsWindow(handle));
}

TEST_F(MessageQueueConcurrency, AWakerHearsOfEveryPostToItsThread) {
  int wakes = 0;
  ASSERT_TRUE(SetThreadWaker(GetCurrentThreadId(), [&] { ++wakes; }));
  const HWND window = CreateWindow(nullptr);
  PostThreadMessage(GetCurrentThreadId(), kOther, 0, 0);
  PostMessage(window, kOther, 0, 0);
  // One wake per post, for thread posts and window posts alike.
  EXPECT_EQ(wakes, 2);
  SetThreadWaker(GetCurrentThreadId(), nullptr);
  DestroyWindow(window);
  TakeAll();
}

}  // namespace

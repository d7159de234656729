/*
 * Tests handing a waypoint list across by message. ZAV_PostNewFlightPlanToWindow or
 * ZAV_PostNewFlightPlanToThread takes the list as a unique_ptr and posts ZAV_MSG_NEW_FLIGHTPLAN,
 * and the receiver gets ownership back with ZAV_TakeNewFlightPlan(msg.wParam). WatchedList records
 * its deletion, so each test checks who owns the list at each step: alive while queued, deleted
 * when the taker resets it, and deleted at once when a post fails. The fixture installs a
 * simulated clock for the platform layer during each test.
 */
#include "ZAV_AutoPilot/FlightPlan/ZAV_NewFlightPlanMessage.h"

#include <gtest/gtest.h>

#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Thread.h"
#include "ZAV_Platform/Core/Window.h"

namespace {

using namespace platform;

// A list that tells when it is deleted.
class WatchedList : public ZAV_WaypointsInfo {
 public:
  // Three used waypoints let the receiver check that it got this very list. pDeleted must outlive
  // the list.
  explicit WatchedList(bool* pDeleted) : pDeleted_(pDeleted) { ZAV_Waypoints.ZAV_Add(3); }
  ~WatchedList() override { *pDeleted_ = true; }

 private:
  bool* pDeleted_;
};

// Takes one new flight plan and ends.
class FlightPlanReceiver : public CWinThread {
 public:
  // Takes the list out of the message and posts quit, so the thread's loop ends. Returning true
  // marks the message as handled.
  bool PreTranslateMessage(MSG& msg) override {
    if (msg.message == ZAV_MSG_NEW_FLIGHTPLAN) {
      pList = ZAV_TakeNewFlightPlan(msg.wParam);
      PostQuitMessage(0);
      return true;
    }
    return false;
  }
  // Read by the test only after the thread has ended.
  std::unique_ptr<ZAV_WaypointsInfo> pList;
};

class ZAV_NewFlightPlanMessageConcurrency : public ::testing::Test {
 protected:
  SimulatedClock clock;
  // Declared after clock, so it is built after the clock and destroyed before it.
  ScopedClock scope{clock};
};

TEST_F(ZAV_NewFlightPlanMessageConcurrency, APostedListBelongsToWhoeverTakesTheMessage) {
  bool deleted = false;
  const HWND window = CreateWindow(nullptr);
  // A successful post keeps the list alive while the message waits in the queue.
  ASSERT_TRUE(ZAV_PostNewFlightPlanToWindow(window, std::make_unique<WatchedList>(&deleted)));
  EXPECT_FALSE(deleted);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, window, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, ZAV_MSG_NEW_FLIGHTPLAN);
  // The list travels in wParam alone.
  EXPECT_EQ(msg.lParam, 0);
  std::unique_ptr<ZAV_WaypointsInfo> pTaken = ZAV_TakeNewFlightPlan(msg.wParam);
  ASSERT_NE(pTaken, nullptr);
  EXPECT_EQ(pTaken->ZAV_Waypoints.ZAV_GetNUsed(), 3);
  EXPECT_FALSE(deleted);
  pTaken.reset();
  EXPECT_TRUE(deleted);
  DestroyWindow(window);
}

TEST_F(ZAV_NewFlightPlanMessageConcurrency, ARelayedListReachesTheThread) {
  FlightPlanReceiver flyingThread;
  // Suspended, so the post is made before the thread runs its message loop.
  ASSERT_TRUE(flyingThread.CreateThread(CREATE_SUSPENDED));
  bool deleted = false;
  ASSERT_TRUE(ZAV_PostNewFlightPlanToThread(&flyingThread, std::make_unique<WatchedList>(&deleted)));
  flyingThread.ResumeThread();
  // The thread ends only after PreTranslateMessage has taken the list and posted quit.
  ASSERT_EQ(WaitForThreads({flyingThread.m_nThreadID}, INFINITE), WAIT_OBJECT_0);
  ASSERT_NE(flyingThread.pList, nullptr);
  EXPECT_EQ(flyingThread.pList->ZAV_Waypoints.ZAV_GetNUsed(), 3);
  EXPECT_FALSE(deleted);
  flyingThread.pList.reset();
  EXPECT_TRUE(deleted);
}

TEST_F(ZAV_NewFlightPlanMessageConcurrency, AFailedPostDeletesTheListAtOnce) {
  // A handle that no longer names a window.
  const HWND gone = CreateWindow(nullptr);
  DestroyWindow(gone);
  // A thread object whose thread was never created.
  CWinThread neverStarted;
  struct Post {
    const char* what;
    std::function<bool(std::unique_ptr<ZAV_WaypointsInfo>)> post;
  };
  const Post posts[] = {
      {"no window", [](auto pList) { return ZAV_PostNewFlightPlanToWindow(0, std::move(pList)); }},
      {"a destroyed window", [&](auto pList) { return ZAV_PostNewFlightPlanToWindow(gone, std::move(pList)); }},
      {"no flying thread", [](auto pList) { return ZAV_PostNewFlightPlanToThread(nullptr, std::move(pList)); }},
      {"a thread not started",
       [&](auto pList) { return ZAV_PostNewFlightPlanToThread(&neverStarted, std::move(pList)); }},
  };
  for (const Post& p : posts) {
    bool deleted = false;
    // Every failing post must delete the list before it returns, so no list is left without an
    // owner.
    EXPECT_FALSE(p.post(std::make_unique<WatchedList>(&deleted))) << p.what;
    EXPECT_TRUE(deleted) << p.what;
  }
  MSG msg;
  // None of the failed posts may have queued a message anywhere this thread can see.
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

// A wParam of 0 stands for no list and gives nullptr.
TEST(ZAV_NewFlightPlanMessage, AMessageWithoutAListGivesNone) { EXPECT_EQ(ZAV_TakeNewFlightPlan(0), nullptr); }

}  // namespace

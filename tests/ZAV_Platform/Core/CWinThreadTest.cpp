/*
 * Tests CWinThread and the thread helpers under a SimulatedClock. Handlers and message maps run on
 * the started thread, suspension holds posts back, and an ended thread object cannot be started
 * again. InitInstance, ExitInstance and AfxBeginThread shape a thread's life. CoreTestThread
 * supplies handlers and ends with code 7, MappedBase and MappedDerived chain their maps, and
 * TimedThread feeds timer ticks into its map.
 */
#include "ZAV_Platform/Core/CWinThread.h"

#include <gtest/gtest.h>

#include <vector>

#include "CoreTestThread.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Thread.h"
#include "ZAV_Platform/Core/Timer.h"

namespace {

using namespace platform;
using platform_test::CoreTestThread;
using platform_test::kQuit;

constexpr UINT kRecord = WM_APP + 1;
constexpr UINT kDerivedOnly = WM_APP + 2;
constexpr UINT kOverridden = WM_APP + 3;

// Base and derived message maps: the derived entry wins, the base's entries
// still reach the base's handlers.
class MappedBase : public CWinThread {
 public:
  std::vector<int> calls;
  void OnOverriddenBase(WPARAM, LPARAM) { calls.push_back(1); }
  void OnQuit(WPARAM, LPARAM) { PostQuitMessage(0); }
  // Built once on first call with CWinThread's map as parent, so lookups that miss here go on to
  // the base.
  const ThreadMessageMap* GetMessageMap() const override {
    static const ThreadMessageEntry entries[] = {
        ON_THREAD_MESSAGE(kOverridden, &MappedBase::OnOverriddenBase),
        ON_THREAD_MESSAGE(kQuit, &MappedBase::OnQuit),
    };
    static const ThreadMessageMap map{CWinThread::GetMessageMap(), entries};
    return &map;
  }
};

class MappedDerived : public MappedBase {
 public:
  // Replaces the base's kOverridden entry and adds 10 to wParam, so posting 5 records 15.
  void OnOverridden(WPARAM wParam, LPARAM) { calls.push_back(static_cast<int>(wParam) + 10); }
  void OnDerivedOnly(WPARAM wParam, LPARAM lParam) {
    // Records wParam + lParam + 100, so posting 1 and 2 records 103.
    calls.push_back(static_cast<int>(wParam + static_cast<WPARAM>(lParam)) + 100);
  }
  const ThreadMessageMap* GetMessageMap() const override {
    static const ThreadMessageEntry entries[] = {
        ON_THREAD_MESSAGE(kOverridden, &MappedDerived::OnOverridden),
        ON_THREAD_MESSAGE(kDerivedOnly, &MappedDerived::OnDerivedOnly),
    };
    // Chaining to MappedBase's map lets the base's kQuit entry reach OnQuit, while the derived
    // kOverridden entry is found first.
    static const ThreadMessageMap map{MappedBase::GetMessageMap(), entries};
    return &map;
  }
};

class CWinThreadConcurrency : public ::testing::Test {
 protected:
  SimulatedClock clock;
  ScopedClock scope{clock};
};

TEST_F(CWinThreadConcurrency, HandlersRunOnTheThreadInPostOrder) {
  CoreTestThread thread;
  std::vector<std::pair<DWORD, WPARAM>> seen;
  thread.On(kRecord, [&](WPARAM wParam, LPARAM) { seen.emplace_back(GetCurrentThreadId(), wParam); });
  ASSERT_TRUE(thread.CreateThread());
  for (WPARAM i = 0; i < 5; ++i) {
    ASSERT_TRUE(thread.PostThreadMessage(kRecord, i, 0));
  }
  thread.PostThreadMessage(kQuit, 0, 0);
  ASSERT_EQ(WaitForThreads({&thread}, INFINITE), WAIT_OBJECT_0);
  ASSERT_EQ(seen.size(), 5u);
  for (WPARAM i = 0; i < 5; ++i) {
    // Every handler ran on the started thread, in the order the messages were posted.
    EXPECT_EQ(seen[i].first, thread.m_nThreadID);
    EXPECT_EQ(seen[i].second, i);
  }
  EXPECT_NE(thread.m_nThreadID, GetCurrentThreadId());
  // The 7 comes from CoreTestThread's kQuit handling and its ExitInstance.
  EXPECT_EQ(thread.GetExitCode(), 7);
}

TEST_F(CWinThreadConcurrency, ASuspendedThreadKeepsItsPostsUntilResumed) {
  CoreTestThread thread;
  int handled = 0;
  thread.On(kRecord, [&](WPARAM, LPARAM) { ++handled; });
  ASSERT_TRUE(thread.CreateThread(CREATE_SUSPENDED));
  // A suspended thread still accepts posts, which wait in its queue.
  ASSERT_TRUE(thread.PostThreadMessage(kRecord, 0, 0));
  Sleep(1000);
  EXPECT_EQ(handled, 0);
  // ResumeThread returns the suspend count from before the call: 1 here, and 0 below once the
  // thread already runs.
  EXPECT_EQ(thread.ResumeThread(), 1u);
  // One simulated millisecond lets the resumed thread handle its queued message.
  Sleep(1);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(thread.ResumeThread(), 0u);
  thread.PostThreadMessage(kQuit, 0, 0);
  EXPECT_EQ(WaitForThreads({&thread}, INFINITE), WAIT_OBJECT_0);
}

TEST_F(CWinThreadConcurrency, PostsToAnEndedOrUnstartedThreadFail) {
  CoreTestThread unstarted;
  EXPECT_FALSE(unstarted.PostThreadMessage(kRecord, 0, 0));
  CoreTestThread thread;
  ASSERT_TRUE(thread.CreateThread());
  thread.PostThreadMessage(kQuit, 0, 0);
  ASSERT_EQ(WaitForThreads({&thread}, INFINITE), WAIT_OBJECT_0);
  EXPECT_TRUE(thread.HasEnded());
  // Both the member and the free PostThreadMessage fail once the thread has ended.
  EXPECT_FALSE(thread.PostThreadMessage(kRecord, 0, 0));
  EXPECT_FALSE(PostThreadMessage(thread.m_nThreadID, kRecord, 0, 0));
  // Starting an ended thread object again fails.
  EXPECT_FALSE(thread.CreateThread());
}

TEST_F(CWinThreadConcurrency, MessageMapsChainToTheBaseClass) {
  MappedDerived thread;
  ASSERT_TRUE(thread.CreateThread());
  thread.PostThreadMessage(kOverridden, 5, 0);
  thread.PostThreadMessage(kDerivedOnly, 1, 2);
  thread.PostThreadMessage(WM_APP + 99, 0, 0);  // in no map: ignored
  thread.PostThreadMessage(kQuit, 0, 0);        // the base's entry
  ASSERT_EQ(WaitForThreads({&thread}, INFINITE), WAIT_OBJECT_0);
  // The base's OnOverriddenBase never ran, and the unmapped message left no trace.
  EXPECT_EQ(thread.calls, (std::vector<int>{15, 103}));
}

TEST_F(CWinThreadConcurrency, WaitingForThreadsTimesOutOnTheClock) {
  CoreTestThread thread;
  ASSERT_TRUE(thread.CreateThread());
  const double before = Now();
  // The thread is still running, so the wait gives up after exactly 250 ms of simulated time.
  EXPECT_EQ(WaitForThreads({&thread}, 250), WAIT_TIMEOUT);
  EXPECT_NEAR(Now() - before, 0.25, 1e-9);
  thread.PostThreadMessage(kQuit, 0, 0);
  // A null entry in the list does not keep the wait from succeeding once the thread ends.
  EXPECT_EQ(WaitForThreads({&thread, nullptr}, 250), WAIT_OBJECT_0);
}

TEST_F(CWinThreadConcurrency, AFailedInitInstanceEndsTheThread) {
  struct Refusing : CWinThread {
    bool InitInstance() override { return false; }
    int ExitInstance() override { return 3; }
  } thread;
  ASSERT_TRUE(thread.CreateThread());
  ASSERT_EQ(WaitForThreads({&thread}, INFINITE), WAIT_OBJECT_0);
  // ExitInstance still runs after a refused InitInstance and supplies the exit code.
  EXPECT_EQ(thread.GetExitCode(), 3);
}

TEST_F(CWinThreadConcurrency, AfxBeginThreadMakesTheClassAndKeepsThePriority) {
  static const CRuntimeClass testClass{"CoreTestThread", &CreateThreadObject<CoreTestThread>};
  // Creating the thread suspended lets the test read the priority and queue kQuit before the
  // thread runs. The test deletes the returned object itself.
  CWinThread* thread = AfxBeginThread(&testClass, THREAD_PRIORITY_TIME_CRITICAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(thread->GetThreadPriority(), THREAD_PRIORITY_TIME_CRITICAL);
  thread->PostThreadMessage(kQuit, 0, 0);
  thread->ResumeThread();
  EXPECT_EQ(WaitForThreads({thread}, INFINITE), WAIT_OBJECT_0);
  delete thread;
}

TEST_F(CWinThreadConcurrency, DeletingARunningThreadEndsItFirst) {
  auto thread = std::make_unique<CoreTestThread>();
  ASSERT_TRUE(thread->CreateThread(CREATE_SUSPENDED));
  const DWORD id = thread->m_nThreadID;
  // Destroying the object of a suspended, never resumed thread ends that thread before reset
  // returns.
  thread.reset();
  EXPECT_TRUE(HasThreadEnded(id));
}

TEST_F(CWinThreadConcurrency, StartedFunctionsRunOnAThreadOfTheirOwn) {
  DWORD ranOn = 0;
  const DWORD id = StartThread([&] { ranOn = GetCurrentThreadId(); });
  ASSERT_EQ(WaitForThreads({id}, INFINITE), WAIT_OBJECT_0);
  // StartThread returns the new thread's id, which the function sees as its own.
  EXPECT_EQ(ranOn, id);
}

}  // namespace

namespace {

using namespace platform;

// A thread timer without a procedure ticks into the thread's message map.
class TimedThread : public CWinThread {
 public:
  std::vector<double> ticks;
  // Set inside InitInstance on the running thread, with no procedure, so each 250 ms tick arrives
  // as WM_TIMER for the map.
  bool InitInstance() override { return SetTimer(0, 0, 250, nullptr) != 0; }
  void OnTimer(WPARAM, LPARAM) {
    ticks.push_back(Now());
    // Quits after the third tick, so the thread ends on its own.
    if (ticks.size() == 3) {
      PostQuitMessage(0);
    }
  }
  const ThreadMessageMap* GetMessageMap() const override {
    static const ThreadMessageEntry entries[] = {ON_THREAD_MESSAGE(WM_TIMER, &TimedThread::OnTimer)};
    static const ThreadMessageMap map{CWinThread::GetMessageMap(), entries};
    return &map;
  }
};

TEST(CWinThreadTimerConcurrency, ThreadTimersTickIntoTheMessageMap) {
  SimulatedClock clock;
  ScopedClock scope(clock);
  TimedThread thread;
  ASSERT_TRUE(thread.CreateThread());
  ASSERT_EQ(WaitForThreads({&thread}, INFINITE), WAIT_OBJECT_0);
  // The clock starts at 1000 s, so 250 ms ticks land at 1000.25, 1000.5 and 1000.75.
  EXPECT_EQ(thread.ticks, (std::vector<double>{1000.25, 1000.5, 1000.75}));
}

}  // namespace

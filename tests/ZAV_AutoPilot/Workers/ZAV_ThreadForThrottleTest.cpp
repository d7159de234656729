// The throttle thread pressing keys in a render window whose process is a
// fake that shows processor time from a chosen reading on, on the simulated
// clock.

#include "ZAV_AutoPilot/Workers/ZAV_ThreadForThrottle.h"

#include <gtest/gtest.h>

#include <climits>
#include <mutex>
#include <vector>

#include "WorkersTestSupport.h"
#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/ProcessTimes.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Speaker.h"

namespace {

using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;
using workers_test::Posted;
using workers_test::RunFor;

constexpr int kNeverBusy = INT_MAX;
constexpr LPARAM kKeyUp = 0xC0000000;

// The simulator's process as the throttle thread reads it: no processor
// time until the reading numbered `busyFrom` (0 = the reference reading),
// then some more at every reading. Notes when each reading was made.
class FakeProcess {
 public:
  FakeProcess() : id_(platform::RegisterProcess([this] { return Read(); })) {}
  ~FakeProcess() { platform::UnregisterProcess(id_); }
  FakeProcess(const FakeProcess&) = delete;
  FakeProcess& operator=(const FakeProcess&) = delete;

  platform::DWORD Id() const { return id_; }
  void Reset(int busyFrom, bool endsAfterFirstReading = false) {
    std::lock_guard lock(mutex_);
    busyFrom_ = busyFrom;
    endsAfterFirstReading_ = endsAfterFirstReading;
    readings_.clear();
  }
  std::vector<double> Readings() const {
    std::lock_guard lock(mutex_);
    return readings_;
  }

 private:
  platform::ProcessTimeCounters Read() {
    std::lock_guard lock(mutex_);
    const auto n = static_cast<int>(readings_.size());
    readings_.push_back(platform::Now());
    if (endsAfterFirstReading_) {
      platform::UnregisterProcess(id_);
    }
    const std::uint64_t work = n >= busyFrom_ ? static_cast<std::uint64_t>(n) : 0;
    return {work, 3 * work};
  }

  mutable std::mutex mutex_;
  int busyFrom_ = kNeverBusy;
  bool endsAfterFirstReading_ = false;
  std::vector<double> readings_;
  platform::DWORD id_;
};

class ZAV_ThreadForThrottleConcurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mainWindow_.Create("main");
    renderWindow_.Create("render");
    platform::AttachWindowToProcess(renderWindow_.m_hWnd, process_.Id());
    throttle_.ZAV_SetMainWindow(&mainWindow_);
    throttle_.CreateThread();
    throttle_.PostThreadMessage(ZAV_MSG_THROTTLE_BUSY_COUNTER, reinterpret_cast<WPARAM>(&busy_), 0);
  }
  void TearDown() override {
    throttle_.PostThreadMessage(ZAV_MSG_QUIT_THREAD, 0, 0);
    EXPECT_EQ(platform::WaitForThreads({&throttle_}, 5000), platform::WAIT_OBJECT_0);
    platform::DetachWindowFromProcess(renderWindow_.m_hWnd);
    ZAV_BeepsEnabled = false;
  }

  void GiveRenderWindow(platform::HWND window) {
    ZAV_APIValues values;
    values.RenderWindow = window;
    published_.ZAV_Write(values);
    throttle_.PostThreadMessage(ZAV_MSG_APIVALUES, published_.ZAV_AsWParam(), 0);
  }
  // As the flying thread orders: the busy counter up, then the press.
  void Press(int milliseconds) {
    busy_.ZAV_Increment();
    throttle_.PostThreadMessage(ZAV_MSG_THROTTLE_PRESS, static_cast<WPARAM>(milliseconds), 0);
    RunFor(1.0);
  }

  platform::SimulatedClock clock_;
  platform::ScopedClock scope_{clock_};
  FakeProcess process_;
  workers_test::RecordingWindow mainWindow_;
  workers_test::RecordingWindow renderWindow_;
  ZAV_InterlockedLong busy_;
  ZAV_InterlockedObject<ZAV_APIValues> published_;
  ZAV_ThreadForThrottle throttle_;
};

TEST_F(ZAV_ThreadForThrottleConcurrencyTest, HoldsTheKeyUntilTheSimulatorHasWorkedAtMostTenWaits) {
  struct Case {
    int order;
    int busyFrom;
    UINT key;
    double waitSeconds;
    int waits;
  };
  const Case cases[] = {
      {200, kNeverBusy, platform::VK_PRIOR, 0.050, 10},  // clamped to 50 ms
      {20, 1, platform::VK_PRIOR, 0.020, 1},             // taken in at once
      {-75, 2, platform::VK_NEXT, 0.050, 2},
      {-1, 3, platform::VK_NEXT, 0.001, 3},
      {0, kNeverBusy, platform::VK_NEXT, 0.0, 10},  // 0 counts as less power
  };
  GiveRenderWindow(renderWindow_.m_hWnd);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    process_.Reset(c.busyFrom);
    renderWindow_.others.clear();
    Press(c.order);
    EXPECT_EQ(renderWindow_.others,
              (std::vector<Posted>{{platform::WM_KEYDOWN, c.key, 0}, {platform::WM_KEYUP, c.key, kKeyUp}}));
    const std::vector<double> readings = process_.Readings();
    ASSERT_EQ(readings.size(), static_cast<std::size_t>(c.waits + 1)) << "the reference reading and one per wait";
    for (std::size_t n = 1; n < readings.size(); ++n) {
      EXPECT_NEAR(readings[n] - readings[n - 1], c.waitSeconds, 1e-9);
    }
    EXPECT_EQ(busy_.ZAV_GetTheValue(), 0);
  }
  EXPECT_TRUE(mainWindow_.others.empty());
}

TEST_F(ZAV_ThreadForThrottleConcurrencyTest, AFailedPressIsReportedAndStillLowersTheBusyCounter) {
  workers_test::RecordingWindow orphan;  // belongs to no process
  orphan.Create("orphan");
  struct Case {
    const char* name;
    platform::HWND window;
    bool processEnds;
    ZAV_ErrorType error;
    bool keyPressed;
  };
  const Case cases[] = {
      {"no render window yet", 0, false, ZAV_ERROR_BAD_GE_RENDER_WINDOW, false},
      {"a window without a process", orphan.m_hWnd, false, ZAV_ERROR_BAD_GE_PROCESS, false},
      // The key is let go all the same.
      {"the process ends during the press", renderWindow_.m_hWnd, true, ZAV_ERROR_BAD_GE_PROCESS_TIMES, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GiveRenderWindow(c.window);
    process_.Reset(kNeverBusy, c.processEnds);
    mainWindow_.others.clear();
    renderWindow_.others.clear();
    Press(30);
    EXPECT_EQ(mainWindow_.others, (std::vector<Posted>{{ZAV_MSG_THROTTLE_ERROR, static_cast<WPARAM>(c.error), 0}}));
    EXPECT_EQ(renderWindow_.others, c.keyPressed
                                        ? (std::vector<Posted>{{platform::WM_KEYDOWN, platform::VK_PRIOR, 0},
                                                               {platform::WM_KEYUP, platform::VK_PRIOR, kKeyUp}})
                                        : std::vector<Posted>{});
    EXPECT_EQ(busy_.ZAV_GetTheValue(), 0);
  }
}

TEST_F(ZAV_ThreadForThrottleConcurrencyTest, BeepsTellTheOrderAndTheDirection) {
  ZAV_BeepsEnabled = true;
  using T = platform::Tone;
  struct Case {
    int order;
    std::vector<T> tones;
  };
  const Case cases[] = {
      {20, {{600, 25}, {800, 25}, {400, 20}, {600, 20}}},
      {-30, {{600, 25}, {300, 25}, {600, 30}, {400, 30}}},
      {-90, {{600, 25}, {100, 25}, {600, 50}, {400, 50}}},
  };
  GiveRenderWindow(renderWindow_.m_hWnd);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    process_.Reset(1);
    platform::ToneRecording tones;
    Press(c.order);
    EXPECT_EQ(tones.Tones(), c.tones);
  }
}

}  // namespace

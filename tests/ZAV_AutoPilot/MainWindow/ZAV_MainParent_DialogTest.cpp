// The main window's hub with stand-ins for the five worker threads, each of
// which notes what reaches it; the flying thread's stand-in also reports to
// the hub as the real one does. On the simulated clock.

#include "ZAV_AutoPilot/MainWindow/ZAV_MainParent_Dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "RecordingView.h"
#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_GainPresets.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_NewFlightPlanMessage.h"
#include "ZAV_AutoPilot/MainWindow/ZAV_NormalView_Panel.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Speaker.h"
#include "ZAV_Platform/Core/Thread.h"
#include "tests/Support/RunFor.h"
#include "tests/Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::CWinThread;
using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;
using Hub = ZAV_MainParent_Dialog;

constexpr int kCOMAPI = Hub::ZAV_WORKER_COMAPI;
constexpr int kHUD = Hub::ZAV_WORKER_HUD;
constexpr int kFly = Hub::ZAV_WORKER_FLYTHEPLANE;
constexpr int kThrottle = Hub::ZAV_WORKER_THROTTLE;
constexpr int kMarkerTones = Hub::ZAV_WORKER_MARKERTONES;

// What the test asks of the flying thread's stand-in.
constexpr UINT kStep = platform::WM_APP + 100;         // publish a status record, StickX = WPARAM
constexpr UINT kSetBankHeld = platform::WM_APP + 101;  // its own change: bank held
constexpr UINT kSetHeading = platform::WM_APP + 102;   // its own change: heading commanded = WPARAM
constexpr UINT kResend = platform::WM_APP + 103;       // the copy it sent last, again

struct Arrival {
  int worker;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  ZAV_AutopilotCommand command;  // of a ZAV_MSG_COMMANDS
  std::uint8_t byte;             // of a ZAV_MSG_ONE_BYTE
};

// Everything the stand-ins see, from whichever thread.
class Journal {
 public:
  void Reset() {
    std::lock_guard lock(mutex_);
    state_ = State{};
  }
  template <class F>
  auto With(F f) {
    std::lock_guard lock(mutex_);
    return f(state_);
  }

  struct State {
    // These hold worker indices in the order that the constructors, InitInstance and the
    // destructors ran. startedWhenIntroduced is a copy of started taken inside the introduce
    // callback.
    std::vector<int> made, started, deleted, startedWhenIntroduced;
    std::vector<Arrival> arrivals;
    int introductions = 0;
    // The five thread pointers the hub passed to ZAV_Introduce, in worker-index order.
    std::vector<CWinThread*> introduced;
    platform::CWnd* mainWindow = nullptr;
    int slowToQuit = -1;  // this worker takes 8 s to quit
  };

 private:
  std::mutex mutex_;
  State state_;
};

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

template <int N>
class FakeWorker : public CWinThread {
 public:
  static const platform::CRuntimeClass kClass;

  // The start-up test compares this order with the hub's creation order.
  FakeWorker() {
    TheJournal().With([](Journal::State& s) { s.made.push_back(N); });
  }
  ~FakeWorker() override {
    TheJournal().With([](Journal::State& s) { s.deleted.push_back(N); });
  }
  // Returning true lets the thread go on to its message loop.
  bool InitInstance() override {
    TheJournal().With([](Journal::State& s) { s.started.push_back(N); });
    return true;
  }
  bool PreTranslateMessage(platform::MSG& msg) override {
    Arrival arrival{N, msg.message, msg.wParam, msg.lParam, {}, 0};
    // The record is copied out and then merged into own_, so a later SendOwn also carries whatever
    // the hub has sent this thread.
    if (msg.message == ZAV_MSG_COMMANDS) {
      arrival.command.ZAV_MergeFrom(*ZAV_InterlockedObject<ZAV_AutopilotCommand>::ZAV_FromWParam(msg.wParam));
      own_.ZAV_Merge(arrival.command);
    } else if (msg.message == ZAV_MSG_ONE_BYTE) {
      // The relay test checks both this byte and that the wParam is not the sender's own object.
      ZAV_InterlockedObject<std::uint8_t>::ZAV_FromWParam(msg.wParam)->ZAV_Read(arrival.byte);
    }
    TheJournal().With([&](Journal::State& s) { s.arrivals.push_back(arrival); });
    switch (msg.message) {
      case ZAV_MSG_QUIT_THREAD:
        // The journal is read at quit time, so a test must set slowToQuit before the hub sends
        // ZAV_MSG_QUIT_THREAD. Eight seconds outlasts the hub's five-second wait.
        if (TheJournal().With([](Journal::State& s) { return s.slowToQuit; }) == N) {
          platform::Sleep(8000);
        }
        platform::PostQuitMessage(0);
        break;
      // The hub reads the record from publishedStatus_, so StickX equals the step number both in
      // the recorder file and in the diagnostic view.
      case kStep:
        status_.ZAV_StickX = static_cast<std::int32_t>(msg.wParam);
        publishedStatus_.ZAV_Write(status_);
        MainWindow()->PostMessage(ZAV_MSG_FLIGHTSTATUS, publishedStatus_.ZAV_AsWParam(), 0);
        break;
      // The next two cases change own_ and then send all of it, as a sequence changing its own
      // record would.
      case kSetBankHeld:
        own_.ZAV_SetBankIsCommanded(true);
        SendOwn();
        break;
      case kSetHeading:
        own_.ZAV_SetHeadingCommanded(static_cast<double>(msg.wParam));
        SendOwn();
        break;
      // Publishes lastSent_, which is older than any change the hub made since. Example: 270 is
      // sent, then the pilot enters 90, and resending 270 must lose.
      case kResend:
        lastSent_.ZAV_Publish(publishedCommands_);
        MainWindow()->PostMessage(ZAV_MSG_COMMANDS, publishedCommands_.ZAV_AsWParam(), 0);
        break;
      default:
        break;
    }
    // Every message is reported as handled, the quit request included, since that case has already
    // posted the quit message.
    return true;
  }

 private:
  // Read under the lock, because the pointer is written on whichever thread runs ZAV_Introduce.
  static platform::CWnd* MainWindow() {
    return TheJournal().With([](Journal::State& s) { return s.mainWindow; });
  }
  // Keeps a copy with its stamps unchanged, so that kResend can post exactly this record again
  // later.
  void SendOwn() {
    lastSent_ = own_;
    own_.ZAV_Publish(publishedCommands_);
    MainWindow()->PostMessage(ZAV_MSG_COMMANDS, publishedCommands_.ZAV_AsWParam(), 0);
  }

  ZAV_AutopilotCommand own_;
  ZAV_AutopilotCommand lastSent_;
  // A member, so the object that the posted wParam points to outlives the post and the hub can
  // still read it.
  ZAV_InterlockedObject<ZAV_AutopilotCommand> publishedCommands_;
  ZAV_FlightStatus status_;
  ZAV_InterlockedObject<ZAV_FlightStatus> publishedStatus_;
};

// Indexed by the worker constants, so the order must follow ZAV_WORKER_*. These become the runtime
// class names and label failure messages.
constexpr const char* kNames[] = {"ZAV_Thread_COMAPI", "ZAV_Thread_HUD", "ZAV_Thread_FlyThePlane",
                                  "ZAV_ThreadForThrottle", "ZAV_Thread_MarkerTones"};
// The hub builds its threads from these classes, so each slot gets a FakeWorker<N> in place of the
// real thread.
template <int N>
const platform::CRuntimeClass FakeWorker<N>::kClass{kNames[N], &platform::CreateThreadObject<FakeWorker<N>>};

ZAV_WorkerThreadClasses FakeClasses() {
  return {
      .ZAV_pCOMAPIClass = &FakeWorker<kCOMAPI>::kClass,
      .ZAV_pHUDClass = &FakeWorker<kHUD>::kClass,
      .ZAV_pFlyThePlaneClass = &FakeWorker<kFly>::kClass,
      .ZAV_pThrottleClass = &FakeWorker<kThrottle>::kClass,
      .ZAV_pMarkerTonesClass = &FakeWorker<kMarkerTones>::kClass,
      .ZAV_Introduce =
          [](platform::CWnd* pMainWindow, CWinThread* pCOMAPI, CWinThread* pHUD, CWinThread* pFly,
             CWinThread* pThrottle, CWinThread* pMarkerTones) {
            // Whatever may run while the threads are being introduced does.
            platform::Sleep(10);
            // Copying started here lets the start-up test see which threads had run InitInstance
            // before introduction. The 10 ms sleep gives any thread that was already running time
            // to get there.
            TheJournal().With([&](Journal::State& s) {
              ++s.introductions;
              s.introduced = {pCOMAPI, pHUD, pFly, pThrottle, pMarkerTones};
              s.mainWindow = pMainWindow;
              s.startedWhenIntroduced = s.started;
            });
          },
  };
}

// The hub with its window hooks noted.
class MainWindow : public Hub {
 public:
  using Hub::Hub;
  std::vector<int> alphas;

 protected:
  void ZAV_ApplyTransparency(int alpha) override { alphas.push_back(alpha); }
};

using test_support::RunFor;

std::vector<Arrival> ArrivalsAt(int worker, UINT message) {
  return TheJournal().With([&](Journal::State& s) {
    std::vector<Arrival> found;
    for (const Arrival& a : s.arrivals) {
      if (a.worker == worker && (message == 0 || a.message == message)) {
        found.push_back(a);
      }
    }
    return found;
  });
}

// The values of two records' gains, without their stamps.
void ExpectSameGains(const ZAV_AutopilotCommand& a, const ZAV_AutopilotCommand& b) {
  for (int k = 0; k < ZAV_NCONTROLLERS; ++k) {
    for (int n = 0; n < ZAV_NGAINS; ++n) {
      EXPECT_EQ(a.ZAV_Gain(k, n).ZAV_GetTheValue(), b.ZAV_Gain(k, n).ZAV_GetTheValue()) << k << " " << n;
    }
  }
}

class ZAV_MainParent_DialogConcurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheJournal().Reset();
    recorder_ = std::make_unique<ZAV_FlightDataRecorder>(folder_.Path().string() + "/");
    hub_ = std::make_unique<MainWindow>(FakeClasses(), *recorder_);
    // The views exist before the threads, as they do in the program.
    hub_->Create("Ornavel");
    diagnosticView_.Create("Diagnostic View");
    panel_.ZAV_Create(hub_->m_hWnd);
    hub_->ZAV_SetDiagnosticView(diagnosticView_.m_hWnd);
    hub_->ZAV_SetNormalViewPanel(panel_.m_hWnd);
  }
  void TearDown() override {
    if (hub_ != nullptr) {
      EXPECT_TRUE(hub_->ZAV_ShutDown());
    }
    ZAV_FlightDataRecorderEnabled = false;
  }

  void StartUp() {
    hub_->ZAV_StartUp();
    RunFor(0.1);
  }
  CWinThread* Worker(int n) const { return hub_->ZAV_GetWorkerThreads()[n]; }
  // The last command record a worker was sent.
  ZAV_AutopilotCommand LastCommandAt(int worker) const {
    const std::vector<Arrival> arrivals = ArrivalsAt(worker, ZAV_MSG_COMMANDS);
    EXPECT_FALSE(arrivals.empty());
    return arrivals.empty() ? ZAV_AutopilotCommand{} : arrivals.back().command;
  }
  std::vector<std::string> RecorderLines() const {
    std::ifstream in(folder_ / "Ornavel.csv", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    return lines;
  }

  platform::SimulatedClock clock_;
  platform::ScopedClock scope_{clock_};
  test_support::TempFolder folder_{"ornavel-hub"};
  std::unique_ptr<ZAV_FlightDataRecorder> recorder_;
  RecordingView diagnosticView_;
  ZAV_NormalView_Panel panel_;
  std::unique_ptr<MainWindow> hub_;
};

TEST_F(ZAV_MainParent_DialogConcurrencyTest, StartsTheFiveThreadsIntroducedAndSendsTheRecordOnce) {
  StartUp();

  TheJournal().With([&](Journal::State& s) {
    // The hub creates the threads in worker-index order.
    EXPECT_EQ(s.made, (std::vector<int>{kCOMAPI, kHUD, kFly, kThrottle, kMarkerTones}));
    // Only the two made running could run before they were all introduced.
    EXPECT_EQ(s.startedWhenIntroduced, (std::vector<int>{kThrottle, kMarkerTones}));
    EXPECT_EQ(s.started.size(), 5u);
    EXPECT_EQ(s.introductions, 1);
    // The window handed to the threads is the hub object itself.
    EXPECT_EQ(s.mainWindow, hub_.get());
    ASSERT_EQ(s.introduced.size(), 5u);
    // The pointers introduced are the same ones the hub keeps.
    for (int n = 0; n < Hub::ZAV_NWORKERS; ++n) {
      EXPECT_EQ(s.introduced[n], Worker(n)) << kNames[n];
    }
  });

  // Start-up sends the high-gain preset in stopped mode. Building the preset here gives the values
  // to compare, without the stamps.
  ZAV_AutopilotCommand high;
  ZAV_SetGainsHigh(high);
  // Only these three receive the record, and each receives it exactly once.
  for (int worker : {kCOMAPI, kHUD, kFly}) {
    const std::vector<Arrival> commands = ArrivalsAt(worker, ZAV_MSG_COMMANDS);
    ASSERT_EQ(commands.size(), 1u) << kNames[worker];
    ExpectSameGains(commands[0].command, high);
    EXPECT_EQ(commands[0].command.ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_STOPPED);
  }
  // Throttle and marker tones receive nothing at start-up, not even the record.
  EXPECT_TRUE(ArrivalsAt(kThrottle, 0).empty());
  EXPECT_TRUE(ArrivalsAt(kMarkerTones, 0).empty());
  ASSERT_EQ(diagnosticView_.commands.size(), 1u);
  ExpectSameGains(diagnosticView_.commands[0], high);
  ExpectSameGains(panel_.ZAV_GetCommand(), high);
  // One HUD record, one API record and one status record reach the diagnostic view at start-up.
  for (UINT record : {ZAV_MSG_HUDVALUES, ZAV_MSG_APIVALUES, ZAV_MSG_FLIGHTSTATUS}) {
    EXPECT_EQ(diagnosticView_.Count(record), 1) << record;
  }
  // Start-up applies the transparency once, with alpha 254.
  EXPECT_EQ(hub_->alphas, std::vector<int>{254});

  // These are the option globals' values right after start-up.
  EXPECT_TRUE(ZAV_MarkerTonesEnabled && ZAV_ScanHUDEnabled && ZAV_AutoSensitivityEnabled && ZAV_COMAPIReadingEnabled);
  EXPECT_FALSE(ZAV_BeepsEnabled || ZAV_FlashStickPositionEnabled || ZAV_FlightDataRecorderEnabled ||
               ZAV_FlyInvertedEnabled || ZAV_GroundHuggingEnabled || ZAV_SaveBitmapsEnabled);
}

TEST_F(ZAV_MainParent_DialogConcurrencyTest, EndsAllFiveWithinTheWaitAndDeletesThem) {
  StartUp();
  // Now() reads the simulated clock installed by the fixture.
  const double start = platform::Now();
  EXPECT_TRUE(hub_->ZAV_ShutDown());
  // All five quit well inside the hub's five-second wait.
  EXPECT_LT(platform::Now() - start, 5.0);
  for (int worker = 0; worker < Hub::ZAV_NWORKERS; ++worker) {
    EXPECT_EQ(ArrivalsAt(worker, ZAV_MSG_QUIT_THREAD).size(), 1u) << kNames[worker];
    // The hub clears its pointer to each thread it deleted.
    EXPECT_EQ(Worker(worker), nullptr);
  }
  EXPECT_EQ(TheJournal().With([](Journal::State& s) { return s.deleted.size(); }), 5u);
  // Shutdown also destroys the window, which leaves its handle at 0.
  EXPECT_EQ(hub_->m_hWnd, 0u);
}

TEST_F(ZAV_MainParent_DialogConcurrencyTest, LeavesEveryThreadAliveWhenOneOutlastsTheWait) {
  TheJournal().With([](Journal::State& s) { s.slowToQuit = kMarkerTones; });
  StartUp();
  const double start = platform::Now();
  EXPECT_FALSE(hub_->ZAV_ShutDown());
  // The hub gives up after exactly its five-second wait, returns false and deletes none of the
  // threads.
  EXPECT_NEAR(platform::Now() - start, 5.0, 0.01);
  EXPECT_TRUE(TheJournal().With([](Journal::State& s) { return s.deleted.empty(); }));

  // What the hub left behind is ours to end.
  const auto threads = hub_->ZAV_GetWorkerThreads();
  // Waits for all five, including the slow one's eight-second sleep, before their objects are
  // deleted.
  EXPECT_EQ(platform::WaitForThreads({threads[0], threads[1], threads[2], threads[3], threads[4]}, platform::INFINITE),
            platform::WAIT_OBJECT_0);
  // Clearing hub_ makes TearDown skip its ZAV_ShutDown call.
  hub_.reset();
  for (CWinThread* thread : threads) {
    delete thread;
  }
}

TEST_F(ZAV_MainParent_DialogConcurrencyTest, AnErrorReportSwitchesTheAutopilotOffWithTwoFallingTones) {
  StartUp();
  // Both kinds of error report must act the same, so each round engages the autopilot again first.
  for (UINT report : {ZAV_MSG_ERROR, ZAV_MSG_THROTTLE_ERROR}) {
    panel_.ZAV_SetEngaged(true);
    RunFor(0.1);
    ASSERT_EQ(LastCommandAt(kFly).ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_FLYING);

    platform::ToneRecording tones;
    diagnosticView_.messages.clear();
    hub_->PostMessage(report, ZAV_ERROR_CANT_FIND_HUD, 0);
    RunFor(0.5);

    // ToneRecording captures the tones played while it is in scope: 262 Hz and then 220 Hz, 100 ms
    // each.
    EXPECT_EQ(tones.Tones(), (std::vector<platform::Tone>{{262, 100}, {220, 100}})) << report;
    EXPECT_EQ(hub_->ZAV_GetCommand().ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_STOPPED);
    // The stopped record also reached every thread that uses it.
    for (int worker : {kCOMAPI, kHUD, kFly}) {
      EXPECT_EQ(LastCommandAt(worker).ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_STOPPED) << kNames[worker];
    }
    EXPECT_FALSE(panel_.ZAV_IsEngaged());
    // The error is shown once, with its code in the wParam.
    ASSERT_EQ(diagnosticView_.Count(ZAV_MSG_SHOW_ERROR), 1) << report;
    EXPECT_EQ(diagnosticView_.messages.back().message, ZAV_MSG_SHOW_ERROR);
    EXPECT_EQ(diagnosticView_.messages.back().wParam, static_cast<WPARAM>(ZAV_ERROR_CANT_FIND_HUD));
  }
}

TEST_F(ZAV_MainParent_DialogConcurrencyTest, HoldsChosenOnThePanelExcludeTheirPartners) {
  StartUp();
  // The flying thread holds the bank itself (a sequence's own change).
  Worker(kFly)->PostThreadMessage(kSetBankHeld, 0, 0);
  panel_.ZAV_SetAltitudeHeld(true);
  RunFor(0.1);
  // Bank and altitude are not partners, so both stay held.
  EXPECT_TRUE(hub_->ZAV_GetCommand().ZAV_BankIsCommanded().ZAV_GetTheValue());
  EXPECT_TRUE(hub_->ZAV_GetCommand().ZAV_AltitudeIsCommanded().ZAV_GetTheValue());

  // Choosing heading clears bank, and choosing vertical speed clears altitude.
  panel_.ZAV_SetHeadingHeld(true);
  panel_.ZAV_SetVerticalSpeedHeld(true);
  RunFor(0.1);
  // The same exclusion holds in the hub, in the flying thread's last record and on the panel.
  for (const ZAV_AutopilotCommand& command : {hub_->ZAV_GetCommand(), LastCommandAt(kFly), panel_.ZAV_GetCommand()}) {
    EXPECT_TRUE(command.ZAV_HeadingIsCommanded().ZAV_GetTheValue());
    EXPECT_FALSE(command.ZAV_BankIsCommanded().ZAV_GetTheValue());
    EXPECT_TRUE(command.ZAV_VerticalSpeedIsCommanded().ZAV_GetTheValue());
    EXPECT_FALSE(command.ZAV_AltitudeIsCommanded().ZAV_GetTheValue());
  }

  panel_.ZAV_SetAltitudeHeld(true);
  RunFor(0.1);
  EXPECT_TRUE(LastCommandAt(kHUD).ZAV_AltitudeIsCommanded().ZAV_GetTheValue());
  EXPECT_FALSE(LastCommandAt(kHUD).ZAV_VerticalSpeedIsCommanded().ZAV_GetTheValue());
}

TEST_F(ZAV_MainParent_DialogConcurrencyTest, MergesAThreadsRecordTheNewerSettingWinning) {
  StartUp();
  // The heading goes in the wParam: 270.
  Worker(kFly)->PostThreadMessage(kSetHeading, 270, 0);
  RunFor(0.1);
  // The thread's change is accepted and passed on to the other threads and the panel.
  EXPECT_EQ(hub_->ZAV_GetCommand().ZAV_HeadingCommanded().ZAV_GetTheValue(), 270.0);
  EXPECT_EQ(LastCommandAt(kCOMAPI).ZAV_HeadingCommanded().ZAV_GetTheValue(), 270.0);
  EXPECT_EQ(panel_.ZAV_GetCommand().ZAV_HeadingCommanded().ZAV_GetTheValue(), 270.0);

  // The pilot sets it later: the thread's older copy, sent again, loses.
  panel_.ZAV_EnterHeading(90);
  RunFor(0.1);
  // The copy resent here still holds 270, stamped before the pilot's 90.
  Worker(kFly)->PostThreadMessage(kResend, 0, 0);
  RunFor(0.1);
  EXPECT_EQ(hub_->ZAV_GetCommand().ZAV_HeadingCommanded().ZAV_GetTheValue(), 90.0);
  // The hub answers with its own record, so the flying thread ends up with 90.
  EXPECT_EQ(LastCommandAt(kFly).ZAV_HeadingCommanded().ZAV_GetTheValue(), 90.0);
}

TEST_F(ZAV_MainParent_DialogConcurrencyTest, WritesOneRecorderLinePerStatusRecordWhileTheRecorderIsOn) {
  StartUp();
  // Turns the recorder on.
  hub_->ZAV_ToggleOption(ZAV_FlightDataRecorderEnabled);
  // Five status records with StickX from 1 to 5, half a second apart.
  for (WPARAM step = 1; step <= 5; ++step) {
    Worker(kFly)->PostThreadMessage(kStep, step, 0);
    RunFor(0.5);
  }
  hub_->ZAV_ToggleOption(ZAV_FlightDataRecorderEnabled);
  // Steps 6 and 7 arrive while the recorder is off, so they write no lines.
  for (WPARAM step = 6; step <= 7; ++step) {
    Worker(kFly)->PostThreadMessage(kStep, step, 0);
    RunFor(0.5);
  }

  const std::vector<std::string> lines = RecorderLines();
  // A header plus one line for each of the five recorded steps.
  ASSERT_EQ(lines.size(), 6u);
  // The file ends its lines with \r\n, and getline leaves the \r behind.
  EXPECT_EQ(lines[0], ZAV_FlightDataRecorder::ZAV_FormatHeader() + "\r");
  for (int step = 1; step <= 5; ++step) {
    // StickX is the 127th column.
    std::string stickX = lines[step];
    // Erasing through 126 commas leaves the 127th column at the front. For "a,b,c", one erase
    // leaves "b,c".
    for (int comma = 0; comma < 126; ++comma) {
      stickX.erase(0, stickX.find(',') + 1);
    }
    EXPECT_EQ(stickX.substr(0, stickX.find(',')), std::to_string(step));
  }
  // Eight statuses: the start-up one plus all seven steps, recorded or not.
  ASSERT_EQ(diagnosticView_.statuses.size(), 8u);  // the first at start-up
  EXPECT_EQ(diagnosticView_.statuses.back().ZAV_StickX, 7);
  EXPECT_EQ(hub_->ZAV_GetFlightStatus().ZAV_StickX, 7);
}

TEST_F(ZAV_MainParent_DialogConcurrencyTest, SequencesSetTheirFlagAndReachTheFlyingThreadAfterTheRecord) {
  StartUp();
  const struct {
    UINT message;
    int control;
    const ZAV_StampedValue<bool>& (ZAV_AutopilotCommand::*flag)() const;
    int resets;
  } cases[] = {
      {ZAV_MSG_TOGGLE, ZAV_ID_CIRCUIT, &ZAV_AutopilotCommand::ZAV_CircuitFlag, 6},
      {ZAV_MSG_TOGGLE, ZAV_ID_TUNE_PID, &ZAV_AutopilotCommand::ZAV_TuningFlag, 6},
      {ZAV_MSG_SEQUENCE, ZAV_ID_LAND, &ZAV_AutopilotCommand::ZAV_LandFlag, 0},
      {ZAV_MSG_SEQUENCE, ZAV_ID_TAKE_OFF, &ZAV_AutopilotCommand::ZAV_TakeOffFlag, 0},
  };
  for (const auto& c : cases) {
    // Each control is sent on and then off, in the lParam.
    for (LPARAM on : {1, 0}) {
      TheJournal().With([](Journal::State& s) { s.arrivals.clear(); });
      hub_->PostMessage(c.message, static_cast<WPARAM>(c.control), on);
      RunFor(0.1);
      const std::vector<Arrival> arrivals = ArrivalsAt(kFly, 0);
      // The resets, then the record, then the original message.
      ASSERT_EQ(arrivals.size(), static_cast<std::size_t>(c.resets + 2)) << c.control;
      // Resets go in order from ZAV_ID_RESET_FIRST onwards, before the record.
      for (int r = 0; r < c.resets; ++r) {
        EXPECT_EQ(arrivals[r].message, ZAV_MSG_RESET_CONTROLLER);
        EXPECT_EQ(arrivals[r].wParam, static_cast<WPARAM>(ZAV_ID_RESET_FIRST + r));
      }
      // The record carries the flag set to match on.
      EXPECT_EQ(arrivals[c.resets].message, ZAV_MSG_COMMANDS);
      EXPECT_EQ((arrivals[c.resets].command.*c.flag)().ZAV_GetTheValue(), on != 0) << c.control;
      // The original message comes last and reaches the thread unchanged.
      EXPECT_EQ(arrivals.back().message, c.message);
      EXPECT_EQ(arrivals.back().wParam, static_cast<WPARAM>(c.control));
      EXPECT_EQ(arrivals.back().lParam, on);
    }
  }
}

TEST_F(ZAV_MainParent_DialogConcurrencyTest, GainButtonsAndSlidersChangeTheRecordAndSendIt) {
  StartUp();
  // The low-gain button loads the low preset, compared here by its values.
  hub_->PostMessage(ZAV_MSG_TOGGLE, ZAV_ID_GAINS_LOW, 0);
  RunFor(0.1);
  ZAV_AutopilotCommand low;
  ZAV_SetGainsLow(low);
  ExpectSameGains(LastCommandAt(kFly), low);

  // A slider's value travels in the lParam.
  hub_->PostMessage(ZAV_MSG_SLIDER, ZAV_ID_SENSITIVITY, 50);
  hub_->PostMessage(ZAV_MSG_SLIDER, ZAV_ID_TRANSPARENCY, 128);
  RunFor(0.1);
  EXPECT_EQ(LastCommandAt(kCOMAPI).ZAV_Sensitivity().ZAV_GetTheValue(), 50);
  EXPECT_EQ(LastCommandAt(kCOMAPI).ZAV_Transparency().ZAV_GetTheValue(), 128);
  // The transparency slider also applies the window's alpha.
  EXPECT_EQ(hub_->alphas.back(), 128);

  // "ENGAGE" travels in the record: its button's report changes nothing.
  const std::size_t sent = ArrivalsAt(kFly, 0).size();
  hub_->PostMessage(ZAV_MSG_TOGGLE, ZAV_ID_ENGAGE, 1);
  RunFor(0.1);
  // The count is unchanged, so no record and no message were sent.
  EXPECT_EQ(ArrivalsAt(kFly, 0).size(), sent);
}

TEST_F(ZAV_MainParent_DialogConcurrencyTest, PassesMessagesOnToWhoeverTheyAreFor) {
  // A second recording view stands in for the flight plan dialog.
  RecordingView flightPlan;
  flightPlan.Create("Flight Plan");
  hub_->ZAV_SetWaypointsDialog(flightPlan.m_hWnd);
  StartUp();
  const struct {
    UINT message;
    WPARAM wParam;
    std::vector<int> workers;
    bool views;       // the diagnostic view
    bool flightPlan;  // the flight plan dialog
  } cases[] = {
      {ZAV_MSG_RESET_CONTROLLER, 1057, {kFly}, false, false},
      {ZAV_MSG_RESET_SMOOTHING, ZAV_ID_RESET_SMOOTHING, {kFly}, false, false},
      {ZAV_MSG_SHOW_AREAS, 0, {kHUD}, false, false},
      {ZAV_MSG_MARKER_ZONE, 2, {kMarkerTones}, true, false},
      {ZAV_MSG_OPTIONS_CHANGED, 0, {kFly}, true, false},
      {ZAV_MSG_FLIGHTPLAN_DONE, 0, {}, false, true},
      {ZAV_MSG_CURRENT_WAYPOINT, 3, {}, false, true},
      {ZAV_MSG_FLIGHTPLAN_ETA, 3725, {}, false, true},
  };
  for (const auto& c : cases) {
    TheJournal().With([](Journal::State& s) { s.arrivals.clear(); });
    diagnosticView_.messages.clear();
    flightPlan.messages.clear();
    hub_->PostMessage(c.message, c.wParam, 0);
    RunFor(0.1);
    for (int worker = 0; worker < Hub::ZAV_NWORKERS; ++worker) {
      const std::vector<Arrival> arrivals = ArrivalsAt(worker, 0);
      // Each worker gets the message once if it is listed in the case and not at all otherwise.
      const bool expected = std::find(c.workers.begin(), c.workers.end(), worker) != c.workers.end();
      ASSERT_EQ(arrivals.size(), expected ? 1u : 0u) << c.message << " at " << kNames[worker];
      if (expected) {
        EXPECT_EQ(arrivals[0].message, c.message);
        EXPECT_EQ(arrivals[0].wParam, c.wParam);
      }
    }
    EXPECT_EQ(diagnosticView_.Count(c.message), c.views ? 1 : 0) << c.message;
    EXPECT_EQ(flightPlan.Count(c.message), c.flightPlan ? 1 : 0) << c.message;
  }
  // The marker zone of 2 from the case above is also kept by the panel and the hub.
  EXPECT_EQ(panel_.ZAV_GetMarkerZone(), 2);
  EXPECT_EQ(hub_->ZAV_GetMarkerZone(), 2);

  // Once the dialog is gone its reports go nowhere.
  hub_->ZAV_SetWaypointsDialog(0);
  // The dialog is destroyed only after the hub has let go of its handle.
  flightPlan.DestroyWindow();
  hub_->PostMessage(ZAV_MSG_FLIGHTPLAN_DONE, 0, 0);
  RunFor(0.1);
  EXPECT_EQ(flightPlan.Count(ZAV_MSG_FLIGHTPLAN_DONE), 0);
}

TEST_F(ZAV_MainParent_DialogConcurrencyTest, StartingTheFlightPlanEngages) {
  StartUp();
  TheJournal().With([](Journal::State& s) { s.arrivals.clear(); });
  // The wParam of 2 is passed on unchanged.
  hub_->PostMessage(ZAV_MSG_START_FLIGHTPLAN, 2, 0);
  RunFor(0.1);
  const std::vector<Arrival> arrivals = ArrivalsAt(kFly, 0);
  // The start message comes first, then a record in flying mode.
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_EQ(arrivals[0].message, ZAV_MSG_START_FLIGHTPLAN);
  EXPECT_EQ(arrivals[0].wParam, 2u);
  EXPECT_EQ(arrivals[1].command.ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_FLYING);
  EXPECT_TRUE(panel_.ZAV_IsEngaged());
}

TEST_F(ZAV_MainParent_DialogConcurrencyTest, ANewFlightPlanGoesToTheFlyingThreadOrIsDeletedWithoutOne) {
  StartUp();
  TheJournal().With([](Journal::State& s) { s.arrivals.clear(); });
  auto plan = std::make_unique<ZAV_WaypointsInfo>();
  // ZAV_Add(2) leaves two waypoints in use, as checked below.
  plan->ZAV_Waypoints.ZAV_Add(2);
  const ZAV_WaypointsInfo* sent = plan.get();
  // Ownership travels with the message: the same object arrives at the flying thread.
  ASSERT_TRUE(ZAV_PostNewFlightPlanToWindow(hub_->m_hWnd, std::move(plan)));
  RunFor(0.1);
  const std::vector<Arrival> arrivals = ArrivalsAt(kFly, 0);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(arrivals[0].message, ZAV_MSG_NEW_FLIGHTPLAN);
  // The stand-in thread only notes the message: the list is the test's to end.
  const std::unique_ptr<ZAV_WaypointsInfo> received = ZAV_TakeNewFlightPlan(arrivals[0].wParam);
  EXPECT_EQ(received.get(), sent);
  EXPECT_EQ(received->ZAV_Waypoints.ZAV_GetNUsed(), 2);

  // With the threads gone the hub deletes it (AddressSanitizer sees any leak).
  ASSERT_TRUE(hub_->ZAV_ShutDown());
  hub_->Create("Ornavel again");
  ASSERT_TRUE(ZAV_PostNewFlightPlanToWindow(hub_->m_hWnd, std::make_unique<ZAV_WaypointsInfo>()));
  RunFor(0.1);
  // ZAV_ShutDown in TearDown still runs after this.
  hub_->DestroyWindow();
}

TEST_F(ZAV_MainParent_DialogConcurrencyTest, RelaysTheOneByteRecordThroughItsOwnObject) {
  StartUp();
  // The sender's own object, which the hub must not pass on as it is.
  ZAV_InterlockedObject<std::uint8_t> sent;
  sent.ZAV_Write(7);
  hub_->PostMessage(ZAV_MSG_ONE_BYTE, sent.ZAV_AsWParam(), 0);
  RunFor(0.1);
  const std::vector<Arrival> arrivals = ArrivalsAt(kFly, ZAV_MSG_ONE_BYTE);
  ASSERT_EQ(arrivals.size(), 1u);
  // The hub copies the byte into its own object before relaying, so the wParam differs but the
  // value 7 still arrives.
  EXPECT_NE(arrivals[0].wParam, sent.ZAV_AsWParam());
  EXPECT_EQ(arrivals[0].byte, 7);
}

TEST_F(ZAV_MainParent_DialogConcurrencyTest, OptionsAndTheAircraftAreToldToWhoNeedsThem) {
  StartUp();
  TheJournal().With([](Journal::State& s) { s.arrivals.clear(); });
  // The panel's caption follows the ground-hugging option.
  EXPECT_STREQ(ZAV_NormalView_Panel::ZAV_AltitudeCaption(), "ALTITUDE");
  hub_->ZAV_ToggleOption(ZAV_GroundHuggingEnabled);
  RunFor(0.1);
  EXPECT_TRUE(ZAV_GroundHuggingEnabled);
  EXPECT_STREQ(ZAV_NormalView_Panel::ZAV_AltitudeCaption(), "HEIGHT");
  // The option change reaches the flying thread and the diagnostic view once each.
  EXPECT_EQ(ArrivalsAt(kFly, ZAV_MSG_OPTIONS_CHANGED).size(), 1u);
  EXPECT_EQ(diagnosticView_.Count(ZAV_MSG_OPTIONS_CHANGED), 1);
  // Toggled back, because the option is a global that later tests would otherwise inherit.
  hub_->ZAV_ToggleOption(ZAV_GroundHuggingEnabled);
  EXPECT_FALSE(ZAV_GroundHuggingEnabled);

  // The chosen aircraft travels in the record to all three threads that use it.
  hub_->ZAV_ChooseAircraft(1);
  RunFor(0.1);
  for (int worker : {kCOMAPI, kHUD, kFly}) {
    EXPECT_EQ(LastCommandAt(worker).ZAV_Aircraft().ZAV_GetTheValue(), 1) << kNames[worker];
  }
}

TEST(ZAV_MainParent_DialogDeathTest, EndsTheProgramOnAControlItDoesNotKnow) {
  // The "threadsafe" style runs the death statement in a fresh run of the test binary, which is
  // needed because the hub starts threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    UINT message;
    // An unknown id, and known ids sent with the wrong message.
    int control;
  } cases[] = {
      {ZAV_MSG_TOGGLE, 9999},
      {ZAV_MSG_TOGGLE, ZAV_ID_LAND},
      {ZAV_MSG_SEQUENCE, ZAV_ID_CIRCUIT},
  };
  for (const auto& c : cases) {
    // Each statement builds its own hub and pumps messages until the control check fails. Its
    // output must match "CtrlId == ZAV_ID_".
    EXPECT_DEATH(
        {
          ZAV_FlightDataRecorder recorder("/nonexistent/");
          Hub hub(FakeClasses(), recorder);
          hub.ZAV_StartUp();
          hub.PostMessage(c.message, static_cast<WPARAM>(c.control), 1);
          platform::MSG msg;
          while (platform::GetMessage(&msg, 0, 0, 0)) {
            platform::DispatchMessage(&msg);
          }
        },
        "CtrlId == ZAV_ID_");
  }
}

}  // namespace

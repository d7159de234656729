// The HUD thread against a render window on the virtual desktop that shows
// the simulator's HUD, on the simulated clock.

#include "ZAV_AutoPilot/ScreenReading/ZAV_Thread_HUD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAVLIB/ZAV_WriteBitmapFile.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Speaker.h"
#include "ZAV_Platform/Core/Thread.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/CDC.h"
#include "ZAV_Platform/Graphics/Gdi.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "ZAV_Simulator/Render/HudRenderer.h"
#include "tests/Support/RecordCountingThread.h"
#include "tests/Support/RunFor.h"
#include "tests/Support/TempFolder.h"

namespace {

using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;
using test_support::RunFor;

// The main window as far as the HUD thread is concerned: it keeps every
// record and error the thread posts. It lives on the test's thread.
class MainWindow : public platform::CWnd {
 public:
  // Consistent copies of the HUD thread's published record, in arrival order; a read that fails
  // goes to tornCopies instead.
  std::vector<ZAV_Thread_HUD_Stuff> records;
  std::vector<int> errors;
  // Sensitivity from each command record the HUD thread sends here that merges cleanly; the tests
  // look at the last one.
  std::vector<int> sensitivities;
  int tornCopies = 0;

 protected:
  // Runs on the test's thread as messages are dispatched. wParam carries the address of an
  // interlocked object that its sender keeps, so each record is copied out here and never kept by
  // pointer.
  platform::LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) override {
    if (message == ZAV_MSG_HUDVALUES) {
      ZAV_Thread_HUD_Stuff copy;
      // ZAV_Read fills copy and reports whether it got a whole record; only those are stored.
      if (ZAV_InterlockedObject<ZAV_Thread_HUD_Stuff>::ZAV_FromWParam(wParam)->ZAV_Read(copy)) {
        records.push_back(copy);
      } else {
        ++tornCopies;
      }
    } else if (message == ZAV_MSG_ERROR) {
      // An error code travels in wParam itself, with no object behind it.
      errors.push_back(static_cast<int>(wParam));
    } else if (message == ZAV_MSG_COMMANDS) {
      ZAV_AutopilotCommand copy;
      // Only a command that merges cleanly reports its sensitivity.
      if (copy.ZAV_MergeFrom(*ZAV_InterlockedObject<ZAV_AutopilotCommand>::ZAV_FromWParam(wParam))) {
        sensitivities.push_back(copy.ZAV_Sensitivity().ZAV_GetTheValue());
      }
    }
    return 0;
  }
};

// The flying thread: counts the records it is sent.
using FlyingThread = test_support::RecordCountingThread<ZAV_Thread_HUD_Stuff, ZAV_MSG_HUDVALUES>;

// The simulator's render window at (100, 80), 1024 x 768, showing the HUD.
class RenderWindow {
 public:
  // Puts the 1024 x 768 client at (100, 80) on the virtual desktop and installs a painter; the
  // lambda keeps its own copy of values, so the caller's values need not outlive the window.
  explicit RenderWindow(const simulator::HudValues& values) : handle_(platform::CreateWindow(nullptr, "Google Earth")) {
    platform::Desktop().PlaceWindowWithClient(handle_, 100, 80, 1024, 768);
    platform::Desktop().SetPainter(
        handle_, [values](platform::Bitmap& client) { simulator::HudRenderer().Render(values, client); });
  }
  ~RenderWindow() { Close(); }
  // Can be called early to make the HUD vanish mid-test; the destructor calls it again at the end
  // of scope.
  void Close() {
    platform::Desktop().RemoveWindow(handle_);
    platform::DestroyWindow(handle_);
  }
  platform::HWND Handle() const { return handle_; }

 private:
  platform::HWND handle_;
};

// Steady flight; the tests check readings against these within 10 ft, 2 kt and 1 degree, and the
// vertical speed exactly.
simulator::HudValues Flying() {
  simulator::HudValues values;
  values.altitudeFt = 2500.0;
  values.speedKt = 600.0;
  values.headingDeg = 75.0;
  values.bankDeg = 10.0;
  values.verticalSpeedFpm = 500.0;
  values.throttle = 600.0;
  return values;
}

// clock_ and scope_ come first among the members, so the simulated clock is installed before any
// thread is built. Because members are destroyed in reverse order, the clock is removed only after
// hud_ and flying_ are gone.
class ZAV_Thread_HUDConcurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Desktop().Reset();
    mainWindow_.Create("main");
    flying_.CreateThread();
    // The listeners are set before CreateThread, so the thread has its targets from its first
    // message; the callback only counts calls in wakeUps_.
    hud_.ZAV_SetListeners(&mainWindow_, &flying_, [this] { ++wakeUps_; });
    hud_.CreateThread();
  }
  void TearDown() override {
    hud_.PostThreadMessage(ZAV_MSG_QUIT_THREAD, 0, 0);
    flying_.PostThreadMessage(ZAV_MSG_QUIT_THREAD, 0, 0);
    // Both quit messages are posted first, then both threads get five seconds of the simulated
    // clock to end.
    EXPECT_EQ(platform::WaitForThreads({&hud_, &flying_}, 5000), platform::WAIT_OBJECT_0);
    mainWindow_.DestroyWindow();
    platform::Desktop().Reset();
    // Tests change these globals, so they are put back: scanning on and beeps off for the next
    // test.
    ZAV_ScanHUDEnabled = true;
    ZAV_BeepsEnabled = false;
  }

  // Sends the command record with the mode and the render window picked.
  void Command(int mode, platform::HWND window) {
    // command_ is reused, so each call changes only mode and window on top of earlier settings.
    // published_ is a fixture member, so its address in wParam stays valid while the message
    // waits.
    command_.ZAV_SetMode(mode);
    command_.ZAV_SetGoogleEarthWindow(window);
    command_.ZAV_Publish(published_);
    hud_.PostThreadMessage(ZAV_MSG_COMMANDS, published_.ZAV_AsWParam(), 0);
  }

  platform::SimulatedClock clock_;
  platform::ScopedClock scope_{clock_};
  MainWindow mainWindow_;
  FlyingThread flying_;
  ZAV_Thread_HUD hud_;
  ZAV_AutopilotCommand command_;
  ZAV_InterlockedObject<ZAV_AutopilotCommand> published_;
  int wakeUps_ = 0;
};

TEST_F(ZAV_Thread_HUDConcurrencyTest, PublishesAWholeRecordEveryHalfSecond) {
  RenderWindow window(Flying());
  Command(ZAV_MODE_MEASURING, window.Handle());
  // Twenty half-second ticks fit in 10.2 s, with the spare 0.2 s keeping the last clear of the
  // run's end; in the same way, 1.2 s gives two in the other tests.
  RunFor(10.2);

  const auto& records = mainWindow_.records;
  ASSERT_EQ(records.size(), 20u);
  // The flying thread is sent the same records as the main window.
  EXPECT_EQ(flying_.Records(), 20);
  EXPECT_EQ(mainWindow_.tornCopies, 0);
  EXPECT_TRUE(mainWindow_.errors.empty());
  EXPECT_EQ(hud_.ZAV_GetState(), ZAV_THREADSTATE_RUNNING);
  for (std::size_t n = 0; n < records.size(); ++n) {
    const ZAV_Thread_HUD_Stuff& r = records[n];
    ASSERT_TRUE(r.ZAV_HasAltitude && r.ZAV_HasBank && r.ZAV_HasHeading && r.ZAV_HasSpeed && r.ZAV_HasVerticalSpeed &&
                r.ZAV_HasInnerGauge && r.ZAV_HasThrottle)
        << "record " << n;
    if (n > 0) {
      // Successive measurement stamps differ by exactly 0.5 s on the simulated clock.
      EXPECT_NEAR(r.ZAV_MeasurementTimer - records[n - 1].ZAV_MeasurementTimer, 0.5, 1e-6) << "record " << n;
    }
    EXPECT_NEAR(r.ZAV_Measured_HUD_Altitude, 2500.0, 10.0);
    EXPECT_NEAR(r.ZAV_Measured_HUD_Speed, 600.0, 2.0);
    EXPECT_NEAR(r.ZAV_Measured_HUD_Heading, 75.0, 1.0);
    EXPECT_NEAR(r.ZAV_Measured_HUD_Bank, 10.0, 1.0);
    EXPECT_EQ(r.ZAV_Measured_HUD_VerticalSpeed, 500.0);
  }
  // Auto-sensitivity at 600 knots: 100 - (200 x 100) / 1600, truncated.
  ASSERT_FALSE(mainWindow_.sensitivities.empty());
  EXPECT_EQ(mainWindow_.sensitivities.back(), 88);
}

TEST_F(ZAV_Thread_HUDConcurrencyTest, LosingTheHudReachesTheMainWindowAsItsErrorEveryTick) {
  RenderWindow window(Flying());
  Command(ZAV_MODE_MEASURING, window.Handle());
  // Two records first show that the HUD was found before it goes away.
  RunFor(1.2);
  ASSERT_EQ(mainWindow_.records.size(), 2u);

  window.Close();
  // Two seconds without the window means four ticks, each posting an error and no record, while
  // the thread stays running.
  RunFor(2.0);
  EXPECT_EQ(mainWindow_.records.size(), 2u);
  EXPECT_EQ(mainWindow_.errors, (std::vector<int>{ZAV_ERROR_CANT_FIND_HUD, ZAV_ERROR_CANT_FIND_HUD,
                                                  ZAV_ERROR_CANT_FIND_HUD, ZAV_ERROR_CANT_FIND_HUD}));
  EXPECT_GT(wakeUps_, 0) << "the COM interface thread is asked for the window again";
  EXPECT_EQ(hud_.ZAV_GetState(), ZAV_THREADSTATE_RUNNING);
}

TEST_F(ZAV_Thread_HUDConcurrencyTest, WithoutAHudNothingStartsAndTheNextRecordTriesAgain) {
  // With window handle 0 no HUD is found, so the thread stays idle and reports nothing, not even
  // an error.
  Command(ZAV_MODE_MEASURING, 0);
  RunFor(2.0);
  EXPECT_EQ(hud_.ZAV_GetState(), ZAV_THREADSTATE_IDLE);
  EXPECT_TRUE(mainWindow_.records.empty());
  EXPECT_TRUE(mainWindow_.errors.empty());

  RenderWindow window(Flying());
  // A second command with a real window starts the thread with no reset in between.
  Command(ZAV_MODE_MEASURING, window.Handle());
  RunFor(1.2);
  EXPECT_EQ(hud_.ZAV_GetState(), ZAV_THREADSTATE_RUNNING);
  EXPECT_EQ(mainWindow_.records.size(), 2u);
}

TEST_F(ZAV_Thread_HUDConcurrencyTest, StopsOnTheModeWordAndStartsAgain) {
  RenderWindow window(Flying());
  // ZAV_MODE_FLYING gives two records in 1.2 s as measuring does; ZAV_MODE_STOPPED brings the
  // thread back to idle, and the count stops growing.
  Command(ZAV_MODE_FLYING, window.Handle());
  RunFor(1.2);
  Command(ZAV_MODE_STOPPED, window.Handle());
  RunFor(2.0);
  EXPECT_EQ(hud_.ZAV_GetState(), ZAV_THREADSTATE_IDLE);
  const std::size_t whileRunning = mainWindow_.records.size();
  EXPECT_EQ(whileRunning, 2u);

  // Measuring again from idle restarts the ticks, giving two more records in 1.2 s.
  Command(ZAV_MODE_MEASURING, window.Handle());
  RunFor(1.2);
  EXPECT_EQ(hud_.ZAV_GetState(), ZAV_THREADSTATE_RUNNING);
  EXPECT_EQ(mainWindow_.records.size(), whileRunning + 2);
}

TEST_F(ZAV_Thread_HUDConcurrencyTest, WithScanHudOffTicksRunAndNothingIsPublished) {
  RenderWindow window(Flying());
  ZAV_ScanHUDEnabled = false;
  Command(ZAV_MODE_MEASURING, window.Handle());
  // With scanning off the ticks still run but publish nothing; once scanning is back on, the two
  // ticks in the next 1.0 s each publish.
  RunFor(3.2);
  EXPECT_EQ(hud_.ZAV_GetState(), ZAV_THREADSTATE_RUNNING);
  EXPECT_TRUE(mainWindow_.records.empty());
  ZAV_ScanHUDEnabled = true;
  RunFor(1.0);
  EXPECT_EQ(mainWindow_.records.size(), 2u);
}

TEST_F(ZAV_Thread_HUDConcurrencyTest, ShowsTheAreasAndThePointOnTheRenderWindow) {
  RenderWindow window(Flying());
  // Before the HUD is found there is nothing to show and nothing happens.
  hud_.PostThreadMessage(ZAV_MSG_SHOW_AREAS, 0, 0);
  hud_.PostThreadMessage(ZAV_MSG_SHOW_POINT, 10, 10);
  ZAV_Thread_HUD::ZAV_PostReplayImage(&hud_, ZAV_Thread_HUD::ZAV_REPLAY_VERTICAL_SPEED, "/nonexistent.bmp");
  RunFor(0.1);

  Command(ZAV_MODE_MEASURING, window.Handle());
  ZAV_ScanHUDEnabled = false;  // keep the picture still
  RunFor(0.2);
  // Samples every seventh pixel of the client, 147 x 110 = 16170 points, before the areas are
  // shown.
  std::vector<platform::COLORREF> before;
  for (int x = 0; x < 1024; x += 7) {
    for (int y = 0; y < 768; y += 7) {
      before.push_back(platform::Desktop().GetClientPixel(window.Handle(), x, y));
    }
  }
  hud_.PostThreadMessage(ZAV_MSG_SHOW_AREAS, 0, 0);
  RunFor(0.1);
  int complemented = 0;
  std::size_t n = 0;
  for (int x = 0; x < 1024; x += 7) {
    for (int y = 0; y < 768; y += 7) {
      // XOR with 0xFFFFFF inverts each colour channel; a sample counts when it now equals the
      // inverse of its earlier value, and more than 100 must do so.
      complemented += platform::Desktop().GetClientPixel(window.Handle(), x, y) == (before[n++] ^ 0xFFFFFFu);
    }
  }
  EXPECT_GT(complemented, 100);

  const platform::COLORREF centre = platform::Desktop().GetClientPixel(window.Handle(), 500, 400);
  // Showing the point flips the top bit of each channel at (500, 400), so that pixel must differ
  // from before in just those bits.
  hud_.PostThreadMessage(ZAV_MSG_SHOW_POINT, 500, 400);
  RunFor(0.1);
  EXPECT_EQ(platform::Desktop().GetClientPixel(window.Handle(), 500, 400), centre ^ 0x808080u);
}

TEST_F(ZAV_Thread_HUDConcurrencyTest, BeepsMarkTheStartAndEveryTickWithItsLateness) {
  RenderWindow window(Flying());
  ZAV_ScanHUDEnabled = false;
  platform::ToneRecording tones;
  ZAV_BeepsEnabled = true;
  Command(ZAV_MODE_MEASURING, window.Handle());
  RunFor(1.2);
  ZAV_BeepsEnabled = false;
  using platform::Tone;
  // Found: two start tones, the clock's start stamp between them. Each tick:
  // its start and end tones around 400 Hz and 400 Hz plus the milliseconds
  // it is late. On this clock the lateness is the 20 ms start tone after the
  // stamp and the tick's own 20 ms start tone (truncated: 39 or 40).
  std::vector<Tone> heard = tones.Tones();
  ASSERT_EQ(heard.size(), 10u);
  // Indices 4 and 8 are the two lateness tones. Truncation can give 439 or 440, so each is
  // range-checked and then set to 440 so the whole list can be compared exactly.
  for (const std::size_t late : {std::size_t{4}, std::size_t{8}}) {
    EXPECT_GE(heard[late].frequency, 439u);
    EXPECT_LE(heard[late].frequency, 440u);
    heard[late].frequency = 440;
  }
  const std::vector<Tone> expected = {{400, 20}, {400, 20}, {200, 20}, {400, 20}, {440, 20},
                                      {177, 20}, {200, 20}, {400, 20}, {440, 20}, {177, 20}};
  EXPECT_EQ(heard, expected);
}

TEST_F(ZAV_Thread_HUDConcurrencyTest, AHudNotFoundSoundsTwenty) {
  platform::ToneRecording tones;
  ZAV_BeepsEnabled = true;
  // There is no window, so the HUD is never found; because the whole recording is compared, the
  // not-found tones sound once in three seconds and not again.
  Command(ZAV_MODE_MEASURING, 0);
  RunFor(3.0);
  ZAV_BeepsEnabled = false;
  // The opening, 330 Hz and 262 Hz for the digits, the closing tone.
  const std::vector<platform::Tone> twenty = {{30000, 200}, {262, 200}, {524, 200}, {262, 200},  {524, 200},
                                              {30000, 200}, {330, 200}, {262, 200}, {30000, 200}};
  EXPECT_EQ(tones.Tones(), twenty);
}

// With Save bitmaps on, every capture goes to a numbered file; a replayed
// bank capture is read again from its file and dumped once more with the
// walker's trace.
TEST_F(ZAV_Thread_HUDConcurrencyTest, ReplaysASavedCaptureInPlaceOfTheScreen) {
  namespace fs = std::filesystem;
  // Dumps go to a fresh folder, and the old folder name is kept to be put back at the end.
  const test_support::TempFolder folder("ornavel-hud");
  const std::string savedFolder = ZAV_BitmapDumpFolder();
  ZAV_BitmapDumpFolder() = folder.Path().string() + "/";
  auto files = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  // A name counts when ending is preceded by '_', and the length test keeps that index in range;
  // so a name ending in "_ZAV_ReadScreenHelper_ZAV_PrepareGoogleEarthVars.bmp" does not count for
  // "ZAV_ReadScreenHelper.bmp".
  auto count = [](const std::vector<std::string>& names, const std::string& ending) {
    return std::count_if(names.begin(), names.end(), [&](const std::string& name) {
      return name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0 &&
             name[name.size() - ending.size() - 1] == '_';
    });
  };

  RenderWindow window(Flying());
  ZAV_SaveBitmapsEnabled = true;
  Command(ZAV_MODE_MEASURING, window.Handle());
  RunFor(0.7);  // the setup and one cycle
  // Saving and scanning go off after one cycle, so no later tick adds files.
  ZAV_SaveBitmapsEnabled = false;
  ZAV_ScanHUDEnabled = false;
  const std::vector<std::string> dumped = files();
  ASSERT_EQ(count(dumped, "ZAV_CaptureGoogleEarthWindow.bmp"), 1);
  ASSERT_GE(count(dumped, "ZAV_ReadScreenHelper_ZAV_PrepareGoogleEarthVars.bmp"), 8);
  ASSERT_EQ(count(dumped, "ZAV_ReadScreenHelper.bmp"), 1) << "one bank reading with its trace";
  // The cycle tries the bank readers left, right, top, bottom, each with a
  // capture of its own, and the one that reads the line dumps its trace next.
  const auto trace = std::find_if(dumped.begin(), dumped.end(), [](const std::string& name) {
    return name.find("_ZAV_ReadScreenHelper.bmp") != std::string::npos;
  });
  // The names are taken as sorted with the window's capture first and the bank captures next in
  // reader order. For example, a trace at index 3 gives bankReaderN 1, the right reader, whose
  // capture at index 2 is replayed.
  const auto bankReaderN = trace - dumped.begin() - 2;  // after the window's capture
  ASSERT_GE(bankReaderN, 0);
  ASSERT_LT(bankReaderN, 4);
  const int kinds[] = {ZAV_Thread_HUD::ZAV_REPLAY_BANK_LEFT, ZAV_Thread_HUD::ZAV_REPLAY_BANK_RIGHT,
                       ZAV_Thread_HUD::ZAV_REPLAY_BANK_TOP, ZAV_Thread_HUD::ZAV_REPLAY_BANK_BOTTOM};
  const std::string capture = (folder / *(trace - 1)).string();

  // Saving is turned on again so that the replayed reading dumps its trace a second time.
  ZAV_SaveBitmapsEnabled = true;
  ZAV_Thread_HUD::ZAV_PostReplayImage(&hud_, kinds[bankReaderN], capture);
  // A file of another reader's size is refused, and the thread carries on.
  ZAV_Thread_HUD::ZAV_PostReplayImage(&hud_, ZAV_Thread_HUD::ZAV_REPLAY_VERTICAL_SPEED, capture);
  RunFor(0.3);
  ZAV_SaveBitmapsEnabled = false;
  // A second trace file shows the capture was read again, and an empty error list shows the
  // refused replay reached no error report.
  EXPECT_EQ(count(files(), "ZAV_ReadScreenHelper.bmp"), 2);
  EXPECT_TRUE(mainWindow_.errors.empty());

  // Puts back the dump folder that was saved at the start of the test.
  ZAV_BitmapDumpFolder() = savedFolder;
}

}  // namespace

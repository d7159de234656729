// The COM interface thread against a fake automation server, on the
// simulated clock.

#include "ZAV_AutoPilot/Workers/ZAV_Thread_COMAPI.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "FakeAutomationServer.h"
#include "WorkersTestSupport.h"
#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"
#include "ZAV_AutoPilot/Flying/ZAV_EstimatePosition.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Speaker.h"

namespace {

using workers_test::Answers;
using workers_test::Asked;
using workers_test::RunFor;

constexpr double kMetre = 1.0 / ZAV_MetresPerFoot;

// The fields the position estimate writes, with their flags.
bool SameDerivedValues(const ZAV_APIValues& a, const ZAV_APIValues& b) {
  return a.HasAPIAltitude == b.HasAPIAltitude && a.HasAPIGroundAltitude == b.HasAPIGroundAltitude &&
         a.HasAPIHeading == b.HasAPIHeading && a.HasAPIHeightAboveGround == b.HasAPIHeightAboveGround &&
         a.HasAPILatitude == b.HasAPILatitude && a.HasAPILongitude == b.HasAPILongitude &&
         a.APIAltitude == b.APIAltitude && a.APIGroundAltitude == b.APIGroundAltitude && a.APIHeading == b.APIHeading &&
         a.APIHeightAboveGround == b.APIHeightAboveGround && a.APILatitude == b.APILatitude &&
         a.APILongitude == b.APILongitude;
}

class ZAV_Thread_COMAPIConcurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mainWindow_.Create("main");
    for (workers_test::ListenerThread* listener : {&flying_, &throttle_, &hud_}) {
      listener->CreateThread();
    }
    com_.ZAV_SetListeners(&mainWindow_, &flying_, &throttle_, &hud_);
    com_.CreateThread();
  }
  void TearDown() override {
    for (platform::CWinThread* thread :
         std::initializer_list<platform::CWinThread*>{&com_, &flying_, &throttle_, &hud_}) {
      thread->PostThreadMessage(ZAV_MSG_QUIT_THREAD, 0, 0);
    }
    EXPECT_EQ(platform::WaitForThreads({&com_, &flying_, &throttle_, &hud_}, 5000), platform::WAIT_OBJECT_0);
    EXPECT_EQ(server_.WhatWasAsked().objectsAlive, 0) << "every interface object is released";
    mainWindow_.DestroyWindow();
    ZAV_BeepsEnabled = false;
    ZAV_COMAPIReadingEnabled = true;
    ZAV_FastCOMAPI = false;
    ZAV_ProbeAboveCentre = false;
  }

  void Command(int mode) {
    command_.ZAV_SetMode(mode);
    command_.ZAV_Publish(published_);
    com_.PostThreadMessage(ZAV_MSG_COMMANDS, published_.ZAV_AsWParam(), 0);
  }
  // The first time at which the thread is back in idle, looking every millisecond.
  double WhenIdle() {
    while (com_.ZAV_GetState() != ZAV_THREADSTATE_IDLE) {
      platform::Sleep(1);
    }
    return platform::Now();
  }

  platform::SimulatedClock clock_;
  platform::ScopedClock scope_{clock_};
  workers_test::FakeAutomationServer server_;
  workers_test::RecordingWindow mainWindow_;
  workers_test::ListenerThread flying_;
  workers_test::ListenerThread throttle_;
  workers_test::ListenerThread hud_;
  ZAV_Thread_COMAPI com_;
  ZAV_AutopilotCommand command_;
  ZAV_InterlockedObject<ZAV_AutopilotCommand> published_;
};

TEST_F(ZAV_Thread_COMAPIConcurrencyTest, ReadsOnStartingThenOncePerCycleToEveryListener) {
  struct Case {
    bool fast;
    double cycleSeconds;
  };
  for (const Case c : {Case{false, 10.0}, Case{true, 1.0}}) {
    SCOPED_TRACE(c.fast ? "fast" : "normal");
    ZAV_FastCOMAPI = c.fast;
    mainWindow_.records.clear();
    const double start = platform::Now();
    Command(ZAV_MODE_MEASURING);
    RunFor(2.5 * c.cycleSeconds);

    ASSERT_EQ(mainWindow_.records.size(), 3u);
    for (std::size_t n = 0; n < 3; ++n) {
      EXPECT_NEAR(mainWindow_.records[n].TimeOfReading, start + static_cast<double>(n) * c.cycleSeconds, 1e-6);
    }
    EXPECT_EQ(mainWindow_.tornCopies, 0);
    EXPECT_EQ(com_.ZAV_GetState(), ZAV_THREADSTATE_RUNNING);
    Command(ZAV_MODE_STOPPED);
    WhenIdle();
  }
  for (const workers_test::ListenerThread* listener : {&flying_, &throttle_, &hud_}) {
    EXPECT_EQ(listener->Records(), 6);
  }
}

TEST_F(ZAV_Thread_COMAPIConcurrencyTest, PublishesTheCameraTheWindowAndThePositionFromThem) {
  Command(ZAV_MODE_FLYING);
  RunFor(0.5);
  ASSERT_EQ(mainWindow_.records.size(), 1u);
  const ZAV_APIValues& r = mainWindow_.records[0];
  EXPECT_EQ(r.RenderWindow, 0x4242u);
  EXPECT_EQ(r.VersionMajor, 7);
  EXPECT_EQ(r.VersionMinor, 3);
  EXPECT_EQ(r.VersionBuild, 6);
  EXPECT_EQ(r.FocusPointLatitude, 51.5);
  EXPECT_EQ(r.FocusPointLongitude, -0.5);
  EXPECT_DOUBLE_EQ(r.Range, 1000.0 * kMetre);
  EXPECT_EQ(r.Tilt, 60.0);
  EXPECT_EQ(r.Azimuth, 270.0);  // the server said -90
  EXPECT_DOUBLE_EQ(r.TerrainAltitude, 100.0);
  EXPECT_EQ(r.APIHeading, 270.0);
  EXPECT_TRUE(r.HasAPIAltitude && r.HasAPIGroundAltitude && r.HasAPIHeading && r.HasAPIHeightAboveGround &&
              r.HasAPILatitude && r.HasAPILongitude);
  ZAV_APIValues estimated = r;
  ZAV_EstimatePosition(estimated);
  EXPECT_TRUE(SameDerivedValues(r, estimated));
}

TEST_F(ZAV_Thread_COMAPIConcurrencyTest, KeepsAzimuthsFrom0To360) {
  struct Case {
    double reported;
    double kept;
  };
  for (const Case c : {Case{-90.0, 270.0}, Case{-180.0, 180.0}, Case{0.0, 0.0}, Case{179.5, 179.5}}) {
    SCOPED_TRACE(c.reported);
    server_.Change([&](Answers& a) { a.azimuth = c.reported; });
    mainWindow_.records.clear();
    Command(ZAV_MODE_MEASURING);
    RunFor(0.5);
    ASSERT_EQ(mainWindow_.records.size(), 1u);
    EXPECT_EQ(mainWindow_.records[0].Azimuth, c.kept);
    EXPECT_EQ(mainWindow_.records[0].APIHeading, c.kept);
    Command(ZAV_MODE_STOPPED);
    WhenIdle();
  }
}

TEST_F(ZAV_Thread_COMAPIConcurrencyTest, ReadingSwitchedOffAsksNothingAndPublishesNothingButKeepsCycling) {
  ZAV_COMAPIReadingEnabled = false;
  Command(ZAV_MODE_MEASURING);
  RunFor(25.0);
  EXPECT_TRUE(mainWindow_.records.empty());
  Asked asked = server_.WhatWasAsked();
  EXPECT_EQ(asked.applicationsMade, 1);
  EXPECT_EQ(asked.renderWindowQuestions, 0);
  EXPECT_EQ(asked.cameras, 0);
  EXPECT_TRUE(asked.probes.empty());
  EXPECT_EQ(com_.ZAV_GetState(), ZAV_THREADSTATE_RUNNING);

  // Switched on again, the next cycle (at 30 s) reads.
  ZAV_COMAPIReadingEnabled = true;
  RunFor(4.0);
  EXPECT_TRUE(mainWindow_.records.empty());
  RunFor(2.0);
  EXPECT_EQ(mainWindow_.records.size(), 1u);
}

TEST_F(ZAV_Thread_COMAPIConcurrencyTest, ExtraMessagesDuringTheWaitNeitherEndItNorAddReadings) {
  Command(ZAV_MODE_MEASURING);
  RunFor(3.0);
  for (int n = 0; n < 5; ++n) {
    com_.PostThreadMessage(ZAV_MSG_COMAPI_CYCLE, 0, 0);
  }
  Command(ZAV_MODE_FLYING);  // a new order that is no stop
  RunFor(22.0);
  ASSERT_EQ(mainWindow_.records.size(), 3u);
  EXPECT_NEAR(mainWindow_.records[1].TimeOfReading - mainWindow_.records[0].TimeOfReading, 10.0, 1e-6);
  EXPECT_NEAR(mainWindow_.records[2].TimeOfReading - mainWindow_.records[1].TimeOfReading, 10.0, 1e-6);
  EXPECT_EQ(server_.WhatWasAsked().cameras, 3);
}

TEST_F(ZAV_Thread_COMAPIConcurrencyTest, AStopDuringTheWaitEndsItAtOnceAndReleasesTheInterface) {
  Command(ZAV_MODE_MEASURING);
  RunFor(3.0);
  ASSERT_EQ(server_.WhatWasAsked().objectsAlive, 1);
  const double stopped = platform::Now();
  Command(ZAV_MODE_STOPPED);
  EXPECT_LT(WhenIdle() - stopped, 0.002);
  EXPECT_EQ(server_.WhatWasAsked().objectsAlive, 0);
  RunFor(20.0);
  EXPECT_EQ(mainWindow_.records.size(), 1u);
  EXPECT_EQ(server_.WhatWasAsked().cameras, 1);
}

TEST_F(ZAV_Thread_COMAPIConcurrencyTest, TheQuitMessageDuringTheWaitEndsTheThreadAtOnce) {
  Command(ZAV_MODE_MEASURING);
  RunFor(3.0);
  com_.PostThreadMessage(ZAV_MSG_QUIT_THREAD, 0, 0);
  EXPECT_EQ(platform::WaitForThreads({&com_}, 2), platform::WAIT_OBJECT_0);
  EXPECT_EQ(server_.WhatWasAsked().objectsAlive, 0);
}

TEST_F(ZAV_Thread_COMAPIConcurrencyTest, AWakeUpEndsTheWaitAndAsksForTheRenderWindowAgain) {
  Command(ZAV_MODE_MEASURING);
  RunFor(3.0);
  server_.Change([](Answers& a) { a.renderWindow = 0x5151; });
  com_.ZAV_WakeUp();
  RunFor(0.5);
  ASSERT_EQ(mainWindow_.records.size(), 2u);
  EXPECT_NEAR(mainWindow_.records[1].TimeOfReading - mainWindow_.records[0].TimeOfReading, 3.0, 0.002);
  EXPECT_EQ(mainWindow_.records[1].RenderWindow, 0x5151u);
  EXPECT_EQ(server_.WhatWasAsked().renderWindowQuestions, 2);
}

TEST_F(ZAV_Thread_COMAPIConcurrencyTest, ARestartMakesANewInterfaceAndAsksForTheRenderWindowAgain) {
  Command(ZAV_MODE_MEASURING);
  RunFor(3.0);
  Command(ZAV_MODE_STOPPED);
  RunFor(1.0);
  EXPECT_EQ(com_.ZAV_GetState(), ZAV_THREADSTATE_IDLE);
  Command(ZAV_MODE_MEASURING);
  RunFor(0.5);
  const Asked asked = server_.WhatWasAsked();
  EXPECT_EQ(asked.applicationsMade, 2);
  EXPECT_EQ(asked.objectsAlive, 1);
  EXPECT_EQ(asked.renderWindowQuestions, 2);
  EXPECT_EQ(mainWindow_.records.size(), 2u);
  EXPECT_EQ(com_.ZAV_GetState(), ZAV_THREADSTATE_RUNNING);
}

TEST_F(ZAV_Thread_COMAPIConcurrencyTest, WithoutAServerPublishesNothingAndKeepsCyclingUntilStopped) {
  server_.Revoke();
  Command(ZAV_MODE_MEASURING);
  RunFor(25.0);
  EXPECT_TRUE(mainWindow_.records.empty());
  EXPECT_EQ(com_.ZAV_GetState(), ZAV_THREADSTATE_RUNNING);
  Command(ZAV_MODE_STOPPED);
  RunFor(0.1);
  EXPECT_EQ(com_.ZAV_GetState(), ZAV_THREADSTATE_IDLE);
}

TEST_F(ZAV_Thread_COMAPIConcurrencyTest, ProbesTheTerrainNearerTheCentreFirstInFastMode) {
  struct Case {
    const char* name;
    bool fast;
    bool above;
    std::function<double(double)> terrainMetres;
    std::vector<double> probes;
    double terrainFeet;
  };
  const auto everywhere = [](double) { return 30.48; };
  const auto onlyAtTheEdge = [](double y) { return y == -1.0 ? 3.048 : 0.0; };
  const auto nowhere = [](double) { return 0.0; };
  const auto fromEightTenths = [](double y) { return y >= 0.8 ? 6.096 : 0.0; };
  const Case cases[] = {
      {"normal: the bottom edge only", false, false, onlyAtTheEdge, {-1.0}, 10.0},
      {"normal, above: the top edge only", false, true, everywhere, {1.0}, 100.0},
      {"fast: found at once", true, false, everywhere, {-0.6}, 100.0},
      {"fast: found at the edge", true, false, onlyAtTheEdge, {-0.6, -0.8, -1.0}, 10.0},
      {"fast: not found", true, false, nowhere, {-0.6, -0.8, -1.0}, 0.0},
      {"fast, above: found at 0.8", true, true, fromEightTenths, {0.6, 0.8}, 20.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZAV_FastCOMAPI = c.fast;
    ZAV_ProbeAboveCentre = c.above;
    server_.Change([&](Answers& a) { a.terrainMetres = c.terrainMetres; });
    const std::size_t before = server_.WhatWasAsked().probes.size();
    mainWindow_.records.clear();
    Command(ZAV_MODE_MEASURING);
    RunFor(0.5);
    Command(ZAV_MODE_STOPPED);
    WhenIdle();
    const std::vector<double> probes = server_.WhatWasAsked().probes;
    EXPECT_EQ(std::vector<double>(probes.begin() + static_cast<std::ptrdiff_t>(before), probes.end()), c.probes);
    ASSERT_EQ(mainWindow_.records.size(), 1u);
    EXPECT_NEAR(mainWindow_.records[0].TerrainAltitude, c.terrainFeet, 1e-9);
  }
}

TEST_F(ZAV_Thread_COMAPIConcurrencyTest, AFailedReadingGoesOutOnlyWhenItFoundTheRenderWindow) {
  struct Case {
    const char* name;
    std::function<void(Answers&, bool fail)> failure;
  };
  const Case cases[] = {
      {"a camera call fails", [](Answers& a, bool fail) { a.tiltResult = fail ? platform::E_FAIL : platform::S_OK; }},
      {"no camera", [](Answers& a, bool fail) { a.hasCamera = !fail; }},
      {"a terrain call fails",
       [](Answers& a, bool fail) { a.altitudeResult = fail ? platform::E_FAIL : platform::S_OK; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mainWindow_.records.clear();
    server_.Change([&](Answers& a) { c.failure(a, true); });
    com_.ZAV_WakeUp();  // the window is new to each case
    Command(ZAV_MODE_MEASURING);
    RunFor(12.0);  // a failed reading that found the window, and one that did not
    ASSERT_EQ(mainWindow_.records.size(), 1u);
    EXPECT_EQ(mainWindow_.records[0].RenderWindow, 0x4242u);

    server_.Change([&](Answers& a) {
      c.failure(a, false);
      a.latitude = 40.0;
    });
    RunFor(10.0);  // a good reading
    ASSERT_EQ(mainWindow_.records.size(), 2u);
    const ZAV_APIValues good = mainWindow_.records[1];
    EXPECT_TRUE(good.HasAPILatitude);

    server_.Change([&](Answers& a) {
      c.failure(a, true);
      a.latitude = 30.0;
    });
    RunFor(3.0);
    com_.ZAV_WakeUp();  // a failed reading that finds the window again
    RunFor(0.5);
    ASSERT_EQ(mainWindow_.records.size(), 3u);
    EXPECT_TRUE(SameDerivedValues(mainWindow_.records[2], good)) << "the last good estimate goes out again";
    Command(ZAV_MODE_STOPPED);
    WhenIdle();
    server_.Change([&](Answers& a) { c.failure(a, false); });
  }
}

TEST_F(ZAV_Thread_COMAPIConcurrencyTest, BeepsMarkTheReadingTheWaitAndTheWakeUp) {
  ZAV_BeepsEnabled = true;
  using T = platform::Tone;
  {
    platform::ToneRecording tones;
    com_.ZAV_WakeUp();
    EXPECT_EQ(tones.Tones(), (std::vector<T>{{800, 50}, {1200, 50}}));
  }
  platform::ToneRecording tones;
  Command(ZAV_MODE_MEASURING);
  RunFor(0.5);
  // The reading's scoped beep (600 Hz in, eight-ninths of it out), then the wait's.
  EXPECT_EQ(tones.Tones(), (std::vector<T>{{600, 20}, {533, 20}, {400, 50}}));
  RunFor(10.0);
  EXPECT_EQ(tones.Tones(),
            (std::vector<T>{{600, 20}, {533, 20}, {400, 50}, {600, 50}, {600, 20}, {533, 20}, {400, 50}}));
}

}  // namespace

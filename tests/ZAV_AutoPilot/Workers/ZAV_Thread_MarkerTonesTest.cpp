// The marker tones thread's patterns as the speaker plays them, on the
// simulated clock.

#include "ZAV_AutoPilot/Workers/ZAV_Thread_MarkerTones.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Speaker.h"

namespace {

using Tones = std::vector<platform::Tone>;

class ZAV_Thread_MarkerTonesConcurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override { markers_.CreateThread(); }
  void TearDown() override {
    markers_.PostThreadMessage(ZAV_MSG_QUIT_THREAD, 0, 0);
    EXPECT_EQ(platform::WaitForThreads({&markers_}, 5000), platform::WAIT_OBJECT_0);
    ZAV_MarkerTonesEnabled = true;
  }

  void Zone(int zone) { markers_.PostThreadMessage(ZAV_MSG_MARKER_ZONE, static_cast<platform::WPARAM>(zone), 0); }
  static void Wait(double seconds) { platform::Sleep(static_cast<std::uint32_t>(seconds * 1000.0 + 0.5)); }
  // The tones of `seconds` in `zone`, entered from silence.
  Tones Play(int zone, double seconds) {
    platform::ToneRecording tones;
    Zone(zone);
    Wait(seconds);
    Zone(0);
    Wait(1.0);  // past the tone under way
    return tones.Tones();
  }

  platform::SimulatedClock clock_;
  platform::ScopedClock scope_{clock_};
  ZAV_Thread_MarkerTones markers_;
};

TEST_F(ZAV_Thread_MarkerTonesConcurrencyTest, RepeatsEachZonesPatternTheGapRunningFromTheToneEnd) {
  struct Case {
    int zone;
    double seconds;
    Tones tones;
  };
  const Case cases[] = {
      // A tone every 300 + 200 ms.
      {1, 1.9, {{400, 300}, {400, 300}, {400, 300}, {400, 300}}},
      // Dot, dash, dot, dash at 0, 0.22, 0.66 and 0.88 s.
      {2, 1.0, {{1300, 110}, {1300, 330}, {1300, 110}, {1300, 330}}},
      // A tone every 110 + 110 ms.
      {3, 1.0, {{3000, 110}, {3000, 110}, {3000, 110}, {3000, 110}, {3000, 110}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    EXPECT_EQ(Play(c.zone, c.seconds), c.tones);
  }
}

TEST_F(ZAV_Thread_MarkerTonesConcurrencyTest, TheSameZoneAgainDoesNotRestartThePattern) {
  const Tones undisturbed = Play(2, 1.5);
  ASSERT_EQ(undisturbed.size(), 5u);
  // During a dot, during a dash, and between tones.
  for (double again : {0.05, 0.3, 0.6}) {
    SCOPED_TRACE(again);
    platform::ToneRecording tones;
    Zone(2);
    Wait(again);
    Zone(2);
    Wait(1.5 - again);
    Zone(0);
    Wait(1.0);
    EXPECT_EQ(tones.Tones(), undisturbed);
  }
}

TEST_F(ZAV_Thread_MarkerTonesConcurrencyTest, SwitchedOffTheTicksGoOnAndTheNextTickSoundsOnceSwitchedOn) {
  platform::ToneRecording tones;
  ZAV_MarkerTonesEnabled = false;
  Zone(3);
  Wait(0.5);
  EXPECT_TRUE(tones.Tones().empty());
  ZAV_MarkerTonesEnabled = true;
  Wait(0.06);  // the silent ticks come every 110 ms: the next at 0.55 s
  EXPECT_EQ(tones.Tones(), (Tones{{3000, 110}}));
}

TEST_F(ZAV_Thread_MarkerTonesConcurrencyTest, ZoneZeroSilencesTheTones) {
  platform::ToneRecording tones;
  Zone(1);
  Wait(0.7);
  Zone(0);
  Wait(0.1);
  const std::size_t heard = tones.Tones().size();
  EXPECT_EQ(heard, 2u);
  Wait(3.0);
  EXPECT_EQ(tones.Tones().size(), heard);
}

}  // namespace

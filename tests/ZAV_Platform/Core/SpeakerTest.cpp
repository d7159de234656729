#include "ZAV_Platform/Core/Speaker.h"

#include <gtest/gtest.h>

#include "ZAV_Platform/Core/SimulatedClock.h"

namespace {

using namespace platform;

TEST(Speaker, ABeepTakesItsLengthOnTheClockAndIsRecorded) {
  SimulatedClock clock;
  ScopedClock scope(clock);
  ToneRecording recording;
  EXPECT_TRUE(Beep(400, 20));
  EXPECT_TRUE(Beep(1300, 330));
  EXPECT_NEAR(Now() - 1000.0, 0.35, 1e-9);
  EXPECT_EQ(recording.Tones(), (std::vector<Tone>{{400, 20}, {1300, 330}}));
}

TEST(Speaker, AFrequencyTheSpeakerCannotPlayFailsAtOnce) {
  SimulatedClock clock;
  ScopedClock scope(clock);
  ToneRecording recording;
  EXPECT_FALSE(Beep(36, 100));
  EXPECT_FALSE(Beep(32768, 100));
  EXPECT_TRUE(Beep(37, 0));
  EXPECT_EQ(Now(), 1000.0);
  EXPECT_EQ(recording.Tones(), (std::vector<Tone>{{37, 0}}));
}

}  // namespace

namespace {

// With or without a sound device (CI has none), a beep on the real clock
// returns after its length and is recorded.
TEST(Speaker, PlaysOrStaysSilentOnTheRealClock) {
  platform::ToneRecording recording;
  EXPECT_TRUE(platform::Beep(440, 5));
  EXPECT_TRUE(platform::Beep(880, 5));
  EXPECT_EQ(recording.Tones(), (std::vector<platform::Tone>{{440, 5}, {880, 5}}));
}

}  // namespace

/*
 * Checks that ZAV_BeepTheNumber sounds a string of digits as tones: six opening tones, one tone
 * per digit, then one closing tone, each 200 ms long. A string with any character other than a
 * digit sounds nothing at all.
 */
#include "ZAVLIB/ZAV_BeepTheNumber.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Speaker.h"

namespace {

// Each frequency as a 200 ms tone.
std::vector<platform::Tone> Tones(std::initializer_list<platform::DWORD> frequencies) {
  std::vector<platform::Tone> tones;
  for (platform::DWORD frequency : frequencies) {
    tones.push_back({frequency, 200});
  }
  return tones;
}

// Tones take their time on the clock: a simulated one keeps the tests quick.
class ZAV_BeepTheNumberTest : public testing::Test {
 protected:
  platform::SimulatedClock clock;
  // Declared after clock, so the clock it is given is built first and is destroyed after it.
  platform::ScopedClock scoped{clock};
  platform::ToneRecording recording;
};

TEST_F(ZAV_BeepTheNumberTest, DigitsSoundBetweenTheOpeningAndTheClosingTone) {
  const double start = platform::Now();
  ZAV_BeepTheNumber("20");
  // Six opening tones, 330 for 2, 262 for 0, and the closing 30000.
  EXPECT_EQ(recording.Tones(), Tones({30000, 262, 524, 262, 524, 30000, 330, 262, 30000}));
  // Nine tones of 200 ms each move the simulated clock 1.8 seconds.
  EXPECT_NEAR(platform::Now() - start, 9 * 0.2, 1e-9);
}

TEST_F(ZAV_BeepTheNumberTest, EveryDigitHasItsTone) {
  ZAV_BeepTheNumber("0123456789");
  const std::vector<platform::Tone> tones = recording.Tones();
  ASSERT_EQ(tones.size(), 17u);
  // The ten digit tones sit between the six opening tones and the last one; 0 shares 262 with the
  // opening.
  EXPECT_EQ(std::vector<platform::Tone>(tones.begin() + 6, tones.end() - 1),
            Tones({262, 294, 330, 349, 392, 440, 494, 524, 588, 660}));
}

TEST_F(ZAV_BeepTheNumberTest, AnythingButDigitsSoundsNothing) {
  ZAV_BeepTheNumber("2a");
  ZAV_BeepTheNumber("-1");
  ZAV_BeepTheNumber("4 2");
  EXPECT_TRUE(recording.Tones().empty());
}

}  // namespace

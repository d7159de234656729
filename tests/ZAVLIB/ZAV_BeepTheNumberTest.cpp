#include "ZAVLIB/ZAV_BeepTheNumber.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZAV_Platform/Core/Speaker.h"

namespace {

std::vector<platform::Tone> Tones(std::initializer_list<platform::DWORD> frequencies) {
  std::vector<platform::Tone> tones;
  for (platform::DWORD frequency : frequencies) {
    tones.push_back({frequency, 200});
  }
  return tones;
}

TEST(ZAV_BeepTheNumber, DigitsSoundBetweenTheOpeningAndTheClosingTone) {
  const platform::ToneRecording recording;
  ZAV_BeepTheNumber("20");
  EXPECT_EQ(recording.Tones(), Tones({30000, 262, 524, 262, 524, 30000, 330, 262, 30000}));
}

TEST(ZAV_BeepTheNumber, AnythingButDigitsSoundsNothing) {
  const platform::ToneRecording recording;
  ZAV_BeepTheNumber("2a");
  ZAV_BeepTheNumber("-1");
  ZAV_BeepTheNumber("4 2");
  EXPECT_TRUE(recording.Tones().empty());
}

}  // namespace

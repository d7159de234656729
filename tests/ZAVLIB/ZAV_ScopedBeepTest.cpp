/*
 * Checks that ZAV_ScopedBeep plays one tone when it is built and a second when it goes out of
 * scope, with its zero arguments replaced by defaults. It plays nothing when disabled.
 */
#include "ZAVLIB/ZAV_ScopedBeep.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZAV_Platform/Core/Speaker.h"

namespace {

struct BeepCase {
  platform::DWORD frequency, milliseconds, endFrequency, endMilliseconds;
  std::vector<platform::Tone> expected;
};

TEST(ZAV_ScopedBeep, BeepsAtStartAndEndWithTheDefaultsFilledIn) {
  // A zero length becomes 20 ms. A zero end frequency becomes 8/9 of the start, truncated: 600
  // gives 533 and 1000 gives 888. A zero end length takes the start length.
  const BeepCase cases[] = {
      {600, 0, 0, 0, {{600, 20}, {533, 20}}},
      {1000, 5, 0, 0, {{1000, 5}, {888, 5}}},
      {1000, 5, 700, 0, {{1000, 5}, {700, 5}}},
      {1000, 0, 0, 9, {{1000, 20}, {888, 9}}},
  };
  for (const BeepCase& c : cases) {
    const platform::ToneRecording recording;
    {
      const ZAV_ScopedBeep beep(true, c.frequency, c.milliseconds, c.endFrequency, c.endMilliseconds);
      // Inside the scope, only the starting tone has played.
      EXPECT_EQ(recording.Tones().size(), 1u);
    }
    EXPECT_EQ(recording.Tones(), c.expected);
  }
}

TEST(ZAV_ScopedBeep, DisabledIsSilent) {
  const platform::ToneRecording recording;
  { const ZAV_ScopedBeep beep(false, 600); }
  EXPECT_TRUE(recording.Tones().empty());
}

}  // namespace

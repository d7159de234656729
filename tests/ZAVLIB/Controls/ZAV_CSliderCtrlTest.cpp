/*
 * Exercises ZAV_CSliderCtrl through a FakeTrack that records what the slider writes to its
 * control, with reports posted to a PostedMessages window. A range given with its larger end first
 * is stored negated, so the control's minimum, its top end, shows the largest value. Scrolling
 * reports the value back in the caller's numbers. Positions set from code are shown negated the
 * same way, written only when they change and never reported.
 */
#include "ZAVLIB/Controls/ZAV_CSliderCtrl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "tests/Support/PostedMessages.h"

namespace {

using test_support::PostedMessages;
using test_support::Report;

constexpr platform::UINT kNewValue = platform::WM_APP + 6;
constexpr platform::WPARAM kCtrlId = 1040;

// A trackbar as the window keeps it, in the control's own numbers; its top
// (or left) end is its minimum.
struct FakeTrack {
  std::int32_t min = 0, max = 0;
  std::optional<std::int32_t> pos;
  int posWrites = 0;
  // The first callback takes the control range, the second a position; posWrites counts position
  // writes so that a skipped repeat can be seen.
  ZAV_CSliderCtrl::ZAV_Track Track() {
    return {[this](std::int32_t lo, std::int32_t hi) {
              min = lo;
              max = hi;
            },
            [this](std::int32_t p) {
              pos = p;
              ++posWrites;
            }};
  }
};

struct RangeCase {
  const char* name;
  std::int32_t first, second;
  bool inverted;
  std::int32_t controlMin, controlMax;
  // What a scroll to the control's minimum, then to its maximum, reports: for 254 to 64 the
  // control holds -254 to -64, and those two scrolls report 254 and then 64.
  std::int32_t reportedAtTop, reportedAtBottom;
};

TEST(ZAV_CSliderCtrlTest, ARangeGivenTopFirstIsInvertedSoTheTopShowsTheLargestValue) {
  const RangeCase cases[] = {
      {"transparency 254 to 64", 254, 64, true, -254, -64, 254, 64},
      {"sensitivity 0 to 100", 0, 100, false, 0, 100, 0, 100},
      {"negative inverted", 10, -30, true, -10, 30, 10, -30},
  };
  PostedMessages owner;
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeTrack track;
    ZAV_CSliderCtrl slider(track.Track());
    slider.ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kNewValue, kCtrlId);
    slider.ZAV_SetRange(c.first, c.second);
    EXPECT_EQ(slider.ZAV_IsInverted(), c.inverted);
    EXPECT_EQ(track.min, c.controlMin);
    EXPECT_EQ(track.max, c.controlMax);
    slider.ZAV_OnScroll(track.min);
    slider.ZAV_OnScroll(track.max);
    EXPECT_EQ(owner.Take(),
              (std::vector<Report>{{kNewValue, kCtrlId, c.reportedAtTop}, {kNewValue, kCtrlId, c.reportedAtBottom}}));
    EXPECT_EQ(slider.ZAV_GetPos(), c.reportedAtBottom);
  }
}

TEST(ZAV_CSliderCtrlTest, APositionSetFromCodeIsShownNegatedWhenInvertedOnlyWhenItDiffersAndNeverReported) {
  PostedMessages owner;
  FakeTrack track;
  ZAV_CSliderCtrl slider(track.Track());
  slider.ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kNewValue, kCtrlId);
  slider.ZAV_SetRange(254, 64);
  // The range call may itself write a position, so the count is taken after it.
  const int writesAfterRange = track.posWrites;
  slider.ZAV_SetPos(200);
  slider.ZAV_SetPos(200);
  // 200 in the inverted 254 to 64 range is shown as -200; the second, equal call writes nothing.
  EXPECT_EQ(track.pos, -200);
  EXPECT_EQ(track.posWrites, writesAfterRange + 1);
  EXPECT_EQ(slider.ZAV_GetPos(), 200);
  EXPECT_TRUE(owner.Take().empty());
}

TEST(ZAV_CSliderCtrlTest, TheLowestIntegerAsATopEndStillGivesAnOrderedControlRange) {
  FakeTrack track;
  ZAV_CSliderCtrl slider(track.Track());
  // INT32_MIN has no int32 negation, so this end cannot simply be negated; only an ordered control
  // range is asked for.
  slider.ZAV_SetRange(0, INT32_MIN);
  EXPECT_TRUE(slider.ZAV_IsInverted());
  EXPECT_LT(track.min, track.max);
}

}  // namespace

/*
 * Checks how ZAV_CSpinButtonCtrlBuddy keeps values inside its range and reports arrow steps.
 * ZAV_IntoRange sends a value past either end to an end, never round by modulo. With wrap, a value
 * past the top lands on the bottom and one below the bottom lands on the top; without wrap, it
 * stops at the end it passed. The ends count by value, whichever is given first. Each arrow step
 * moves by the step, goes through that rule and posts the new position to the report target if one
 * is set; a post that fails ends the program.
 */
#include "ZAVLIB/Controls/ZAV_CSpinButtonCtrlBuddy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "ZAV_Platform/Core/Window.h"
#include "tests/Support/FailedCheckMessage.h"
#include "tests/Support/PostedMessages.h"

namespace {

using test_support::PostedMessages;
using test_support::Report;

constexpr platform::UINT kNewValue = platform::WM_APP + 6;
constexpr platform::WPARAM kCtrlId = 1017;

struct RangeCase {
  std::int64_t value;
  std::int32_t first, second;
  bool wrap;
  std::int32_t expected;
};

TEST(ZAV_CSpinButtonCtrlBuddyTest, ValuesOutsideTheRangeGoToAnEndNotModuloTheRange) {
  // 2 to the 40th lies outside every int32, so the int64 value argument is tried beyond even the
  // widest range.
  constexpr std::int64_t kHuge = std::int64_t{1} << 40;
  // 725 with wrap gives 0, not 725 mod 361. 0 in the range 10 to 1 is below its lower end 1, so
  // with wrap it goes to 10.
  const RangeCase cases[] = {
      {361, 0, 360, true, 0},
      {-1, 0, 360, true, 360},
      {725, 0, 360, true, 0},
      {361, 0, 360, false, 360},
      {-1, 0, 360, false, 0},
      {200, 0, 360, true, 200},
      {0, 0, 360, true, 0},
      {360, 0, 360, true, 360},
      {11, 10, 1, false, 10},
      {0, 10, 1, true, 10},
      {kHuge, -5, 5, false, 5},
      {-kHuge, -5, 5, true, 5},
      {kHuge, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), false,
       std::numeric_limits<std::int32_t>::max()},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " in " << c.first << " … " << c.second << " wrap " << c.wrap);
    EXPECT_EQ(ZAV_CSpinButtonCtrlBuddy::ZAV_IntoRange(c.value, c.first, c.second, c.wrap), c.expected);
  }
}

struct ArrowCase {
  const char* name;
  std::int32_t minimum, maximum;
  bool wrap;
  std::int32_t step;
  std::int32_t start;
  std::vector<bool> arrows;  // true: up
  // One report per arrow, in order; the last is also the final position.
  std::vector<std::int32_t> reported;
};

TEST(ZAV_CSpinButtonCtrlBuddyTest, EveryArrowStepReportsTheNewPositionToTheOwner) {
  // Heading down from 1 with wrap gives 0, then 360 past the bottom, then 359. A step of 5 from 10
  // in 0 to 12 reaches 15, past the top, so it lands on 0 rather than 2.
  const ArrowCase cases[] = {
      {"heading down through north", 0, 360, true, 1, 1, {false, false, false}, {0, 360, 359}},
      {"heading up through north", 0, 360, true, 1, 359, {true, true, true}, {360, 0, 1}},
      {"altitude held at its top",
       -99999,
       9999999,
       false,
       1,
       9999998,
       {true, true, false},
       {9999999, 9999999, 9999998}},
      {"range given top first: up decreases", 10, 0, false, 1, 5, {true, true, false}, {4, 3, 4}},
      {"a step of 5 wraps to the bottom", 0, 12, true, 5, 10, {true, true}, {0, 5}},
  };
  PostedMessages owner;
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ZAV_CSpinButtonCtrlBuddy spinner;
    spinner.ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kNewValue, kCtrlId);
    spinner.ZAV_SetRange(c.minimum, c.maximum);
    spinner.ZAV_SetWrap(c.wrap);
    spinner.ZAV_SetStep(c.step);
    // Setting range, wrap, step and position from code posts nothing, since only the arrow reports
    // are expected.
    spinner.ZAV_SetPos(c.start);
    std::vector<Report> expected;
    for (std::int32_t value : c.reported) {
      expected.push_back({kNewValue, kCtrlId, value});
    }
    for (bool up : c.arrows) {
      spinner.ZAV_OnArrow(up);
    }
    EXPECT_EQ(owner.Take(), expected);
    EXPECT_EQ(spinner.ZAV_GetPos(), c.reported.back());
  }
}

TEST(ZAV_CSpinButtonCtrlBuddyTest, WithoutAnOwnerItStepsSilently) {
  PostedMessages bystander;
  ZAV_CSpinButtonCtrlBuddy spinner;
  spinner.ZAV_SetRange(0, 10);
  // With no ZAV_PostMessagesHere set, the step still moves the position from 0 to 1.
  spinner.ZAV_OnArrow(true);
  EXPECT_EQ(spinner.ZAV_GetPos(), 1);
  EXPECT_TRUE(bystander.Take().empty());
}

TEST(ZAV_CSpinButtonCtrlBuddyDeathTest, AReportThatCannotBePostedEndsTheProgram) {
  // A window created and then destroyed gives a handle that PostMessage refuses, so the report's
  // failed check ends the program.
  const platform::HWND gone = platform::CreateWindow({});
  platform::DestroyWindow(gone);
  ZAV_CSpinButtonCtrlBuddy spinner;
  spinner.ZAV_PostMessagesHere = ZAV_ReportTarget(gone, kNewValue, kCtrlId);
  EXPECT_DEATH(spinner.ZAV_OnArrow(true),
               test_support::FailedCheck(
                   "platform::PostMessage(ZAV_pCWnd_PostMessagesHere, ZAV_NewValue_MsgId, ZAV_CtrlId, value)",
                   "ZAVLIB/Controls/ZAV_ReportTarget.cpp"));
}

}  // namespace

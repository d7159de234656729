/*
 * Covers ZAV_ToggleButton in its toggle and push modes, with a FakeLook standing in for the
 * window's pushed state. In toggle mode a click inverts the state, shows it through the look and
 * posts 1 for pressed or 0 for released. A state set from code is shown but not posted, and after
 * ZAV_IgnoreNextClick the next click only shows the current state again. In push mode a click
 * leaves the look released and posts 0 to the button-pressed target only. After showing a state,
 * the button reads the look back, and a mismatch ends the program.
 */
#include "ZAVLIB/Controls/ZAV_ToggleButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/Support/FailedCheckMessage.h"
#include "tests/Support/PostedMessages.h"

namespace {

using test_support::PostedMessages;
using test_support::Report;

constexpr platform::UINT kToggle = platform::WM_APP + 4;
constexpr platform::WPARAM kEngage = 1001;
constexpr platform::UINT kPressed = platform::WM_APP + 7;
constexpr platform::WPARAM kReset = 1077;

// The button's pushed look, as the window keeps it.
struct FakeLook {
  bool pushed = false;
  bool followsOrders = true;
  // The first callback sets the pushed look; the second reads it back as the button state, with
  // ZAV_BST_PUSHED set when pushed.
  ZAV_ToggleButton::ZAV_Look Look() {
    return {[this](bool p) {
              // With followsOrders false the look ignores what it is told, so reading it back
              // disagrees with the button.
              if (followsOrders) pushed = p;
            },
            [this] { return pushed ? ZAV_ToggleButton::ZAV_BST_PUSHED : 0u; }};
  }
};

// Each case is a script of these steps, run in order.
enum class Step { Click, SetPressed, SetReleased, IgnoreNext };

struct ToggleCase {
  const char* name;
  std::vector<Step> steps;
  // The lParam of each toggle report, in order.
  std::vector<platform::LPARAM> reported;
  bool pressedAfter;
};

TEST(ZAV_ToggleButtonTest, InToggleModeEveryClickInvertsTheStateShowsItAndReportsIt) {
  // In the ignored-click case the state is pressed from code, and the ignored click leaves it
  // pressed. Only the last click releases it, and it reports 0.
  const ToggleCase cases[] = {
      {"two clicks", {Step::Click, Step::Click}, {1, 0}, false},
      {"pressed from code reports nothing; the next click releases", {Step::SetPressed, Step::Click}, {0}, false},
      {"released from code", {Step::Click, Step::SetReleased, Step::Click}, {1, 1}, true},
      {"an ignored click only re-applies the state",
       {Step::SetPressed, Step::IgnoreNext, Step::Click, Step::Click},
       {0},
       false},
  };
  PostedMessages owner;
  for (const ToggleCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeLook look;
    ZAV_ToggleButton button(look.Look());
    button.ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kToggle, kEngage);
    for (Step step : c.steps) {
      switch (step) {
        case Step::Click:
          button.ZAV_OnClick();
          break;
        case Step::SetPressed:
          button.ZAV_SetPressed(true);
          break;
        case Step::SetReleased:
          button.ZAV_SetPressed(false);
          break;
        case Step::IgnoreNext:
          button.ZAV_IgnoreNextClick();
          break;
      }
      // After every step the look must match the state.
      EXPECT_EQ(look.pushed, button.ZAV_IsPressed());
    }
    std::vector<Report> expected;
    for (platform::LPARAM value : c.reported) expected.push_back({kToggle, kEngage, value});
    EXPECT_EQ(owner.Take(), expected);
    EXPECT_EQ(button.ZAV_IsPressed(), c.pressedAfter);
  }
}

TEST(ZAV_ToggleButtonTest, InPushModeAClickOnlyReportsToTheButtonPressedTarget) {
  PostedMessages owner;
  PostedMessages pressedTarget;
  FakeLook look;
  // The second argument false gives push mode.
  ZAV_ToggleButton button(look.Look(), false);
  button.ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kToggle, kEngage);
  button.ZAV_ButtonPressed_PostMessagesHere = ZAV_ReportTarget(pressedTarget.Window(), kPressed, kReset);
  button.ZAV_OnClick();
  button.ZAV_OnClick();
  EXPECT_FALSE(look.pushed);
  EXPECT_TRUE(owner.Take().empty());
  EXPECT_EQ(pressedTarget.Take(), (std::vector<Report>{{kPressed, kReset, 0}, {kPressed, kReset, 0}}));
}

TEST(ZAV_ToggleButtonDeathTest, ALookThatDoesNotFollowTheStateIsABrokenInvariant) {
  FakeLook look;
  look.followsOrders = false;
  ZAV_ToggleButton button(look.Look());
  EXPECT_DEATH(button.ZAV_OnClick(), test_support::FailedCheck("((State & 0x0004) != 0) == IsPressed",
                                                               "ZAVLIB/Controls/ZAV_ToggleButton.cpp"));
}

}  // namespace

/*
 * Checks that ZAV_MouseBullseye reports only during a drag begun on it. A left button down
 * switches to the dragging icon. Each move then posts x and y as wParam and lParam to the move
 * window, and the release posts its point to the release window and returns to the idle icon.
 * Moves and releases outside a drag post nothing.
 */
#include "ZAVLIB/Controls/ZAV_MouseBullseye.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/Support/PostedMessages.h"

namespace {

using test_support::PostedMessages;
using test_support::Report;

constexpr platform::UINT kMove = platform::WM_APP + 31;
constexpr platform::UINT kUp = platform::WM_APP + 32;

TEST(ZAV_MouseBullseyeTest, OnlyADragThatStartedOnItReportsMovesAndTheRelease) {
  PostedMessages moves, releases;
  ZAV_MouseBullseye bullseye(moves.Window(), kMove, releases.Window(), kUp);
  bullseye.ZAV_OnMouseMove({5, 5});
  bullseye.ZAV_OnLButtonUp({5, 5});
  EXPECT_EQ(bullseye.ZAV_GetIcon(), ZAV_MouseBullseye::ZAV_IdleIcon);

  bullseye.ZAV_OnLButtonDown();
  EXPECT_EQ(bullseye.ZAV_GetIcon(), ZAV_MouseBullseye::ZAV_DraggingIcon);
  bullseye.ZAV_OnMouseMove({40, 12});
  bullseye.ZAV_OnMouseMove({-3, 700});
  bullseye.ZAV_OnLButtonUp({-8, 710});
  EXPECT_EQ(bullseye.ZAV_GetIcon(), ZAV_MouseBullseye::ZAV_IdleIcon);
  // After the release, this move must post nothing.
  bullseye.ZAV_OnMouseMove({1, 1});

  const auto moved = moves.Take();
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[0], (Report{kMove, 40, 12}));
  // A negative x travels in the unsigned WPARAM, so it is cast back to int.
  EXPECT_EQ(static_cast<int>(moved[1].wParam), -3);
  EXPECT_EQ(moved[1].lParam, 700);
  const auto released = releases.Take();
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(static_cast<int>(released[0].wParam), -8);
  EXPECT_EQ(released[0].lParam, 710);
}

}  // namespace

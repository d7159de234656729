/*
 * Checks that MouseBullseye reports mouse moves only during a drag that starts with a press on it.
 * Each move goes to one window and the release to another, with the position carried in the
 * report. The cursor is a cross-hair and the dragging icon shows only while the drag lasts.
 */
#include "ZAV_UI/Controls/MouseBullseye.h"

#include <gtest/gtest.h>

#include <QTest>

#include <vector>

#include "tests/Support/PostedMessages.h"
#include "tests/ZAV_UI/Controls/OffscreenApplication.h"

namespace ui {
namespace {

using test_support::PostedMessages;
using test_support::Report;

constexpr platform::UINT kMove = platform::WM_APP + 31;
constexpr platform::UINT kUp = platform::WM_APP + 32;

class MouseBullseyeTest : public controls_test::OffscreenTest {};

TEST_F(MouseBullseyeTest, DraggingFromItReportsEveryMoveAndTheReleaseWithTheCrossHair) {
  PostedMessages moves, releases;
  MouseBullseye bullseye(moves.Window(), kMove, releases.Window(), kUp);
  bullseye.show();
  QTest::mouseMove(&bullseye, QPoint(20, 20));
  // A move with no button pressed reports nothing.
  EXPECT_TRUE(moves.Take().empty());

  QTest::mousePress(&bullseye, Qt::LeftButton, {}, QPoint(16, 16));
  EXPECT_EQ(bullseye.cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(bullseye.Logic().ZAV_GetIcon(), ZAV_MouseBullseye::ZAV_DraggingIcon);
  QTest::mouseMove(&bullseye, QPoint(25, 30));
  QTest::mouseMove(&bullseye, QPoint(300, 120));
  QTest::mouseRelease(&bullseye, Qt::LeftButton, {}, QPoint(310, 125));
  EXPECT_EQ(bullseye.Logic().ZAV_GetIcon(), ZAV_MouseBullseye::ZAV_IdleIcon);
  EXPECT_NE(bullseye.cursor().shape(), Qt::CrossCursor);

  // Each report carries x in wParam and y in lParam, one report for each move after the press.
  EXPECT_EQ(moves.Take(), (std::vector<Report>{{kMove, 25, 30}, {kMove, 300, 120}}));
  EXPECT_EQ(releases.Take(), (std::vector<Report>{{kUp, 310, 125}}));
}

}  // namespace
}  // namespace ui

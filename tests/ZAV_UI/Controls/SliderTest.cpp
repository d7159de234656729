/*
 * Drives a vertical slider with the mouse and keys on the offscreen platform and checks what it
 * posts to a test owner window. Each report carries the message and id given to ZAV_ReportTarget,
 * with the slider position in lParam.
 */
#include "ZAV_UI/Controls/Slider.h"

#include <gtest/gtest.h>

#include <QTest>

#include <vector>

#include "tests/Support/PostedMessages.h"
#include "tests/ZAV_UI/Controls/OffscreenApplication.h"

namespace ui {
namespace {

using test_support::PostedMessages;
using test_support::Report;

constexpr platform::UINT kSlider = platform::WM_APP + 6;
constexpr platform::WPARAM kTransparency = 1050;

class SliderTest : public controls_test::OffscreenTest {};

TEST_F(SliderTest, AnInvertedVerticalSliderReportsItsLargestValueAtTheTop) {
  PostedMessages owner;
  Slider slider(Qt::Vertical);
  slider.Logic().ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kSlider, kTransparency);
  // The first bound, 254, is the larger one, so the top of the vertical track reports 254 and the
  // End key moves to 64.
  slider.Logic().ZAV_SetRange(254, 64);
  slider.Logic().ZAV_SetPos(64);
  slider.resize(30, 200);
  slider.show();
  // Setting the range and position from code posts nothing; only moves made by the user are
  // reported.
  EXPECT_TRUE(owner.Take().empty());

  // Dragging the handle from the bottom to the top.
  QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(15, 195));
  QTest::mouseMove(&slider, QPoint(15, 100));
  QTest::mouseMove(&slider, QPoint(15, 0));
  QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(15, 0));
  const std::vector<Report> reports = owner.Take();
  // The drag must report at least once. The last report must be the top value.
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), (Report{kSlider, kTransparency, 254}));
  // The reports in the middle of the drag may vary, but each must stay inside 64 to 254.
  for (const Report& r : reports) {
    EXPECT_GE(r.lParam, 64);
    EXPECT_LE(r.lParam, 254);
  }

  QTest::keyClick(&slider, Qt::Key_End);
  // End from the top posts one report, 64.
  EXPECT_EQ(owner.Take(), (std::vector<Report>{{kSlider, kTransparency, 64}}));
}

}  // namespace
}  // namespace ui

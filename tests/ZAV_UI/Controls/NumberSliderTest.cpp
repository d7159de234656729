/*
 * Tests NumberSlider placed over a placeholder in a dialog, with an entry, a coarse slider and a
 * fine slider. Each change from any of the three is posted to the owner as kNewValue, with the
 * value and the fine part combined by ZAV_Pack. Packed builds the reports the tests expect. A
 * right click on the control or on one of its sliders resets both parts to zero.
 */
#include "ZAV_UI/Controls/NumberSlider.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QTest>

#include <vector>

#include "tests/Support/PostedMessages.h"
#include "tests/ZAV_UI/Controls/OffscreenApplication.h"

namespace ui {
namespace {

using test_support::PostedMessages;
using test_support::Report;
using Logic = ZAV_NumberSlider_ChildDialog;

constexpr platform::UINT kNewValue = platform::WM_APP + 3;
constexpr platform::WPARAM kPlaceholderId = 1090;

class NumberSliderTest : public controls_test::OffscreenTest {
 protected:
  PostedMessages owner;
  QDialog dialog;
  QGroupBox* placeholder = new QGroupBox(&dialog);
  NumberSlider* slider = nullptr;

  void SetUp() override {
    dialog.resize(400, 300);
    placeholder->setGeometry(20, 30, 10, 10);
    slider = new NumberSlider(&dialog);
    slider->PlaceOver(placeholder, kPlaceholderId);
    slider->Logic().ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kNewValue, kPlaceholderId);
    dialog.show();
  }
  Report Packed(std::int32_t value, std::int32_t fine) {
    return {kNewValue, kPlaceholderId, Logic::ZAV_Pack(value, fine)};
  }
};

TEST_F(NumberSliderTest, TheEntryTheSlidersAndARightClickAllReportThePackedValue) {
  slider->Entry()->Edit()->setFocus();
  slider->Entry()->Edit()->selectAll();
  QTest::keyClicks(slider->Entry()->Edit(), "42");
  EXPECT_EQ(slider->Coarse()->value(), 42);

  QTest::keyClick(slider->Coarse(), Qt::Key_Right);
  EXPECT_EQ(slider->Entry()->Edit()->text(), "43");

  QTest::keyClick(slider->Fine(), Qt::Key_End);
  QTest::mouseClick(slider, Qt::RightButton, {}, QPoint(2, 2));
  EXPECT_EQ(slider->Entry()->Edit()->text(), "0");
  EXPECT_EQ(slider->Fine()->value(), 0);
  // Typing "42" reports 4 and then 42, one report per key. Right on the coarse slider steps to 43.
  // End moves the fine slider to its maximum, reported as fine part 6. The right click then
  // reports 0, 0.
  EXPECT_EQ(owner.Take(),
            (std::vector<Report>{Packed(4, 0), Packed(42, 0), Packed(43, 0), Packed(43, 6), Packed(0, 0)}));
}

TEST_F(NumberSliderTest, ARightClickOnASliderResetsToo) {
  // A value set from code posts nothing, so the reset is the only report.
  slider->Logic().ZAV_SetValue(70, 2);
  QTest::mouseClick(slider->Fine(), Qt::RightButton);
  EXPECT_EQ(owner.Take(), (std::vector<Report>{Packed(0, 0)}));
  EXPECT_EQ(slider->Coarse()->value(), 0);
}

}  // namespace
}  // namespace ui

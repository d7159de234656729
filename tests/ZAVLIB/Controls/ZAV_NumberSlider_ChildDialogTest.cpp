/*
 * Covers ZAV_NumberSlider_ChildDialog, which joins a coarse slider, an edit box with a spinner and
 * a fine slider over a placeholder. A change in any part updates the others and posts the coarse
 * and fine values, packed into one LPARAM, under the placeholder's identifier. Values set from
 * code post nothing. The range set on the dialog bounds the coarse slider and the entry together,
 * and a right click resets both values to zero and reports it.
 */
#include "ZAVLIB/Controls/ZAV_NumberSlider_ChildDialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/Support/PostedMessages.h"

namespace {

using test_support::PostedMessages;
using test_support::Report;
using Dialog = ZAV_NumberSlider_ChildDialog;

constexpr platform::UINT kNewValue = platform::WM_APP + 3;
constexpr platform::WPARAM kPlaceholderId = 1090;

TEST(ZAV_NumberSlider_ChildDialogTest, ThePackedValueHoldsTheValueLowAndTheFineValueHigh) {
  // Pack puts the value's low 16 bits low and the fine value above them: 25 with 6 gives 0x60019,
  // and -300 gives 0xFED4 low. Unpacking reads that low half back as a signed -300.
  const struct {
    std::int32_t value, fine;
    platform::LPARAM packed;
  } cases[] = {
      {0, 0, 0}, {25, 0, 25}, {25, 6, 0x60019}, {0, 3, 0x30000}, {-1, 2, 0x2FFFF}, {-300, 6, 0x6FED4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " fine " << c.fine);
    EXPECT_EQ(Dialog::ZAV_Pack(c.value, c.fine), c.packed);
    EXPECT_EQ(Dialog::ZAV_UnpackValue(c.packed), c.value);
    EXPECT_EQ(Dialog::ZAV_UnpackFineValue(c.packed), c.fine);
  }
}

// The three parts as their windows would hold them, and the dialog over them.
struct NumberSlider {
  std::string entryText;
  std::int32_t coarseShown = 0;
  std::int32_t fineShown = 0;
  // The coarse slider gets only a position callback; coarseShown keeps what it was last told to
  // show.
  ZAV_CSliderCtrl coarse{{{}, [this](std::int32_t p) { coarseShown = p; }}};
  ZAV_CEditWithSpinner entry{{[this](const std::string& t) { entryText = t; }, {}}};
  ZAV_CSliderCtrl fine{{{}, [this](std::int32_t p) { fineShown = p; }}};
  // Declared after the three parts it is built over, so they exist before the dialog does.
  Dialog dialog{coarse, entry, fine};
  platform::RECT placeholder{10, 10, 200, 40};
  NumberSlider(platform::HWND owner) {
    // Only the address of parent is used, as a non-null parent.
    int parent = 0;
    dialog.ZAV_Create(&parent, kPlaceholderId, placeholder, 180, 30);
    // Set after ZAV_Create, which gives the dialog the placeholder identifier that its reports
    // carry.
    dialog.ZAV_PostMessagesHere = ZAV_ReportTarget(owner, kNewValue, dialog.ZAV_GetCtrlId());
  }
};

// The report that any part's change posts: the packed pair under kPlaceholderId.
Report Packed(std::int32_t value, std::int32_t fine) {
  return {kNewValue, kPlaceholderId, Dialog::ZAV_Pack(value, fine)};
}

TEST(ZAV_NumberSlider_ChildDialogTest, EveryPartReportsThePackedValueUnderThePlaceholdersIdentifier) {
  PostedMessages owner;
  NumberSlider slider(owner.Window());
  // Scrolling the coarse slider to 40 writes "40" into the entry and posts 40 with fine value 0.
  slider.coarse.ZAV_OnScroll(40);
  EXPECT_EQ(slider.entryText, "40");
  slider.fine.ZAV_OnScroll(5);
  slider.entry.ZAV_OnTextChanged("7");
  EXPECT_EQ(slider.coarseShown, 7);
  // The entry's up arrow steps 7 to 8 and moves the coarse slider too.
  slider.entry.ZAV_OnArrow(true);
  EXPECT_EQ(slider.coarseShown, 8);
  EXPECT_EQ(owner.Take(), (std::vector<Report>{Packed(40, 0), Packed(40, 5), Packed(7, 5), Packed(8, 5)}));
  EXPECT_EQ(slider.dialog.ZAV_GetValue(), 8);
  EXPECT_EQ(slider.dialog.ZAV_GetFineValue(), 5);
}

TEST(ZAV_NumberSlider_ChildDialogTest, ARightClickResetsBothValuesAndTheirControlsAndReports) {
  PostedMessages owner;
  NumberSlider slider(owner.Window());
  // Set from code: the parts follow, but nothing is posted.
  slider.dialog.ZAV_SetValue(60, 4);
  EXPECT_TRUE(owner.Take().empty());
  EXPECT_EQ(slider.entryText, "60");
  EXPECT_EQ(slider.fineShown, 4);
  slider.dialog.ZAV_OnRightClick();
  EXPECT_EQ(owner.Take(), (std::vector<Report>{Packed(0, 0)}));
  EXPECT_EQ(slider.entryText, "0");
  EXPECT_EQ(slider.coarseShown, 0);
  EXPECT_EQ(slider.fineShown, 0);
}

TEST(ZAV_NumberSlider_ChildDialogTest, TheRangeHoldsTheCoarseSliderAndTheEntryAlike) {
  PostedMessages owner;
  NumberSlider slider(owner.Window());
  slider.dialog.ZAV_SetRange(-50, 50);
  // 80 lies past the top end 50, so the entry and the coarse slider both show 50, and 50 is
  // reported.
  slider.entry.ZAV_OnTextChanged("80");
  EXPECT_EQ(slider.entryText, "50");
  EXPECT_EQ(slider.coarseShown, 50);
  EXPECT_EQ(slider.coarse.ZAV_GetControlMin(), -50);
  EXPECT_EQ(owner.Take(), (std::vector<Report>{Packed(50, 0)}));
}

}  // namespace

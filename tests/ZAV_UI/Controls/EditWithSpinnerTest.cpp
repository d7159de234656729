/*
 * Drives EditWithSpinner through Qt key and mouse events in an offscreen application. It checks
 * both what the edit shows and what the logic reports. SetUp points the logic's report target at a
 * PostedMessages window, so each user-caused change arrives as kNewValue with kCtrlId and the
 * value in lParam. Reported drains those messages and checks the message and the id of each. A
 * value set from code is shown but must not be reported.
 */
#include "ZAV_UI/Controls/EditWithSpinner.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cstdint>
#include <vector>

#include "tests/Support/PostedMessages.h"
#include "tests/ZAV_UI/Controls/OffscreenApplication.h"

namespace ui {
namespace {

using test_support::PostedMessages;
using test_support::Report;

constexpr platform::UINT kNewValue = platform::WM_APP + 10;
constexpr platform::WPARAM kCtrlId = 1005;

class EditWithSpinnerTest : public controls_test::OffscreenTest {
 protected:
  PostedMessages owner;

  // A visible entry with a range, reporting to the owner.
  void SetUp() override {
    // Set before any input, so that no user change goes unreported.
    entry.Logic().ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kNewValue, kCtrlId);
    entry.show();
    // QTest key clicks go to the edit, and the edit needs focus to act on them.
    entry.Edit()->setFocus();
  }
  void Range(std::int32_t minimum, std::int32_t maximum, bool wrap) {
    entry.Logic().ZAV_SetRange(minimum, maximum);
    entry.Logic().ZAV_SetWrap(wrap);
  }
  std::vector<std::int32_t> Reported() {
    std::vector<std::int32_t> values;
    for (const Report& r : owner.Take()) {
      EXPECT_EQ(r.message, kNewValue);
      EXPECT_EQ(r.wParam, kCtrlId);
      // Casting lParam back to a 32-bit signed value keeps negative entries such as -1500.
      values.push_back(static_cast<std::int32_t>(r.lParam));
    }
    return values;
  }

  EditWithSpinner entry;
};

TEST_F(EditWithSpinnerTest, TypingIntoTheEditKeepsToTheRulesAndTheRange) {
  const struct {
    const char* name;
    std::int32_t minimum, maximum;
    bool wrap;
    const char* keys;
    const char* shown;
    std::int32_t value;
  } cases[] = {
      {"heading 361 wraps to 0", 0, 360, true, "361", "0", 0},
      {"altitude beyond the top shows the top", -99999, 9999999, false, "12345678", "9999999", 9999999},
      {"leading zeros go", 0, 99999, false, "0012", "12", 12},
      {"a sign inside is refused", 0, 99999, false, "1-2", "12", 12},
      {"a negative vertical speed", -999999, 999999, false, "-1500", "-1500", -1500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Range(c.minimum, c.maximum, c.wrap);
    // Selecting all and pressing Backspace clears the previous case's text. The Take that follows
    // throws away the reports caused by clearing, so only the typed keys are checked.
    entry.Edit()->selectAll();
    QTest::keyClick(entry.Edit(), Qt::Key_Backspace);
    owner.Take();
    QTest::keyClicks(entry.Edit(), c.keys);
    EXPECT_EQ(entry.Edit()->text().toStdString(), c.shown);
    EXPECT_EQ(entry.Logic().ZAV_GetValue(), c.value);
    const std::vector<std::int32_t> reported = Reported();
    ASSERT_FALSE(reported.empty());
    // Only the last report is compared, because each key may report a value along the way, such as
    // 3 and then 36 on the way to 361.
    EXPECT_EQ(reported.back(), c.value);
  }
}

TEST_F(EditWithSpinnerTest, ARefusedKeyLeavesTheTextAndTheSelectionAsTheyWere) {
  Range(0, 99999, false);
  entry.Edit()->selectAll();
  QTest::keyClicks(entry.Edit(), "4512");
  owner.Take();
  // The selection covers "51". The refused period must put this selection back, so that the 7
  // typed next replaces "51" and gives "472".
  entry.Edit()->setSelection(1, 2);
  QTest::keyClick(entry.Edit(), Qt::Key_Period);
  EXPECT_EQ(entry.Edit()->text(), "4512");
  EXPECT_EQ(entry.Edit()->selectedText(), "51");
  EXPECT_TRUE(Reported().empty());
  // Typing over the restored selection goes on normally.
  QTest::keyClick(entry.Edit(), Qt::Key_7);
  EXPECT_EQ(entry.Edit()->text(), "472");
  EXPECT_EQ(Reported(), std::vector<std::int32_t>{472});
}

TEST_F(EditWithSpinnerTest, TheArrowsAndTheArrowKeysStepThroughTheWrap) {
  Range(0, 360, true);
  // On a wrapping 0..360 range, stepping down gives 360 and stepping up from 360 gives 0. Each
  // arrow click and each arrow key reports once, four reports in all.
  QTest::mouseClick(entry.DownArrow(), Qt::LeftButton);
  EXPECT_EQ(entry.Edit()->text(), "360");
  QTest::mouseClick(entry.UpArrow(), Qt::LeftButton);
  EXPECT_EQ(entry.Edit()->text(), "0");
  QTest::keyClick(entry.Edit(), Qt::Key_Down);
  QTest::keyClick(entry.Edit(), Qt::Key_Down);
  EXPECT_EQ(entry.Edit()->text(), "359");
  EXPECT_EQ(Reported(), (std::vector<std::int32_t>{360, 0, 360, 359}));
}

TEST_F(EditWithSpinnerTest, AValueSetFromCodeIsShownButNotReported) {
  Range(-99999, 9999999, false);
  // The value from code appears in the edit but posts nothing, so it does not echo back to the
  // owner.
  entry.Logic().ZAV_SetValue(4500);
  EXPECT_EQ(entry.Edit()->text(), "4500");
  EXPECT_TRUE(Reported().empty());
}

}  // namespace
}  // namespace ui

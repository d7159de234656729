/*
 * Checks that a toggle button's pressed look follows clicks and code, and that each toggle made by
 * the user posts 1 for pressed or 0 for released to the owner window. Setting the state from code
 * changes the look but posts nothing. In push mode a click reports to the separate button-pressed
 * target instead, and the button never stays down.
 */
#include "ZAV_UI/Controls/ToggleButton.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

#include "tests/Support/PostedMessages.h"
#include "tests/ZAV_UI/Controls/OffscreenApplication.h"

namespace ui {
namespace {

using test_support::PostedMessages;
using test_support::Report;

constexpr platform::UINT kToggle = platform::WM_APP + 4;
constexpr platform::WPARAM kEngage = 1001;
constexpr platform::UINT kPressed = platform::WM_APP + 7;
constexpr platform::WPARAM kReset = 1077;

class ToggleButtonTest : public controls_test::OffscreenTest {
 protected:
  // Collects what each test's button posts. As a fixture member it is made before the widgets in
  // the test body and destroyed after them.
  PostedMessages owner;
};

TEST_F(ToggleButtonTest, ClicksPressAndReleaseItAndTheLookFollows) {
  ToggleButton button("ENGAGE");
  button.Logic().ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kToggle, kEngage);
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_TRUE(button.isDown());
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_FALSE(button.isDown());
  // Pressing the button from code posts nothing, so three clicks give exactly three reports below:
  // 1, 0, then 0.
  button.Logic().ZAV_SetPressed(true);
  EXPECT_TRUE(button.isDown());
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_FALSE(button.isDown());
  // The third report is 0 because the click released the button that code had pressed.
  EXPECT_EQ(owner.Take(), (std::vector<Report>{{kToggle, kEngage, 1}, {kToggle, kEngage, 0}, {kToggle, kEngage, 0}}));
}

TEST_F(ToggleButtonTest, APressedButtonKeepsItsLookThroughFocusChangesAndAnAbandonedClick) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* button = new ToggleButton("HEADING");
  auto* other = new QLineEdit;
  layout->addWidget(button);
  layout->addWidget(other);
  button->Logic().ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kToggle, kEngage);
  window.show();
  QTest::mouseClick(button, Qt::LeftButton);
  // Drops the report of this first click so that the checks below see only what follows.
  owner.Take();

  button->setFocus();
  // Focus moves onto the button and then away from it. Neither move may release the button's look.
  other->setFocus();
  EXPECT_TRUE(button->isDown());
  // Pressed on the button, released away from it: no click.
  QTest::mousePress(button, Qt::LeftButton);
  QTest::mouseMove(button, QPoint(-50, -50));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-50, -50));
  EXPECT_TRUE(button->isDown());
  // The logic's state must agree with the look: still pressed.
  EXPECT_TRUE(button->Logic().ZAV_IsPressed());
  EXPECT_TRUE(owner.Take().empty());
}

TEST_F(ToggleButtonTest, InPushModeAClickReportsToTheButtonPressedTargetAndStaysUp) {
  PostedMessages pressedTarget;
  // The second argument, false, makes this a push button rather than a toggle.
  ToggleButton button("Reset", false);
  button.Logic().ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kToggle, kEngage);
  button.Logic().ZAV_ButtonPressed_PostMessagesHere = ZAV_ReportTarget(pressedTarget.Window(), kPressed, kReset);
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_FALSE(button.isDown());
  // Nothing reaches the toggle target. The single report goes to the button-pressed target, with
  // lParam 0.
  EXPECT_TRUE(owner.Take().empty());
  EXPECT_EQ(pressedTarget.Take(), (std::vector<Report>{{kPressed, kReset, 0}}));
}

}  // namespace
}  // namespace ui

// The diagnostic view's widgets, clicked on the offscreen platform, over a
// real hub (its window only, no threads): what the view sends reaches the
// hub's record, and what the hub sends comes back into the widgets.

#include "ZAV_UI/DiagnosticView/DiagnosticView.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/DiagnosticView/ZAV_DiagnosticView_Dialog.h"
#include "ZAV_AutoPilot/MainWindow/ZAV_MainParent_Dialog.h"
#include "ZAV_AutoPilot/Records/ZAV_PackedNumber.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "ZAV_UI/Controls/NumberSlider.h"
#include "ZAV_UI/Controls/Slider.h"
#include "tests/Support/DispatchWaiting.h"
#include "tests/ZAV_UI/Controls/OffscreenApplication.h"

namespace ui {
namespace {

// Runs what was posted on this thread: the view's reports to the hub and the hub's sending back.
using test_support::DispatchWaiting;

// Each test gets a fresh hub window and a fresh view. Only the hub's window is made, so everything
// runs on this thread when DispatchWaiting is called.
class DiagnosticViewTest : public controls_test::OffscreenTest {
 protected:
  void SetUp() override {
    hub.Create("Ornavel");
    view = std::make_unique<DiagnosticView>(hub);
    // The hub learns the view's handle only after the view exists, so that what the hub sends back
    // has somewhere to go.
    hub.ZAV_SetDiagnosticView(view->Handle());
    view->show();
  }
  void TearDown() override {
    // The hub's handle to the view is cleared before the view is destroyed, so the hub never holds
    // the handle of a view that is gone.
    hub.ZAV_SetDiagnosticView(0);
    view.reset();
  }
  template <class T>
  T* Control(const QString& name) const {
    T* control = view->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  template <class T>
  T* Control(int id) const {
    return Control<T>(QString::number(id));
  }
  // A check box takes clicks on its box and text only.
  static void ClickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
  template <class T>
  void PostToHub(platform::UINT message, const T& record) {
    // The record is written into an interlocked object, and the message carries only its WPARAM
    // form. The hub handles the message inside DispatchWaiting, while the object is still in
    // scope.
    ZAV_InterlockedObject<T> object;
    object.ZAV_Write(record);
    platform::PostMessage(hub.GetSafeHwnd(), message, object.ZAV_AsWParam(), 0);
    DispatchWaiting();
  }

  ZAV_MainParent_Dialog hub;
  std::unique_ptr<DiagnosticView> view;
};

TEST_F(DiagnosticViewTest, CheckingAltitudeUnchecksVerticalSpeedInTheHubsRecordAndOnScreen) {
  QCheckBox* verticalSpeed = Control<QCheckBox>(1107);
  QCheckBox* altitude = Control<QCheckBox>(1075);
  ClickBox(verticalSpeed);
  DispatchWaiting();
  // Vertical speed is held first, so that the next click can show altitude clearing it.
  EXPECT_TRUE(hub.ZAV_GetCommand().ZAV_VerticalSpeedIsCommanded().ZAV_GetTheValue());

  ClickBox(altitude);
  DispatchWaiting();
  EXPECT_TRUE(hub.ZAV_GetCommand().ZAV_AltitudeIsCommanded().ZAV_GetTheValue());
  // Altitude and vertical speed exclude each other. Checking one clears the other, both in the
  // hub's record and in the check boxes.
  EXPECT_FALSE(hub.ZAV_GetCommand().ZAV_VerticalSpeedIsCommanded().ZAV_GetTheValue());
  EXPECT_TRUE(altitude->isChecked());
  EXPECT_FALSE(verticalSpeed->isChecked());

  // Unchecking does not bring the partner back.
  ClickBox(altitude);
  DispatchWaiting();
  EXPECT_FALSE(hub.ZAV_GetCommand().ZAV_AltitudeIsCommanded().ZAV_GetTheValue());
  EXPECT_FALSE(hub.ZAV_GetCommand().ZAV_VerticalSpeedIsCommanded().ZAV_GetTheValue());
  EXPECT_FALSE(altitude->isChecked());
  EXPECT_FALSE(verticalSpeed->isChecked());
}

TEST_F(DiagnosticViewTest, PlusMinusNegatesTheTypedVerticalSpeed) {
  QLineEdit* commanded = Control<QLineEdit>(1123);
  commanded->setFocus();
  commanded->selectAll();
  QTest::keyClicks(commanded, "500");
  // The entry still holds the typed "500". This click turns it into "-500", both on screen and in
  // the commanded vertical speed.
  QTest::mouseClick(Control<QPushButton>(1052), Qt::LeftButton);
  DispatchWaiting();
  EXPECT_EQ(commanded->text(), "-500");
  EXPECT_EQ(hub.ZAV_GetCommand().ZAV_VerticalSpeedCommanded().ZAV_GetTheValue(), -500);
}

TEST_F(DiagnosticViewTest, APresetButtonLoadsItsGainsIntoTheHubAndTheSlidersShowThem) {
  QTest::mouseClick(Control<QPushButton>(ZAV_ID_GAINS_LOW), Qt::LeftButton);
  DispatchWaiting();
  EXPECT_EQ(hub.ZAV_GetCommand().ZAV_Sensitivity().ZAV_GetTheValue(), 0);
  // Bank P of the "Low" set: -0.20, two digits and two places.
  EXPECT_EQ(hub.ZAV_GetCommand().ZAV_GetGainValue(ZAV_CONTROLLER_BANK, 0), -0.2);
  NumberSlider* bankP = Control<NumberSlider>(1229);
  // The gain is split into a coarse value and a count of places: -20 with 2 places gives -0.20.
  EXPECT_EQ(bankP->Logic().ZAV_GetValue(), -20);
  EXPECT_EQ(bankP->Logic().ZAV_GetFineValue(), 2);
  EXPECT_EQ(bankP->Entry()->Edit()->text(), "-20");
  EXPECT_EQ(Control<Slider>(ZAV_ID_SENSITIVITY)->value(), 0);
}

TEST_F(DiagnosticViewTest, MovingAGainSliderSetsThatGainInTheHubsRecord) {
  NumberSlider* speedI = Control<NumberSlider>(1224);
  // Starts at -10 with fine value 0. Left lowers the coarse value to -11 and Right raises the fine
  // value to 1, so the hub holds that pair as a packed number.
  speedI->Logic().ZAV_SetValue(-10, 0);
  QTest::keyClick(speedI->Coarse(), Qt::Key_Left);
  QTest::keyClick(speedI->Fine(), Qt::Key_Right);
  DispatchWaiting();
  EXPECT_EQ(hub.ZAV_GetCommand().ZAV_Gain(ZAV_CONTROLLER_SPEED, 1).ZAV_GetTheValue(), ZAV_MakePackedNumber(-11, 1));
}

TEST_F(DiagnosticViewTest, RecordsRelayedByTheHubShowTheirValuesOrQuestionMarks) {
  ZAV_APIValues api;
  api.HasAPILatitude = true;
  api.APILatitude = 51.4775;
  PostToHub(ZAV_MSG_APIVALUES, api);
  for (int id = ZAV_DV_API_ALTITUDE; id <= ZAV_DV_API_LONGITUDE; ++id) {
    EXPECT_EQ(Control<QLineEdit>(id)->text(), id == ZAV_DV_API_LATITUDE ? "51.477500" : "???") << id;
  }

  ZAV_Thread_HUD_Stuff hud;
  hud.ZAV_HasBank = true;
  hud.ZAV_Measured_HUD_Bank = -15;
  PostToHub(ZAV_MSG_HUDVALUES, hud);
  EXPECT_EQ(Control<QLineEdit>("Measured/Bank")->text(), "  -15.0");
  EXPECT_EQ(Control<QLineEdit>("Measured/Heading")->text(), "???");

  // The error code travels in wParam. The view appends the error's text to its info box.
  platform::PostMessage(hub.GetSafeHwnd(), ZAV_MSG_ERROR, ZAV_ERROR_CANT_FIND_HUD, 0);
  DispatchWaiting();
  EXPECT_TRUE(Control<QWidget>(ZAV_DV_INFO)->property("plainText").toString().endsWith(" Can't find HUD"));
  // The hub answers the error by stopping the autopilot, and the stop radio button follows.
  EXPECT_TRUE(Control<QRadioButton>(ZAV_DV_MODE_STOP)->isChecked()) << "the error switched the autopilot off";
}

TEST_F(DiagnosticViewTest, ReleasingTheBullseyeOverTheSimulatorsWindowPicksIt) {
  // The render window on the screen where the release lands, as the COM interface reports it.
  QWidget* bullseye = Control<QWidget>("bullseye");
  const QPoint release(300, 40);
  const QPoint onScreen = bullseye->mapToGlobal(release);
  const platform::HWND window = platform::CreateWindow(
      [](platform::HWND, platform::UINT, platform::WPARAM, platform::LPARAM) { return platform::LRESULT{0}; },
      "Ornavel Simulator");
  // The client area starts 10 pixels up and left of the release and is 40 by 30, so the release
  // point falls inside it.
  platform::Desktop().PlaceWindowWithClient(window, onScreen.x() - 10, onScreen.y() - 10, 40, 30);
  ZAV_APIValues api;
  api.RenderWindow = window;
  PostToHub(ZAV_MSG_APIVALUES, api);

  QTest::mousePress(bullseye, Qt::LeftButton, {}, QPoint(16, 16));
  // The press lands inside the bullseye and the release lands far outside it. What matters is the
  // window under the release point, which the hub must record as the picked window.
  QTest::mouseRelease(bullseye, Qt::LeftButton, {}, release);
  DispatchWaiting();
  EXPECT_EQ(hub.ZAV_GetCommand().ZAV_GoogleEarthWindow().ZAV_GetTheValue(), window);
  // The window is taken off the virtual desktop before it is destroyed.
  platform::Desktop().RemoveWindow(window);
  platform::DestroyWindow(window);
}

TEST_F(DiagnosticViewTest, TheControlsFitTheViewWithoutCoveringEachOther) {
  // Only direct children are checked. Widgets nested inside another control are compared only
  // through their parent's geometry.
  const QList<QWidget*> controls = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  const QRect area = view->rect();
  for (qsizetype i = 0; i < controls.size(); ++i) {
    const QWidget* a = controls[i];
    EXPECT_TRUE(area.contains(a->geometry())) << a->objectName().toStdString();
    // j starts after i, so each pair is compared once.
    for (qsizetype j = i + 1; j < controls.size(); ++j) {
      const QWidget* b = controls[j];
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << a->objectName().toStdString() << " " << b->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace ui

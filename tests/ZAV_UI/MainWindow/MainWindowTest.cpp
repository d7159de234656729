// The main window with its five real worker threads and the built-in
// simulator, on the simulated clock and Qt's offscreen platform; the tests
// click its real menus and widgets as a pilot would.

#include "ZAV_UI/MainWindow/MainWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "ZAV_UI/FlightPlan/FlightPlanDialog.h"
#include "ZAV_UI/MainWindow/AboutBox.h"
#include "ZAV_UI/MainWindow/WebSite.h"
#include "tests/ZAV_UI/Controls/OffscreenApplication.h"

namespace ui {
namespace {

using Hub = ZAV_MainParent_Dialog;

// What a menu holds, as "text" per item, "-" for a separator and
// "text > (items)" for a submenu; a check mark shows as "[x]".
std::string Describe(const QList<QAction*>& actions, bool marks) {
  std::string text;
  for (const QAction* action : actions) {
    if (!text.empty()) text += ", ";
    if (action->isSeparator()) {
      text += "-";
      continue;
    }
    text += action->text().toStdString();
    if (marks && action->isChecked()) text += " [x]";
    if (action->menu() != nullptr) {
      // Emitting aboutToShow lets a submenu that fills or checks its items when shown do so before
      // they are read.
      emit action->menu()->aboutToShow();
      text += " > (" + Describe(action->menu()->actions(), marks) + ")";
    }
  }
  return text;
}

// Walks a path of item texts down the menus and returns the item at the end, or null when a level
// has no match. Only the first item whose text matches is followed, even if a later one has the
// same text.
QAction* Find(const QList<QAction*>& actions, const std::vector<QString>& path) {
  for (QAction* action : actions) {
    if (action->text() != path.front()) continue;
    if (path.size() == 1) return action;
    // An item in the middle of the path must have a submenu, because menu() is used here without a
    // null check.
    emit action->menu()->aboutToShow();
    return Find(action->menu()->actions(), {path.begin() + 1, path.end()});
  }
  return nullptr;
}

// Receives the URLs the desktop would open.
class Browser : public QObject {
  Q_OBJECT

 public:
  // The URLs handed over, one entry per open, in order.
  std::vector<QUrl> opened;

 public slots:
  // The slot's name is the one given to QDesktopServices::setUrlHandler below.
  void Open(const QUrl& url) { opened.push_back(url); }
};

// The options are globals shared by every test. TearDown restores the start-up values checked by
// the start-up test: marker tones on, the others here off.
void ResetOptions() {
  ZAV_BeepsEnabled = false;
  ZAV_FlashStickPositionEnabled = false;
  ZAV_FlightDataRecorderEnabled = false;
  ZAV_FlyInvertedEnabled = false;
  ZAV_GroundHuggingEnabled = false;
  ZAV_MarkerTonesEnabled = true;
  ZAV_SaveBitmapsEnabled = false;
}

simulator::SimulatorHostOptions InFlight() {
  simulator::SimulatorHostOptions options;
  // Starts the built-in simulator already airborne, from the five values given to InFlightStart.
  options.inFlight = simulator::InFlightStart{51.4775, -0.4617, 3000.0, 270.0, 120.0};
  return options;
}

class MainWindowTest : public controls_test::OffscreenTest {
 protected:
  void SetUp() override {
    window_->show();
    // Pumps messages for 0.1 simulated seconds, so the window's start-up work is done before each
    // test body runs.
    RunFor(0.1);
  }
  void TearDown() override {
    // The window is destroyed first, before the shared options are reset.
    window_.reset();
    ResetOptions();
  }

  // Every wait in these tests goes through the platform message pump. Time is measured on the
  // simulated clock.
  static void RunFor(double seconds) { PlatformMessagePump::RunFor(seconds); }
  QAction* Item(const std::vector<QString>& path) const {
    QAction* item = Find(window_->menuBar()->actions(), path);
    EXPECT_NE(item, nullptr) << path.back().toStdString();
    return item;
  }
  std::string Menus(bool marks) const { return Describe(window_->menuBar()->actions(), marks); }
  NormalViewPanel& Panel() const { return *window_->Panel(); }
  const ZAV_AutopilotCommand& Command() const { return window_->Hub().ZAV_GetCommand(); }
  QSize Client() const { return window_->centralWidget()->size(); }

  // Declaration order matters. The clock scope is set up before the simulator host and the window
  // are made, and members are destroyed in reverse, so the window goes first, then the host, and
  // the clock scope last.
  platform::SimulatedClock clock_;
  platform::ScopedClock scope_{clock_};
  simulator::SimulatorHost host_{InFlight()};
  std::unique_ptr<MainWindow> window_ = std::make_unique<MainWindow>();
};

TEST_F(MainWindowTest, MenusHoldThePartsItemsInOrder) {
  EXPECT_EQ(Menus(false),
            "File > (Always on top, -, Exit), Diagnostic View, Normal View, "
            "Options > (Flight data recorder, Fly inverted, Ground hugging, Marker tones, Aided approach, "
            "Plane > (SR22, F-16, Other), Flight Plan...), "
            "Diagnostics > (Beeps, Flash stick position, Main View, "
            "Replay image > (Altitude, BankT, BankB, BankL, BankR, Heading, Speed, Vertical speed), Save bitmaps), "
            "Help > (About...)");
}

TEST_F(MainWindowTest, StartsOnTopInTheNormalViewWithOnlyMarkerTonesOnAndTheThreadsRunning) {
  EXPECT_EQ(Menus(true),
            "File > (Always on top [x], -, Exit), Diagnostic View, Normal View, "
            "Options > (Flight data recorder, Fly inverted, Ground hugging, Marker tones [x], Aided approach [x], "
            "Plane > (SR22 [x], F-16, Other), Flight Plan...), "
            "Diagnostics > (Beeps, Flash stick position, Main View, "
            "Replay image > (Altitude, BankT, BankB, BankL, BankR, Heading, Speed, Vertical speed), Save bitmaps), "
            "Help > (About...)");
  EXPECT_TRUE(window_->IsAlwaysOnTop());
  EXPECT_TRUE(window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // These three options have no menu item. They are expected to be on from start-up.
  EXPECT_TRUE(ZAV_ScanHUDEnabled && ZAV_AutoSensitivityEnabled && ZAV_COMAPIReadingEnabled);

  EXPECT_TRUE(Panel().isVisible());
  EXPECT_FALSE(window_->DiagnosticViewWidget()->isVisible());
  EXPECT_FALSE(window_->MainViewText()->isVisible());
  EXPECT_EQ(Client(), Panel().size());
  // The transparency slider starts at 254, which gives an opacity of 254/255.
  EXPECT_DOUBLE_EQ(window_->windowOpacity(), 254 / 255.0);
  EXPECT_FALSE(window_->windowIcon().isNull());

  // The autopilot is off and holds nothing.
  for (ToggleButton* button : {Panel().Engage(), Panel().Speed(), Panel().Heading(), Panel().Altitude(),
                               Panel().VerticalSpeed(), Panel().Circuit()}) {
    EXPECT_FALSE(button->isDown()) << button->text().toStdString();
  }
  EXPECT_EQ(Panel().Altitude()->text(), "ALTITUDE");
  for (EditWithSpinner* entry :
       {Panel().SpeedEntry(), Panel().HeadingEntry(), Panel().AltitudeEntry(), Panel().VerticalSpeedEntry()}) {
    EXPECT_EQ(entry->Edit()->text(), "0");
  }
  // The same 254 read back from the slider's logic.
  EXPECT_EQ(Panel().Transparency()->Logic().ZAV_GetPos(), 254);
  EXPECT_EQ(Panel().MarkerShown(), 0);
  EXPECT_EQ(Command().ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_STOPPED);
  // Once the threads run, every worker thread pointer is set. After Exit, the closing test expects
  // each one to be null.
  for (platform::CWinThread* thread : window_->Hub().ZAV_GetWorkerThreads()) {
    EXPECT_NE(thread, nullptr);
  }
}

TEST_F(MainWindowTest, OptionItemsInvertTheirOptionAndTheirCheckFollows) {
  // Each case pairs a menu path with the global option that the item flips.
  const struct {
    std::vector<QString> item;
    std::atomic<bool>* option;
  } cases[] = {
      {{"Options", "Flight data recorder"}, &ZAV_FlightDataRecorderEnabled},
      {{"Options", "Fly inverted"}, &ZAV_FlyInvertedEnabled},
      {{"Options", "Ground hugging"}, &ZAV_GroundHuggingEnabled},
      {{"Options", "Marker tones"}, &ZAV_MarkerTonesEnabled},
      {{"Options", "Aided approach"}, &ZAV_AidedApproachEnabled},
      {{"Diagnostics", "Beeps"}, &ZAV_BeepsEnabled},
      {{"Diagnostics", "Flash stick position"}, &ZAV_FlashStickPositionEnabled},
      {{"Diagnostics", "Save bitmaps"}, &ZAV_SaveBitmapsEnabled},
  };
  for (const auto& c : cases) {
    const std::string name = c.item.back().toStdString();
    // The check compares against the value found at this point, so a case does not depend on its
    // option's start-up value.
    const bool before = c.option->load();
    Item(c.item)->trigger();
    EXPECT_EQ(c.option->load(), !before) << name;
    EXPECT_EQ(Item(c.item)->isChecked(), !before) << name;
    // Triggering the item a second time puts the option back, so the cases and the tests that
    // follow are left unchanged.
    Item(c.item)->trigger();
    EXPECT_EQ(c.option->load(), before) << name;
    EXPECT_EQ(Item(c.item)->isChecked(), before) << name;
  }
}

TEST_F(MainWindowTest, WithGroundHuggingTheAltitudeButtonReadsHeight) {
  Item({"Options", "Ground hugging"})->trigger();
  RunFor(0.1);
  // The label changes only after RunFor has let the option's change reach the panel.
  EXPECT_EQ(Panel().Altitude()->text(), "HEIGHT");
  Item({"Options", "Ground hugging"})->trigger();
  RunFor(0.1);
  EXPECT_EQ(Panel().Altitude()->text(), "ALTITUDE");
}

TEST_F(MainWindowTest, HoldsClickedOnThePanelExcludeTheirPartners) {
  QTest::mouseClick(Panel().Altitude(), Qt::LeftButton);
  RunFor(0.1);
  EXPECT_TRUE(Panel().Altitude()->isDown());
  EXPECT_TRUE(Command().ZAV_AltitudeIsCommanded().ZAV_GetTheValue());

  QTest::mouseClick(Panel().VerticalSpeed(), Qt::LeftButton);
  RunFor(0.1);
  EXPECT_TRUE(Panel().VerticalSpeed()->isDown());
  EXPECT_FALSE(Panel().Altitude()->isDown());
  EXPECT_TRUE(Command().ZAV_VerticalSpeedIsCommanded().ZAV_GetTheValue());
  EXPECT_FALSE(Command().ZAV_AltitudeIsCommanded().ZAV_GetTheValue());

  // Clicking altitude again clears vertical speed, so the exclusion works both ways.
  QTest::mouseClick(Panel().Altitude(), Qt::LeftButton);
  RunFor(0.1);
  EXPECT_FALSE(Panel().VerticalSpeed()->isDown());
  EXPECT_FALSE(Command().ZAV_VerticalSpeedIsCommanded().ZAV_GetTheValue());

  // The bank held from elsewhere (as the diagnostic view sends it).
  ZAV_AutopilotCommand bankHeld = Command();
  bankHeld.ZAV_SetBankIsCommanded(true);
  ZAV_InterlockedObject<ZAV_AutopilotCommand> published;
  bankHeld.ZAV_Publish(published);
  window_->Hub().PostMessage(ZAV_MSG_COMMANDS, published.ZAV_AsWParam(), 0);
  RunFor(0.1);
  ASSERT_TRUE(Command().ZAV_BankIsCommanded().ZAV_GetTheValue());
  QTest::mouseClick(Panel().Heading(), Qt::LeftButton);
  RunFor(0.1);
  EXPECT_TRUE(Command().ZAV_HeadingIsCommanded().ZAV_GetTheValue());
  // Holding heading releases bank, just as altitude and vertical speed release each other.
  EXPECT_FALSE(Command().ZAV_BankIsCommanded().ZAV_GetTheValue());
}

TEST_F(MainWindowTest, ThePilotFliesTheHoldsTypedAndEngagedOnThePanel) {
  const struct {
    EditWithSpinner* entry;
    const char* typed;
    ToggleButton* hold;
  } holds[] = {{Panel().HeadingEntry(), "300", Panel().Heading()},
               {Panel().AltitudeEntry(), "3000", Panel().Altitude()},
               {Panel().SpeedEntry(), "120", Panel().Speed()}};
  for (const auto& hold : holds) {
    // Ctrl+A selects the entry's old text, so the typed value replaces it.
    QTest::keyClick(hold.entry->Edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(hold.entry->Edit(), hold.typed);
    QTest::mouseClick(hold.hold, Qt::LeftButton);
  }
  QTest::mouseClick(Panel().Engage(), Qt::LeftButton);
  // Sixty simulated seconds give the autopilot time to turn and settle.
  RunFor(60.0);

  EXPECT_TRUE(Panel().Engage()->isDown());
  EXPECT_EQ(Command().ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_FLYING);
  EXPECT_EQ(Command().ZAV_HeadingCommanded().ZAV_GetTheValue(), 300.0);
  const simulator::TruthSnapshot truth = host_.Observe();
  // These are measured on the simulator's true state, not taken from the command: within 5 degrees
  // of heading and 150 ft of altitude.
  EXPECT_NEAR(truth.headingDeg, 300.0, 5.0);
  EXPECT_NEAR(truth.altitudeFt, 3000.0, 150.0);

  // Released, the autopilot lets go.
  QTest::mouseClick(Panel().Engage(), Qt::LeftButton);
  RunFor(0.1);
  EXPECT_EQ(Command().ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_STOPPED);
}

TEST_F(MainWindowTest, ThePanelShowsTheMainWindowsRecordEntriesTruncatedAndAnErrorDisengages) {
  QTest::mouseClick(Panel().Engage(), Qt::LeftButton);
  RunFor(0.1);
  ASSERT_TRUE(Panel().Engage()->isDown());

  // A newer heading from elsewhere (the flying thread's own change).
  ZAV_AutopilotCommand turned = Command();
  turned.ZAV_SetHeadingCommanded(123.7);
  ZAV_InterlockedObject<ZAV_AutopilotCommand> published;
  turned.ZAV_Publish(published);
  window_->Hub().PostMessage(ZAV_MSG_COMMANDS, published.ZAV_AsWParam(), 0);
  RunFor(0.1);
  // 123.7 shows as 123, so the entry truncates instead of rounding.
  EXPECT_EQ(Panel().HeadingEntry()->Edit()->text(), "123");

  window_->Hub().PostMessage(ZAV_MSG_ERROR, ZAV_ERROR_CANT_FIND_HUD, 0);
  // An error posted to the hub releases Engage and stops the autopilot.
  RunFor(0.5);
  EXPECT_FALSE(Panel().Engage()->isDown());
  EXPECT_EQ(Command().ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_STOPPED);
}

TEST_F(MainWindowTest, TheViewsShareTheClientAreaAndTheWindowFitsTheOneShown) {
  Item({"Diagnostic View"})->trigger();
  RunFor(0.1);
  EXPECT_TRUE(window_->DiagnosticViewWidget()->isVisible());
  EXPECT_FALSE(Panel().isVisible());
  EXPECT_EQ(Client(), window_->DiagnosticViewWidget()->size());
  // The diagnostic view is wider than the panel, so the window grows to fit it.
  EXPECT_GT(window_->DiagnosticViewWidget()->width(), Panel().width());

  // The main view: the empty text box over the whole client area, the window as it was.
  const QSize before = window_->size();
  Item({"Diagnostics", "Main View"})->trigger();
  RunFor(0.1);
  EXPECT_TRUE(window_->MainViewText()->isVisible());
  EXPECT_FALSE(window_->DiagnosticViewWidget()->isVisible());
  EXPECT_FALSE(Panel().isVisible());
  // The main view keeps the window's size and fills the client area instead.
  EXPECT_EQ(window_->size(), before);
  EXPECT_EQ(window_->MainViewText()->size(), Client());
  EXPECT_TRUE(window_->MainViewText()->isReadOnly());
  EXPECT_TRUE(window_->MainViewText()->toPlainText().isEmpty());

  Item({"Normal View"})->trigger();
  RunFor(0.1);
  EXPECT_TRUE(Panel().isVisible());
  EXPECT_FALSE(window_->MainViewText()->isVisible());
  EXPECT_EQ(Client(), Panel().size());
}

TEST_F(MainWindowTest, AlwaysOnTopTogglesInPlace) {
  const QPoint where = window_->pos();
  Item({"File", "Always on top"})->trigger();
  EXPECT_FALSE(window_->IsAlwaysOnTop());
  EXPECT_FALSE(window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(Item({"File", "Always on top"})->isChecked());
  EXPECT_TRUE(window_->isVisible());
  // Changing the on-top flag must leave the window shown and in the same place.
  EXPECT_EQ(window_->pos(), where);
  Item({"File", "Always on top"})->trigger();
  EXPECT_TRUE(window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(MainWindowTest, TheSliderMakesTheWindowSeeThrough) {
  // To the bottom: the least opaque.
  Panel().Transparency()->triggerAction(QAbstractSlider::SliderToMaximum);
  RunFor(0.1);
  // The slider's maximum end gives a transparency of 64, which sets the opacity to 64/255.
  EXPECT_EQ(Command().ZAV_Transparency().ZAV_GetTheValue(), 64);
  EXPECT_DOUBLE_EQ(window_->windowOpacity(), 64 / 255.0);
}

// Counts top-level FlightPlanDialog widgets. A dialog waiting for deletion still counts until the
// deferred deletes have run.
int FlightPlanDialogsOpen() {
  int open = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    open += qobject_cast<FlightPlanDialog*>(widget) != nullptr ? 1 : 0;
  }
  return open;
}

TEST_F(MainWindowTest, FlightPlanTwiceBringsTheOpenDialogBackWithTheWindowsTransparency) {
  Panel().Transparency()->triggerAction(QAbstractSlider::SliderToMaximum);
  RunFor(0.1);
  Item({"Options", "Flight Plan..."})->trigger();
  QDialog* dialog = window_->FlightPlan();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());
  // A new dialog takes the window's current opacity, here 64/255 after the slider move.
  EXPECT_DOUBLE_EQ(dialog->windowOpacity(), 64 / 255.0);

  dialog->showMinimized();
  Item({"Options", "Flight Plan..."})->trigger();
  // The second command restores the same dialog instead of making another.
  EXPECT_EQ(window_->FlightPlan(), dialog);
  EXPECT_FALSE(dialog->isMinimized());
  EXPECT_EQ(FlightPlanDialogsOpen(), 1);

  // Closed, it is gone; the next command makes a new one.
  dialog->close();
  // Runs the deferred deletes, so the dialog is really gone and the window's pointer to it has
  // been cleared.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window_->FlightPlan(), nullptr);
  EXPECT_EQ(FlightPlanDialogsOpen(), 0);
  Item({"Options", "Flight Plan..."})->trigger();
  EXPECT_NE(window_->FlightPlan(), nullptr);
  EXPECT_EQ(FlightPlanDialogsOpen(), 1);
}

TEST_F(MainWindowTest, APlaneChosenIsTheOnlyOneChecked) {
  Item({"Options", "Plane", "F-16"})->trigger();
  RunFor(0.1);
  // Choosing F-16 sets the command's aircraft to 1.
  EXPECT_EQ(Command().ZAV_Aircraft().ZAV_GetTheValue(), 1);
  EXPECT_FALSE(Item({"Options", "Plane", "SR22"})->isChecked());
  EXPECT_TRUE(Item({"Options", "Plane", "F-16"})->isChecked());
  EXPECT_FALSE(Item({"Options", "Plane", "Other"})->isChecked());
}

TEST_F(MainWindowTest, TheMarkerLampShowsTheZoneReported) {
  // Zone 0 comes last to show that the lamp goes back to no zone and still has a picture.
  for (int zone : {1, 2, 3, 0}) {
    window_->Hub().PostMessage(ZAV_MSG_MARKER_ZONE, static_cast<platform::WPARAM>(zone), 0);
    RunFor(0.1);
    EXPECT_EQ(Panel().MarkerShown(), zone);
    EXPECT_FALSE(Panel().Marker()->pixmap().isNull());
  }
}

TEST_F(MainWindowTest, HelpOpensTheWebSiteAndAboutShowsTheVersion) {
  Browser browser;
  // https URLs are routed to the browser's Open slot instead of the desktop, so every open is
  // recorded here.
  QDesktopServices::setUrlHandler("https", &browser, "Open");
  // F1 opens the web site directly. This is the first of the two URLs expected below.
  QTest::keyClick(window_.get(), Qt::Key_F1);

  std::string version;
  // The About box is modal and trigger does not return until it closes. This zero-delay timer
  // therefore runs inside the box's own event loop, where it reads the version, clicks the web
  // site button and accepts the box.
  QTimer::singleShot(0, [&] {
    auto* about = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    version = about->findChild<QLabel*>("version")->text().toStdString();
    QTest::mouseClick(about->WebSiteButton(), Qt::LeftButton);
    about->accept();
  });
  Item({"Help", "About..."})->trigger();
  // The handler is unset while browser still exists.
  QDesktopServices::unsetUrlHandler("https");

  EXPECT_EQ(version, "Ornavel Version 2.2");
  // One URL comes from F1 and one from the About box's button.
  EXPECT_EQ(browser.opened, (std::vector<QUrl>{QUrl(kWebSite), QUrl(kWebSite)}));
}

TEST_F(MainWindowTest, ClosingEndsTheFiveThreadsWithinTheWaitAndTheFlightPlanDialogWithThem) {
  Item({"Options", "Flight Plan..."})->trigger();
  ASSERT_EQ(FlightPlanDialogsOpen(), 1);
  // Counts emissions of Closed from the moment Exit is triggered.
  QSignalSpy closed(window_.get(), &MainWindow::Closed);
  const double start = platform::Now();
  Item({"File", "Exit"})->trigger();
  // Exit must return within the hub's end wait, measured on the simulated clock and converted from
  // milliseconds.
  EXPECT_LT(platform::Now() - start, Hub::ZAV_EndWaitMilliseconds / 1000.0);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(window_->isVisible());
  for (platform::CWinThread* thread : window_->Hub().ZAV_GetWorkerThreads()) {
    EXPECT_EQ(thread, nullptr);
  }
  // Closing also destroys the hub's window, so its handle reads 0.
  EXPECT_EQ(window_->Hub().GetSafeHwnd(), 0u);
  // The flight plan dialog opened at the start of this test is gone too.
  EXPECT_EQ(FlightPlanDialogsOpen(), 0);
}

}  // namespace
}  // namespace ui

#include "MainWindowTest.moc"

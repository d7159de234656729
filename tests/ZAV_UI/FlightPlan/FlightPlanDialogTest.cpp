// The flight plan dialog's window, its real buttons clicked, beside the main
// window's hub (not started), which keeps what the dialog sends the flying
// thread and relays the flying thread's reports to the dialog.

#include "ZAV_UI/FlightPlan/FlightPlanDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "ZAV_AutoPilot/FlightPlan/ZAV_NewFlightPlanMessage.h"
#include "ZAV_AutoPilot/FlightPlanDialog/ZAV_Waypoints_Dialog.h"
#include "ZAV_AutoPilot/MainWindow/ZAV_MainParent_Dialog.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "tests/Support/DispatchWaiting.h"
#include "tests/ZAV_UI/Controls/OffscreenApplication.h"

namespace ui {
namespace {

using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;

// The folder of plan files, given by the build.
const std::filesystem::path kTestFolder = ORNAVEL_FLIGHTPLAN_TEST_DIR;

// Plans as the number of their records, starts as "start <row>".
class RecordingHub : public ZAV_MainParent_Dialog {
 public:
  std::vector<std::string> posted;

 protected:
  // Intercepts the two messages the dialog sends the flying thread and logs them without passing
  // them on. Every other message goes to the real hub, so reports are still relayed to the dialog.
  platform::LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == ZAV_MSG_NEW_FLIGHTPLAN) {
      // The plan is taken out of wParam. Only its count of used waypoints is logged.
      posted.push_back("plan of " + std::to_string(ZAV_TakeNewFlightPlan(wParam)->ZAV_Waypoints.ZAV_GetNUsed()));
      return 0;
    }
    if (message == ZAV_MSG_START_FLIGHTPLAN) {
      // The row arrives as wParam and is read back as a signed LPARAM, so a stop, sent as -1, logs
      // as "start -1".
      posted.push_back("start " + std::to_string(static_cast<LPARAM>(wParam)));
      return 0;
    }
    return ZAV_MainParent_Dialog::WindowProc(message, wParam, lParam);
  }
};

using test_support::DispatchWaiting;

// Returns the text of every column of one top-level row. The list is empty when the row does not
// exist.
QStringList RowTexts(const QTreeWidget* list, int row) {
  QStringList texts;
  const QTreeWidgetItem* item = list->topLevelItem(row);
  for (int column = 0; item != nullptr && column < list->columnCount(); ++column) texts << item->text(column);
  return texts;
}

class FlightPlanDialogTest : public controls_test::OffscreenTest {
 protected:
  void SetUp() override {
    hub.Create("Ornavel");
    // While it lives, the dialog stores its own address in owners. Deleting it must reset owners
    // to null, which TearDown checks.
    dialog = new FlightPlanDialog(hub, &owners);
    dialog->show();
  }
  void TearDown() override {
    // dialog is a QPointer. If the dialog has already deleted itself, the pointer is null and
    // delete does nothing.
    delete dialog.data();
    EXPECT_EQ(owners, nullptr);
  }

  template <class T>
  T* Find(const char* name) {
    T* found = dialog->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  void ClickRow(const char* list, int row) {
    QTreeWidget* tree = Find<QTreeWidget>(list);
    // Near the row's left end: the row is wider than the list.
    const QRect rect = tree->visualItemRect(tree->topLevelItem(row));
    // Clicks land on the viewport, whose coordinates are the ones visualItemRect gives.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 4, rect.center().y()));
  }
  QStringList Names(const char* list) {
    QTreeWidget* tree = Find<QTreeWidget>(list);
    // The last ZAV_NRecordColumns columns hold the record, and the name comes first among them.
    // planList has 8 columns, so the name sits in column 1; fileList has 7, so the name sits in
    // column 0.
    const int nameColumn = tree->columnCount() - ZAV_Waypoints_Dialog::ZAV_NRecordColumns;
    QStringList names;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) names << tree->topLevelItem(row)->text(nameColumn);
    return names;
  }
  std::vector<std::string> Posted() {
    DispatchWaiting();
    // Runs what was posted first. It then hands back the log and leaves it empty for the next
    // check.
    return std::exchange(hub.posted, {});
  }
  void Report(UINT message, int value) {
    // The value passes through LPARAM first, so a negative value such as -1 keeps its sign when
    // the receiver reads it back as LPARAM.
    hub.PostMessage(message, static_cast<WPARAM>(static_cast<LPARAM>(value)), 0);
    DispatchWaiting();
  }

  platform::SimulatedClock clock;
  // The simulated clock is installed for the fixture's whole life. Members are destroyed in
  // reverse order, so the dialog and the hub go before the clock's scope ends.
  platform::ScopedClock scope{clock};
  RecordingHub hub;
  FlightPlanDialog* owners = nullptr;
  // A QPointer, so that a test can see whether the dialog has deleted itself.
  QPointer<FlightPlanDialog> dialog;
};

TEST_F(FlightPlanDialogTest, IsAModelessDialogWithEveryControlInItsOwnPlace) {
  // The constructor wrote the dialog's own address into owners.
  EXPECT_EQ(owners, dialog.data());
  EXPECT_EQ(dialog->windowTitle(), "Ornavel Flight Plan");
  EXPECT_FALSE(dialog->isModal());
  const char* controls[] = {"openFile",    "fileName",      "fileList",      "close",           "etaLabel",
                            "eta",         "repeat",        "addOneAtStart", "addOneAtEnd",     "addAllAtStart",
                            "addAllAtEnd", "deleteOne",     "deleteAll",     "moveUp",          "moveDown",
                            "start",       "startAtMarked", "stop",          "flightPlanGroup", "planList"};
  std::vector<QWidget*> widgets;
  for (const char* name : controls) {
    QWidget* widget = Find<QWidget>(name);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(dialog->rect().contains(widget->geometry())) << name;
    widgets.push_back(widget);
  }
  // None covers another, but the group box around the plan list.
  for (std::size_t a = 0; a < widgets.size(); ++a) {
    for (std::size_t b = a + 1; b < widgets.size(); ++b) {
      // Pairs are visited in list order, and flightPlanGroup comes just before planList, so only
      // this order of the pair can occur.
      if (widgets[a]->objectName() == "flightPlanGroup" && widgets[b]->objectName() == "planList") {
        EXPECT_TRUE(widgets[a]->geometry().contains(widgets[b]->geometry()));
        continue;
      }
      EXPECT_FALSE(widgets[a]->geometry().intersects(widgets[b]->geometry())) << controls[a] << " and " << controls[b];
    }
  }
  // Left to right: the file's side, the buttons between, the plan's side.
  EXPECT_LT(Find<QWidget>("fileList")->geometry().right(), Find<QWidget>("addOneAtStart")->geometry().left());
  EXPECT_LT(Find<QWidget>("addOneAtStart")->geometry().right(), Find<QWidget>("planList")->geometry().left());

  const QTreeWidget* plan = Find<QTreeWidget>("planList");
  ASSERT_EQ(plan->columnCount(), 8);
  EXPECT_EQ(plan->columnWidth(0), 20);
  EXPECT_EQ(plan->headerItem()->text(1), "Name");
  EXPECT_EQ(plan->headerItem()->text(2), "Action");
  EXPECT_EQ(Find<QTreeWidget>("fileList")->columnCount(), 7);
  EXPECT_EQ(Find<QTreeWidget>("fileList")->columnWidth(6), 80);
}

TEST_F(FlightPlanDialogTest, ButtonsBuildThePlanClearingTheRunningOneAndStartIt) {
  ASSERT_TRUE(dialog->LoadFile(kTestFolder / "short-hop.plan"));
  EXPECT_EQ(Find<QLineEdit>("fileName")->text(), "short-hop.plan");
  EXPECT_EQ(Names("fileList"), (QStringList{"Slow down", "West", "North-west"}));
  EXPECT_EQ(RowTexts(Find<QTreeWidget>("fileList"), 1),
            (QStringList{"West", "Waypoint", "51.4775 N", "0.5600 W", "3000", "", "BCD"}));

  Click("addOneAtEnd");  // no file row marked yet
  EXPECT_TRUE(Posted().empty());
  ClickRow("fileList", 2);
  Click("addOneAtEnd");
  Click("addAllAtStart");
  // Each add sends the flying thread an empty plan, logged as "plan of 0". The full plan goes only
  // when it is started.
  EXPECT_EQ(Posted(), (std::vector<std::string>{"plan of 0", "plan of 0"}));
  EXPECT_EQ(Names("planList"), (QStringList{"Slow down", "West", "North-west", "North-west"}));
  // No row is being flown, so the marker column is empty.
  EXPECT_EQ(RowTexts(Find<QTreeWidget>("planList"), 0)[0], "");

  ClickRow("planList", 1);
  Click("moveUp");
  Click("moveUp");  // already first
  EXPECT_EQ(Names("planList"), (QStringList{"West", "Slow down", "North-west", "North-west"}));
  // The moved row stays current, which is why the second moveUp had nothing to move.
  EXPECT_EQ(Find<QTreeWidget>("planList")->currentItem(), Find<QTreeWidget>("planList")->topLevelItem(0));
  EXPECT_TRUE(Posted().empty()) << "moving leaves the running plan";
  ClickRow("planList", 3);
  Click("deleteOne");
  EXPECT_EQ(Names("planList"), (QStringList{"West", "Slow down", "North-west"}));
  // Deleting a row clears the running plan, just as adding one does.
  EXPECT_EQ(Posted(), (std::vector<std::string>{"plan of 0"}));

  ClickRow("planList", 1);
  Click("startAtMarked");
  Click("stop");
  Click("start");
  // startAtMarked sends the plan, then row 1. stop sends -1. start sends the plan again, then row
  // 0.
  EXPECT_EQ(Posted(), (std::vector<std::string>{"plan of 3", "start 1", "start -1", "plan of 3", "start 0"}));
  Click("deleteAll");
  EXPECT_EQ(Find<QTreeWidget>("planList")->topLevelItemCount(), 0);
  // A single deleteAll sends the empty plan twice.
  EXPECT_EQ(Posted(), (std::vector<std::string>{"plan of 0", "plan of 0"}));
}

TEST_F(FlightPlanDialogTest, ShowsTheRowFlownTheETAAndRepeatsAFinishedPlanWhenTicked) {
  ASSERT_TRUE(dialog->LoadFile(kTestFolder / "short-hop.plan"));
  Click("addAllAtEnd");
  Posted();
  const QTreeWidget* plan = Find<QTreeWidget>("planList");
  Report(ZAV_MSG_CURRENT_WAYPOINT, 1);
  // 3725 s is 1 h 2 min 5 s, shown as "01:02:05".
  Report(ZAV_MSG_FLIGHTPLAN_ETA, 3725);
  EXPECT_EQ(plan->topLevelItem(0)->text(0), "");
  EXPECT_EQ(plan->topLevelItem(1)->text(0), ">");
  EXPECT_EQ(Find<QLineEdit>("eta")->text(), "01:02:05");
  Report(ZAV_MSG_CURRENT_WAYPOINT, 3);
  // Row 3 lies past the three rows, so no row shows the marker. An ETA of -1 empties the box.
  Report(ZAV_MSG_FLIGHTPLAN_ETA, -1);
  EXPECT_EQ(plan->topLevelItem(1)->text(0), "");
  EXPECT_EQ(Find<QLineEdit>("eta")->text(), "");

  Report(ZAV_MSG_FLIGHTPLAN_DONE, 0);
  // With repeat off, a finished plan sends nothing.
  EXPECT_TRUE(Posted().empty());
  QTest::mouseClick(Find<QCheckBox>("repeat"), Qt::LeftButton);
  EXPECT_TRUE(dialog->Logic().ZAV_GetRepeat());
  Report(ZAV_MSG_FLIGHTPLAN_DONE, 0);
  // With repeat ticked, the same finished plan is sent again and started from row 0.
  EXPECT_EQ(Posted(), (std::vector<std::string>{"plan of 3", "start 0"}));
}

TEST_F(FlightPlanDialogTest, EscapeDoesNothingAndCloseStopsThePlanAndDeletesTheDialog) {
  // Escape leaves the dialog shown and sends nothing.
  QTest::keyClick(dialog.data(), Qt::Key_Escape);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(Posted().empty());

  Click("close");
  // Close first stops the running plan, which is sent as "start -1".
  EXPECT_EQ(Posted(), (std::vector<std::string>{"start -1"}));
  // The dialog deletes itself later. Running the deferred deletes here lets the QPointer become
  // null before the checks.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(owners, nullptr);
  // The hub no longer knows it: a report goes nowhere.
  Report(ZAV_MSG_CURRENT_WAYPOINT, 0);
}

}  // namespace
}  // namespace ui

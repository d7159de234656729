/*
 * Tests drag and drop between two ListCtrl widgets side by side in one offscreen window. PickUp
 * presses a source row and asks the source for its drag data. Deliver builds Qt drag events by
 * hand and sends them straight to the target's viewport, then returns whether the target accepted
 * each one. Waypoint rows differ only in their name, which Names reads from column 0 to give each
 * list's order. The tests check the payload's encoding, copying a row below another, the insert
 * mark and the timer that removes it, and refusal of foreign data.
 */
#include "ZAV_UI/Controls/ListCtrl.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "tests/ZAV_UI/Controls/OffscreenApplication.h"

namespace ui {
namespace {

using Row = ZAV_ListDragPayload::ZAV_Row;

// All fields but the name are the same, so rows compared by equality differ only by name.
Row Waypoint(const std::string& name) { return {name, "47.45", "-122.31", "1500", "120", "", "fly"}; }

// Two lists side by side; a drag from one is handed to the other's viewport
// as the window system would deliver it.
class ListCtrlTest : public controls_test::OffscreenTest {
 protected:
  QWidget window;
  ListCtrl* source = new ListCtrl;
  ListCtrl* target = new ListCtrl;

  void SetUp() override {
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(source);
    layout->addWidget(target);
    source->AddRow(Waypoint("KSEA"));
    source->AddRow(Waypoint("KBFI"));
    target->AddRow(Waypoint("KPAE"));
    target->AddRow(Waypoint("KOLM"));
    window.resize(800, 300);
    window.show();
  }

  QPoint RowPoint(ListCtrl* list, int row, bool lowerHalf) {
    const QRect r = list->visualItemRect(list->topLevelItem(row));
    // A point 2 pixels inside the row's top or bottom edge picks the upper or the lower half of
    // the row, which decides whether a drop goes above or below it.
    return QPoint(r.center().x(), lowerHalf ? r.bottom() - 2 : r.top() + 2);
  }
  // Presses on a row of the source and gives what its drag carries.
  std::unique_ptr<QMimeData> PickUp(int row) {
    QTest::mousePress(source->viewport(), Qt::LeftButton, {}, RowPoint(source, row, false));
    QTest::mouseRelease(source->viewport(), Qt::LeftButton, {}, RowPoint(source, row, false));
    // The payload is expected to follow the pressed row rather than the point passed here, as the
    // first test shows with row 1.
    return source->DragData(QPoint(0, 0));
  }
  bool Deliver(QEvent::Type type, const QMimeData* data, QPoint at) {
    QWidget* viewport = target->viewport();
    std::unique_ptr<QEvent> event;
    switch (type) {
      case QEvent::DragEnter:
        // Each event offers a copy with the left button held; the leave event needs neither data
        // nor a position.
        event = std::make_unique<QDragEnterEvent>(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        break;
      case QEvent::DragMove:
        event = std::make_unique<QDragMoveEvent>(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        break;
      case QEvent::Drop:
        event = std::make_unique<QDropEvent>(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        break;
      default:
        event = std::make_unique<QDragLeaveEvent>();
        break;
    }
    QCoreApplication::sendEvent(viewport, event.get());
    // After sendEvent, isAccepted tells whether the target's handler took the event.
    return event->isAccepted();
  }
  std::vector<std::string> Names(ListCtrl* list) {
    std::vector<std::string> names;
    for (int i = 0; i < list->topLevelItemCount(); ++i) names.push_back(list->topLevelItem(i)->text(0).toStdString());
    return names;
  }
};

TEST_F(ListCtrlTest, TheDraggedDataIsTheDropPayloadOfThePressedRow) {
  const auto data = PickUp(1);
  const QByteArray bytes = data->data(ListCtrl::kMimeType);
  // The bytes stored under the list's own mime type are decoded as a raw byte span; a failed
  // decode gives no value.
  const auto payload = ZAV_ListDragPayload::ZAV_Decode(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
  ASSERT_TRUE(payload.has_value());
  EXPECT_EQ(payload->ZAV_MessageKind, ZAV_ListDragPayload::ZAV_Drop);
  EXPECT_EQ(ZAV_ListDragPayload::ZAV_ReadRow(payload->ZAV_Text), Waypoint("KBFI"));
}

TEST_F(ListCtrlTest, ARowDroppedOnTheLowerEdgeOfARowIsCopiedBelowIt) {
  const auto data = PickUp(0);
  const QPoint at = RowPoint(target, 0, true);
  EXPECT_TRUE(Deliver(QEvent::DragEnter, data.get(), at));
  EXPECT_TRUE(Deliver(QEvent::DragMove, data.get(), at));
  // The lower half of row 0 sets the mark to {0, true}, so the drop puts KSEA at index 1, between
  // KPAE and KOLM.
  EXPECT_EQ(target->Logic().ZAV_GetInsertMark(), (ZAV_CListCtrl::ZAV_HitTest{0, true}));
  EXPECT_TRUE(Deliver(QEvent::Drop, data.get(), at));
  EXPECT_EQ(Names(target), (std::vector<std::string>{"KPAE", "KSEA", "KOLM"}));
  EXPECT_EQ(target->Row(1), Waypoint("KSEA"));
  // The source keeps both rows, so the drop copies rather than moves.
  EXPECT_EQ(Names(source), (std::vector<std::string>{"KSEA", "KBFI"}));
  // The mark goes a little after the drop, by the list's one-shot timer.
  EXPECT_NE(target->Logic().ZAV_GetInsertMark().ZAV_Row, -1);
  const auto* timer = target->findChild<QTimer*>("removeInsertMark");
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), ZAV_CListCtrl::ZAV_RemoveInsertMarkMilliseconds);
}

TEST_F(ListCtrlTest, LeavingTheListRemovesTheMarkAndOtherDataIsNotAccepted) {
  const auto data = PickUp(0);
  const QPoint at = RowPoint(target, 1, false);
  Deliver(QEvent::DragEnter, data.get(), at);
  Deliver(QEvent::DragMove, data.get(), at);
  // The upper half of row 1 gives the mark {1, false}, and leaving the list resets the row to -1.
  EXPECT_EQ(target->Logic().ZAV_GetInsertMark(), (ZAV_CListCtrl::ZAV_HitTest{1, false}));
  Deliver(QEvent::DragLeave, nullptr, at);
  EXPECT_EQ(target->Logic().ZAV_GetInsertMark().ZAV_Row, -1);

  QMimeData text;
  // Plain text holding the same fields is refused at enter and at drop, and no row is added.
  text.setText("KSEA\n47.45\n-122.31\n1500\n120\n\nfly\n");
  EXPECT_FALSE(Deliver(QEvent::DragEnter, &text, at));
  EXPECT_FALSE(Deliver(QEvent::Drop, &text, at));
  EXPECT_EQ(target->topLevelItemCount(), 2);
}

}  // namespace
}  // namespace ui

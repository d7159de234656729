/*
 * A QTreeWidget that hosts the drag-and-drop list logic of ZAV_CListCtrl. The constructor gives
 * the logic callbacks to hit-test, read, insert and count rows, repaint, and start the single-shot
 * timer that later removes the insert mark. A left press tells the logic which row was hit. Moving
 * far enough with the button held asks the logic whether to drag, and if so a QDrag carries the
 * logic's drop payload. On the target list, hover, leave and drop are re-encoded as payloads and
 * go through Receive into ZAV_OnCopyData. paintEvent draws the insert mark the logic reports.
 */
#include "ZAV_UI/Controls/ListCtrl.h"

#include <QApplication>
#include <QByteArray>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QTimer>

namespace ui {

namespace {

// Copies the coordinates unchanged, so the caller must already hold the point in the space the
// logic expects.
platform::POINT ToPoint(QPoint p) { return {p.x(), p.y()}; }

}  // namespace

ListCtrl::ListCtrl(QWidget* parent)
    : QTreeWidget(parent),
      markTimer_(new QTimer(this)),
      logic_({[this](platform::POINT screen) { return HitTest(screen); }, [this](int row) { return Row(row); },
              [this](int before, const ZAV_ListDragPayload::ZAV_Row& row) {
                QStringList texts;
                for (const std::string& text : row) texts << QString::fromStdString(text);
                // An index equal to the row count appends the row at the end.
                insertTopLevelItem(before, new QTreeWidgetItem(texts));
              },
              [this] { viewport()->update(); }, [this](int milliseconds) { markTimer_->start(milliseconds); },
              [this] { return topLevelItemCount(); }}) {
  markTimer_->setObjectName("removeInsertMark");
  // Single shot, and start() on a running timer restarts it, so the mark is removed once, after
  // the most recently requested delay.
  markTimer_->setSingleShot(true);
  connect(markTimer_, &QTimer::timeout, this, [this] { logic_.ZAV_OnRemoveInsertMark(); });
  setColumnCount(static_cast<int>(ZAV_ListDragPayload::ZAV_Columns));
  setRootIsDecorated(false);
  setAcceptDrops(true);
  // Item views receive drag events through their viewport, so the viewport must accept drops as
  // well as the widget.
  viewport()->setAcceptDrops(true);
}

void ListCtrl::AddRow(const ZAV_ListDragPayload::ZAV_Row& row) {
  QStringList texts;
  for (const std::string& text : row) texts << QString::fromStdString(text);
  addTopLevelItem(new QTreeWidgetItem(texts));
}

ZAV_ListDragPayload::ZAV_Row ListCtrl::Row(int row) const {
  ZAV_ListDragPayload::ZAV_Row texts;
  const QTreeWidgetItem* item = topLevelItem(row);
  // For a row index with no item, the loop never runs and the row comes back as it was
  // constructed.
  for (std::size_t column = 0; item != nullptr && column < texts.size(); ++column) {
    texts[column] = item->text(static_cast<int>(column)).toStdString();
  }
  return texts;
}

std::unique_ptr<QMimeData> ListCtrl::DragData(QPoint screen) const {
  // The logic builds the payload from the screen point, and the bytes are copied into the MIME
  // data under kMimeType.
  const std::vector<std::uint8_t> payload = logic_.ZAV_DropPayload(ToPoint(screen));
  auto mime = std::make_unique<QMimeData>();
  mime->setData(kMimeType,
                QByteArray(reinterpret_cast<const char*>(payload.data()), static_cast<qsizetype>(payload.size())));
  return mime;
}

void ListCtrl::mousePressEvent(QMouseEvent* event) {
  // The base handler runs first so the click still selects and focuses as usual.
  QTreeWidget::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) {
    // Kept in widget coordinates, only to measure the drag distance in mouseMoveEvent.
    pressedAt_ = event->position().toPoint();
    const QModelIndex index = indexAt(pressedAt_);
    // -1 tells the logic the press hit no row.
    logic_.ZAV_OnLButtonDown(index.isValid() ? index.row() : -1);
  }
}

void ListCtrl::mouseMoveEvent(QMouseEvent* event) {
  // Manhattan distance: a press at (10,10) and a move to (13,12) gives 3 + 2 = 5, compared against
  // the platform's drag distance.
  const bool farEnough =
      (event->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance();
  // Short-circuit order matters: the logic is asked only when the left button is held and the move
  // is far enough, and a refusal falls back to normal selection tracking.
  if (!(event->buttons() & Qt::LeftButton) || !farEnough || !logic_.ZAV_OnMouseMoveWithButton()) {
    QTreeWidget::mouseMoveEvent(event);
    return;
  }
  auto* drag = new QDrag(this);
  // QCursor::pos() is already in screen coordinates, and the drag takes ownership of the released
  // MIME data.
  drag->setMimeData(DragData(QCursor::pos()).release());
  // exec() runs until the drop completes or is cancelled.
  drag->exec(Qt::CopyAction);
  // Runs after exec returns, whether or not anything was dropped.
  logic_.ZAV_EndDrag();
}

bool ListCtrl::Accepts(const QDropEvent* event) const {
  // Rejects drags that start from this same list and drags that lack the list payload type.
  return event->source() != this && event->mimeData()->hasFormat(kMimeType);
}

void ListCtrl::dragEnterEvent(QDragEnterEvent* event) {
  if (!Accepts(event)) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
}

void ListCtrl::dragMoveEvent(QDragMoveEvent* event) {
  if (!Accepts(event)) {
    event->ignore();
    return;
  }
  // The position is mapped through the viewport to screen coordinates, which HitTest later maps
  // back.
  const QPoint screen = viewport()->mapToGlobal(event->position().toPoint());
  Receive(ZAV_ListDragPayload::ZAV_Encode(ZAV_ListDragPayload::ZAV_Hovering, ToPoint(screen)));
  event->acceptProposedAction();
}

void ListCtrl::dragLeaveEvent(QDragLeaveEvent* event) {
  // Leaving is always reported, without a format check, so the logic can drop any mark it is
  // showing.
  Receive(ZAV_ListDragPayload::ZAV_Encode(ZAV_ListDragPayload::ZAV_CursorLeft));
  event->accept();
}

void ListCtrl::dropEvent(QDropEvent* event) {
  if (!Accepts(event)) {
    event->ignore();
    return;
  }
  // The payload the source built is decoded only to recover its kind and text.
  const QByteArray bytes = event->mimeData()->data(kMimeType);
  const auto dragged = ZAV_ListDragPayload::ZAV_Decode(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
  // The dragged payload holds where the drag began; the drop happens here.
  if (dragged && dragged->ZAV_MessageKind == ZAV_ListDragPayload::ZAV_Drop) {
    // The drop point sent to the logic is this list's cursor position, not the point where the
    // drag began.
    const QPoint screen = viewport()->mapToGlobal(event->position().toPoint());
    Receive(ZAV_ListDragPayload::ZAV_Encode(ZAV_ListDragPayload::ZAV_Drop, ToPoint(screen), dragged->ZAV_Text));
  }
  // Sent after every accepted drop, even when decoding failed or the payload was not a drop.
  Receive(ZAV_ListDragPayload::ZAV_Encode(ZAV_ListDragPayload::ZAV_DragEnded));
  event->acceptProposedAction();
}

void ListCtrl::paintEvent(QPaintEvent* event) {
  QTreeWidget::paintEvent(event);
  const ZAV_CListCtrl::ZAV_HitTest& mark = logic_.ZAV_GetInsertMark();
  // A negative row or one with no item means no mark is drawn.
  const QTreeWidgetItem* item = mark.ZAV_Row >= 0 ? topLevelItem(mark.ZAV_Row) : nullptr;
  if (item == nullptr) {
    return;
  }
  const QRect row = visualItemRect(item);
  // A lower-edge mark sits on the row's bottom line, otherwise on its top line.
  const int y = mark.ZAV_LowerEdge ? row.bottom() : row.top();
  QPainter painter(viewport());
  // A 2-pixel line in the highlight colour, across the full viewport width.
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  painter.drawLine(0, y, viewport()->width(), y);
}

// Each payload reaches the logic as though it had arrived in a copied-data message.
void ListCtrl::Receive(const std::vector<std::uint8_t>& payload) { logic_.ZAV_OnCopyData(payload); }

// Used by the logic through its callback with screen points, and turned into viewport coordinates
// for indexAt.
ZAV_CListCtrl::ZAV_HitTest ListCtrl::HitTest(platform::POINT screen) const {
  const QPoint local = viewport()->mapFromGlobal(QPoint(screen.x, screen.y));
  const QModelIndex index = indexAt(local);
  if (!index.isValid()) {
    // A point over no row gives the default-constructed hit test.
    return {};
  }
  const QRect row = visualRect(index);
  // Lower edge when the cursor is in the row's bottom half: for a row with top 40 and height 20, y
  // = 52 gives 12 >= 10 (lower) and y = 49 gives 9 (upper).
  return {index.row(), local.y() - row.top() >= row.height() / 2};
}

}  // namespace ui

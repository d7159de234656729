#pragma once
// A seven-column list whose rows can be dragged to another such list, over
// ZAV_CListCtrl. The dragged data is the drop payload itself, under a MIME
// type named after the payload's tag; a list accepts a drag only when it
// carries that type and comes from another list. Moves over the list,
// leaving it and the drop reach the logic as the hovering, cursor-left, drop
// and drag-ended payloads.

#include <QMimeData>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "ZAVLIB/Controls/ZAV_CListCtrl.h"

namespace ui {

class ListCtrl : public QTreeWidget {
  Q_OBJECT

 public:
  static constexpr const char* kMimeType = "application/x-ZAV_CListCtrl-6334177C-E872-469E-A5CA-E30665C7BB5A";

  explicit ListCtrl(QWidget* parent = nullptr);

  ZAV_CListCtrl& Logic() { return logic_; }
  void AddRow(const ZAV_ListDragPayload::ZAV_Row& row);
  ZAV_ListDragPayload::ZAV_Row Row(int row) const;
  // What a drag of the pressed row carries, from a screen point.
  std::unique_ptr<QMimeData> DragData(QPoint screen) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool Accepts(const QDropEvent* event) const;
  void Receive(const std::vector<std::uint8_t>& payload);
  ZAV_CListCtrl::ZAV_HitTest HitTest(platform::POINT screen) const;

  // Named "removeInsertMark": its one shot stands for the message the logic expects.
  QTimer* markTimer_;
  ZAV_CListCtrl logic_;
  QPoint pressedAt_;
};

}  // namespace ui

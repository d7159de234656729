/*
 * A fixed-size widget that draws the bullseye and passes left-button press, moves and release to
 * ZAV_MouseBullseye, using widget-local points. A press starts the logic's drag, shows a
 * cross-hair cursor and repaints. A release ends it, restores the cursor and repaints. paintEvent
 * asks the logic which icon to draw.
 */
#include "ZAV_UI/Controls/MouseBullseye.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {

// Widget-local coordinates, not screen ones.
platform::POINT ToPoint(const QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  return {p.x(), p.y()};
}

}  // namespace

MouseBullseye::MouseBullseye(platform::HWND pCWndForMouseMoveMessage, platform::UINT mouseMoveMessage,
                             platform::HWND pCWndForLButtonUpMessage, platform::UINT lButtonUpMessage, QWidget* parent)
    : QWidget(parent), logic_(pCWndForMouseMoveMessage, mouseMoveMessage, pCWndForLButtonUpMessage, lButtonUpMessage) {
  // Square, with both sides set by the logic's icon size.
  setFixedSize(ZAV_MouseBullseye::ZAV_IconSize, ZAV_MouseBullseye::ZAV_IconSize);
}

void MouseBullseye::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette().color(QPalette::WindowText), ZAV_MouseBullseye::ZAV_PenWidth));
  // Inset 2 pixels on each side so the wide pen isn't clipped at the widget's edge.
  const QRectF outer = QRectF(rect()).adjusted(2, 2, -2, -2);
  painter.drawEllipse(outer);
  // Idle: the target with its centre; dragging: the empty ring the mouse left.
  if (logic_.ZAV_GetIcon() == ZAV_MouseBullseye::ZAV_IdleIcon) {
    // The centre disc's radius is a fifth of the outer ellipse's width and height.
    painter.drawEllipse(outer.center(), outer.width() / 5, outer.height() / 5);
  }
}

void MouseBullseye::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  logic_.ZAV_OnLButtonDown();
  setCursor(Qt::CrossCursor);
  update();
}

// Forwarded without a button check; without mouse tracking, Qt delivers moves only while a button
// is held.
void MouseBullseye::mouseMoveEvent(QMouseEvent* event) { logic_.ZAV_OnMouseMove(ToPoint(event)); }

void MouseBullseye::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  logic_.ZAV_OnLButtonUp(ToPoint(event));
  unsetCursor();
  update();
}

}  // namespace ui

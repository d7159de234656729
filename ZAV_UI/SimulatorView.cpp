/*
 * Mirrors the render window in a widget. A QTimer calls Refresh every refreshMilliseconds; Refresh
 * asks the PictureFeed for a picture newer than sequence_, copies it into picture_ and asks for a
 * repaint, which paintEvent draws. Left double clicks and the few mapped keys go to
 * ManualControls, and anything else falls through to QWidget's handlers. Losing focus calls
 * controls_.ReleaseAll before QWidget's own handler.
 */
#include "ZAV_UI/SimulatorView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "ZAV_Simulator/Host/RenderWindowInput.h"

namespace ui {

SimulatorView::SimulatorView(platform::HWND renderWindow, int refreshMilliseconds, QWidget* parent)
    : QWidget(parent),
      window_(renderWindow),
      controls_(renderWindow),
      feed_(renderWindow, static_cast<platform::UINT>(refreshMilliseconds)) {
  platform::RECT client;
  // If the client rect can't be read, the widget keeps Qt's default size instead of a fixed one.
  if (platform::Desktop().GetClientRectOnScreen(window_, &client)) {
    setFixedSize(client.Width(), client.Height());
  }
  // StrongFocus lets the widget take focus by tab or click, so it receives the key events.
  setFocusPolicy(Qt::StrongFocus);
  // Qt skips erasing the background before paintEvent, since paintEvent paints either black or the
  // picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // One Refresh before the timer starts, so a picture the feed already has shows at once.
  Refresh();
  connect(&timer_, &QTimer::timeout, this, &SimulatorView::Refresh);
  timer_.start(refreshMilliseconds);
}

bool SimulatorView::Refresh() {
  // False when nothing is newer than sequence_; picture_ and the screen stay as they were.
  if (!feed_.TakeNewer(&sequence_, &frame_)) {
    return false;
  }
  // The image is made anew only when the size changes: a 640x480 frame after another 640x480 one
  // reuses it.
  if (picture_.width() != frame_.Width() || picture_.height() != frame_.Height()) {
    picture_ = QImage(frame_.Width(), frame_.Height(), QImage::Format_RGB32);
  }
  // One running pointer walks every row, so the frame's pixels are read as Width*Height values in
  // row order; each is rebuilt as an opaque qRgb from its three channels.
  const platform::COLORREF* source = frame_.Pixels().data();
  for (int y = 0; y < frame_.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
    for (int x = 0; x < frame_.Width(); ++x, ++source) {
      line[x] = qRgb(platform::GetRValue(*source), platform::GetGValue(*source), platform::GetBValue(*source));
    }
  }
  update();
  return true;
}

platform::UINT SimulatorView::VirtualKeyFromQtKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_PageUp:
      return platform::VK_PRIOR;
    case Qt::Key_PageDown:
      return platform::VK_NEXT;
    case Qt::Key_Comma:
      return platform::VK_OEM_COMMA;
    case Qt::Key_Period:
      return platform::VK_OEM_PERIOD;
    case Qt::Key_G:
      return simulator::kVirtualKeyG;
    default:
      // 0 stands for no simulator key; the key handlers then pass the event to QWidget.
      return 0;
  }
}

void SimulatorView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.isNull()) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  painter.drawImage(0, 0, picture_);
}

void SimulatorView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseDoubleClickEvent(event);
    return;
  }
  // Widget coordinates serve as client coordinates, because the picture is drawn at 0,0.
  const QPoint at = event->position().toPoint();
  controls_.DoubleClick(at.x(), at.y());
}

void SimulatorView::keyPressEvent(QKeyEvent* event) {
  const platform::UINT key = VirtualKeyFromQtKey(event->key());
  if (key == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  // The auto-repeat flag goes along, so a held key can be told from a fresh press.
  controls_.KeyPressed(key, event->isAutoRepeat());
}

void SimulatorView::keyReleaseEvent(QKeyEvent* event) {
  const platform::UINT key = VirtualKeyFromQtKey(event->key());
  if (key == 0) {
    QWidget::keyReleaseEvent(event);
    return;
  }
  controls_.KeyReleased(key, event->isAutoRepeat());
}

void SimulatorView::focusOutEvent(QFocusEvent* event) {
  controls_.ReleaseAll();
  QWidget::focusOutEvent(event);
}

}  // namespace ui

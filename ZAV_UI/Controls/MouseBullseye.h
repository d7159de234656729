#pragma once
// The bullseye a person drags the mouse from, over ZAV_MouseBullseye: its
// two icons are drawn with a 3-pixel pen, and the cursor is a cross-hair
// while dragging.

#include <QWidget>

#include "ZAVLIB/Controls/ZAV_MouseBullseye.h"

namespace ui {

class MouseBullseye : public QWidget {
  Q_OBJECT

 public:
  MouseBullseye(platform::HWND pCWndForMouseMoveMessage, platform::UINT mouseMoveMessage,
                platform::HWND pCWndForLButtonUpMessage, platform::UINT lButtonUpMessage, QWidget* parent = nullptr);

  const ZAV_MouseBullseye& Logic() const { return logic_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ZAV_MouseBullseye logic_;
};

}  // namespace ui

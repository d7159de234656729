#pragma once
// A push button over ZAV_ToggleButton: in toggle mode it keeps its pushed
// look while pressed, whatever the mouse and the focus do to it.

#include <QPushButton>

#include "ZAVLIB/Controls/ZAV_ToggleButton.h"

namespace ui {

class ToggleButton : public QPushButton {
  Q_OBJECT

 public:
  explicit ToggleButton(const QString& text, bool toggle = true, QWidget* parent = nullptr);

  ZAV_ToggleButton& Logic() { return logic_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // While a mouse button is held the button tracks the click by its down
  // state, so only a pressed look may be forced then.
  void ReapplyLook(bool mouseHeld);

  ZAV_ToggleButton logic_;
};

}  // namespace ui

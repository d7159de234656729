/*
 * A QPushButton driven by ZAV_ToggleButton: the logic sets the down state through setDown and
 * reads it back as ZAV_BST_PUSHED or 0. Clicks go to ZAV_OnClick. After each mouse and focus event
 * the base handler runs first, then ReapplyLook puts back the logic's look over whatever Qt just
 * changed.
 */
#include "ZAV_UI/Controls/ToggleButton.h"

#include <QMouseEvent>

namespace ui {

ToggleButton::ToggleButton(const QString& text, bool toggle, QWidget* parent)
    : QPushButton(text, parent),
      logic_({[this](bool pushed) { setDown(pushed); },
              [this] { return isDown() ? ZAV_ToggleButton::ZAV_BST_PUSHED : platform::UINT{0}; }},
             toggle) {
  connect(this, &QPushButton::clicked, this, [this] { logic_.ZAV_OnClick(); });
}

void ToggleButton::mousePressEvent(QMouseEvent* event) {
  QPushButton::mousePressEvent(event);
  // Qt has just set the button down for the press, so the look is forced only when the logic also
  // holds it pressed.
  ReapplyLook(true);
}

void ToggleButton::mouseMoveEvent(QMouseEvent* event) {
  QPushButton::mouseMoveEvent(event);
  // Qt toggles the down state as the cursor leaves or re-enters the button while it is held.
  ReapplyLook(event->buttons() != Qt::NoButton);
}

void ToggleButton::mouseReleaseEvent(QMouseEvent* event) {
  QPushButton::mouseReleaseEvent(event);
  ReapplyLook(event->buttons() != Qt::NoButton);
}

void ToggleButton::focusInEvent(QFocusEvent* event) {
  QPushButton::focusInEvent(event);
  ReapplyLook(false);
}

void ToggleButton::focusOutEvent(QFocusEvent* event) {
  QPushButton::focusOutEvent(event);
  ReapplyLook(false);
}

void ToggleButton::ReapplyLook(bool mouseHeld) {
  // Example: a toggle button that is not pressed, with the mouse held, is left to Qt's tracking;
  // on focus change (mouseHeld false) the look is always reapplied in toggle mode.
  if (!logic_.ZAV_IsToggle() || (mouseHeld && !logic_.ZAV_IsPressed())) {
    return;
  }
  logic_.ZAV_ReapplyLook();
}

}  // namespace ui

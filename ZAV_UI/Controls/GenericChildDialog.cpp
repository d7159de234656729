/*
 * Places a child QWidget over a placeholder using geometry that ZAV_GenericChildDialog works out,
 * and lets that logic swallow Escape.
 */
#include "ZAV_UI/Controls/GenericChildDialog.h"

#include <QKeyEvent>

namespace ui {

namespace {

// Runs the check before the QWidget base is built, which no statement in the constructor body
// could do.
QWidget* CheckedParent(QWidget* pParent) {
  ZAV_GenericChildDialog::ZAV_CheckParent(pParent);
  return pParent;
}

// For example, QRect(10, 20, 30, 40) gives {10, 20, 40, 60}.
platform::RECT ToRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
QRect ToQRect(const platform::RECT& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

GenericChildDialog::GenericChildDialog(QWidget* pParent) : QWidget(CheckedParent(pParent)) {}

void GenericChildDialog::PlaceOver(QWidget* placeholder, platform::WPARAM placeholderId, const platform::RECT* offset) {
  // A size set by the caller is kept.
  if (!testAttribute(Qt::WA_Resized)) {
    adjustSize();
  }
  const auto placement = ChildLogic().ZAV_Create(parentWidget(), placeholderId, ToRect(placeholder->geometry()),
                                                 width(), height(), offset);
  setObjectName(placeholder->objectName());
  setGeometry(ToQRect(placement.ZAV_Dialog));
  placeholder->setGeometry(ToQRect(placement.ZAV_Placeholder));
  stackUnder(placeholder);
}

void GenericChildDialog::keyPressEvent(QKeyEvent* event) {
  // Every key other than Escape reaches the logic as 0.
  const platform::WPARAM key = event->key() == Qt::Key_Escape ? platform::VK_ESCAPE : 0;
  if (ZAV_GenericChildDialog::ZAV_SwallowsKey(platform::WM_KEYDOWN, key)) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace ui

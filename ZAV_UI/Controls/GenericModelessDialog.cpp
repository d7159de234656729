/*
 * Puts ZAV_GenericModelessDialog into a non-modal Qt dialog that deletes itself on close, and lets
 * the shared child-dialog rule decide whether a key press is swallowed.
 */
#include "ZAV_UI/Controls/GenericModelessDialog.h"

#include <QKeyEvent>

#include "ZAVLIB/Controls/ZAV_GenericChildDialog.h"

namespace ui {

GenericModelessDialog::GenericModelessDialog(ZAV_GenericModelessDialog** ppOwnersPointer, QWidget* parent)
    : QDialog(parent), ZAV_GenericModelessDialog(ppOwnersPointer) {
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
}

void GenericModelessDialog::keyPressEvent(QKeyEvent* event) {
  // Only Escape becomes a virtual key, and every other key is passed as 0.
  const platform::WPARAM key = event->key() == Qt::Key_Escape ? platform::VK_ESCAPE : 0;
  if (ZAV_GenericChildDialog::ZAV_SwallowsKey(platform::WM_KEYDOWN, key)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace ui

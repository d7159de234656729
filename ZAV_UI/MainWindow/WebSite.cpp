/*
 * Tries the desktop's browser first and stops there on success; only a failed open shows the
 * address in a message box.
 */
#include "ZAV_UI/MainWindow/WebSite.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace ui {

void OpenWebSite(QWidget* parent) {
  if (QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebSite)))) {
    return;
  }
  QMessageBox::information(parent, "Ornavel",
                           QString("For help, please visit the Ornavel web site:\n%1").arg(kWebSite));
}

}  // namespace ui

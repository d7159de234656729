#include "ZAV_UI/FlyWindow.h"

#include <QLabel>
#include <QStatusBar>

namespace ui {

FlyWindow::FlyWindow(platform::HWND renderWindow, const QString& title, int refreshMilliseconds, QWidget* parent)
    : QMainWindow(parent), view_(new SimulatorView(renderWindow, refreshMilliseconds, this)) {
  setWindowTitle(title);
  setCentralWidget(view_);
  // A permanent label: a plain status message would be wiped by the first tool tip.
  statusBar()->addWidget(new QLabel(QString::fromLatin1(kFlyHelp), this));
  statusBar()->setSizeGripEnabled(false);
  view_->setFocus();
}

}  // namespace ui

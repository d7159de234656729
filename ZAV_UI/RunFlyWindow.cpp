#include "ZAV_UI/RunFlyWindow.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "ZAV_UI/FlyWindow.h"

namespace ui {

namespace {

// Between the FlyWindow and the window beside it, pixels.
constexpr int kGap = 8;

void ExitOnFatalQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "ornavel fly: could not open a window: %s\n", message.toLocal8Bit().constData());
    std::_Exit(1);
  }
  if (type != QtDebugMsg) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  }
}

}  // namespace

int RunFlyWindow(platform::HWND renderWindow, const std::string& title, int refreshMilliseconds,
                 const BesideWindowMaker& makeBeside) {
  qInstallMessageHandler(ExitOnFatalQtMessage);
  static int argc = 1;
  static char name[] = "ornavel";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  FlyWindow window(renderWindow, QString::fromStdString(title), refreshMilliseconds);
  window.show();
  std::unique_ptr<QWidget> beside = makeBeside ? makeBeside() : nullptr;
  if (beside != nullptr) {
    // The window beside ends the program when it closes, whatever is still open.
    application.setQuitOnLastWindowClosed(false);
    beside->move(window.frameGeometry().right() + kGap, window.frameGeometry().top());
    beside->show();
  }
  const int status = application.exec();
  // Its threads and views end while the application is still there.
  beside.reset();
  return status;
}

}  // namespace ui

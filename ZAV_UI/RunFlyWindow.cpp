#include "ZAV_UI/RunFlyWindow.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "ZAV_UI/FlyWindow.h"

namespace ui {

namespace {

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

int RunFlyWindow(platform::HWND renderWindow, const std::string& title, int refreshMilliseconds) {
  qInstallMessageHandler(ExitOnFatalQtMessage);
  static int argc = 1;
  static char name[] = "ornavel";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  FlyWindow window(renderWindow, QString::fromStdString(title), refreshMilliseconds);
  window.show();
  return application.exec();
}

}  // namespace ui

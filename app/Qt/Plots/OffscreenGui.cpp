#include "app/Qt/Plots/OffscreenGui.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace ornavel {

namespace {

QtMessageHandler previous = nullptr;

// Qt's note that it picked a runtime folder of its own says nothing to
// someone who asked for charts; everything else goes on as before.
void DropRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) {
    return;
  }
  if (previous != nullptr) {
    previous(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

}  // namespace

OffscreenGui::OffscreenGui() {
  previousHandler_ = qInstallMessageHandler(DropRuntimeFolderNote);
  previous = previousHandler_;
  if (QCoreApplication::instance() == nullptr) {
    // Chosen before Qt starts; a platform the user named stays.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    application_ = std::make_unique<QApplication>(argc_, argv_);
  } else if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    // Charts are graphics widgets: they need a widget application.
    problem_ = "charts can't be drawn beside this program's Qt application";
  }
}

OffscreenGui::~OffscreenGui() {
  application_.reset();
  qInstallMessageHandler(previousHandler_);
}

}  // namespace ornavel

#include "ZAV_UI/DisplayProbe.h"

#include <QGuiApplication>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

namespace ui {

namespace {

const char* Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

void EndOnFatalQtMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type == QtFatalMsg) _exit(1);
}

// In the child: whether Qt's platform plugin starts here.
[[noreturn]] void TryToOpenInChild() {
  // Qt's own complaints are the parent's to put plainly.
  const int quiet = open("/dev/null", O_WRONLY);
  if (quiet >= 0) dup2(quiet, STDERR_FILENO);
  // A display that answers nothing must not hold the program up.
  alarm(kProbeSeconds);
  qInstallMessageHandler(EndOnFatalQtMessage);
  static int argc = 1;
  static char name[] = "ornavel";
  static char* argv[] = {name, nullptr};
  // Made and left: the child ends at once, with nothing to tidy.
  new QGuiApplication(argc, argv);
  _exit(0);
}

}  // namespace

DisplayProbe ProbeDisplay() {
  DisplayProbe probe;
  const char* x11 = Setting("DISPLAY");
  const char* wayland = Setting("WAYLAND_DISPLAY");
  const char* platform = Setting("QT_QPA_PLATFORM");
  probe.named = x11 != nullptr || wayland != nullptr || platform != nullptr;
  if (!probe.named) {
    probe.problem = "no display: DISPLAY and WAYLAND_DISPLAY are not set";
    return probe;
  }
  const std::string where = platform != nullptr  ? std::string("the window system \"") + platform + "\""
                            : wayland != nullptr ? std::string("the display \"") + wayland + "\""
                                                 : std::string("the display \"") + x11 + "\"";
  const pid_t child = fork();
  if (child < 0) {
    probe.problem = "can't try " + where + ": no process to try it in";
    return probe;
  }
  if (child == 0) TryToOpenInChild();
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  probe.usable = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!probe.usable) {
    probe.problem = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM
                        ? where + " did not answer within " + std::to_string(kProbeSeconds) + " s"
                        : where + " can't be opened";
  }
  return probe;
}

}  // namespace ui

/*
 * Handles a failed ZAV_CHECK. With a debugger attached it stops at a breakpoint; otherwise it
 * shows the expression and location in a box. The process ends either way.
 */
#include "ZAVLIB/ZAV_Check.h"

#include <exception>

#include "ZAVLIB/ZAV_BreakIntoDebugger.h"
#include "ZAVLIB/ZAV_FormatText.h"
#include "ZAV_Platform/Core/MessageBox.h"
#include "ZAV_Platform/Core/OperatingSystem.h"

void ZAV_CheckFailed(const char* expression, const char* file, int line) {
  const std::string message = ZAV_FormatText("ZAV_Check:\n(%s)\nis not true at\n%s:%d", expression, file, line);
  if (ZAV_IsDebuggerPresent()) {
    platform::os::BreakIntoDebugger();
  } else {
    // The owner is 0 and the box is system-modal and topmost, so it shows even before a main
    // window exists.
    platform::MessageBox(
        0, message, "Ornavel",
        platform::MB_ICONHAND | platform::MB_SYSTEMMODAL | platform::MB_SETFOREGROUND | platform::MB_TOPMOST);
  }
  // No destructors, no flushing: the process ends here.
  std::terminate();
}

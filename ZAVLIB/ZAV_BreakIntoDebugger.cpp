#include "ZAVLIB/ZAV_BreakIntoDebugger.h"

#include <csignal>
#include <fstream>
#include <string>

#include "ZAVLIB/ZAV_FatalError.h"
#include "ZAV_Platform/Core/MessageBox.h"

bool ZAV_IsDebuggerPresent() {
  // A tracer (gdb, lldb, strace) shows as a non-zero TracerPid.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("TracerPid:", 0) == 0) {
      return std::stol(line.substr(10)) != 0;
    }
  }
  return false;
}

void ZAV_BreakIntoDebugger(std::string_view text) {
  if (ZAV_IsDebuggerPresent()) {
    std::raise(SIGTRAP);
    return;
  }
  if (!text.empty()) {
    platform::MessageBox(ZAV_GetMainWindow(), "No debugger", "Ornavel", platform::MB_ICONHAND | platform::MB_TASKMODAL);
  }
}

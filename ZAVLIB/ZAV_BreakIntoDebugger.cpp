/*
 * Wraps the platform's debugger query and breakpoint. Without a debugger, a non-empty text only
 * decides whether a fixed box is shown; the text itself is never displayed.
 */
#include "ZAVLIB/ZAV_BreakIntoDebugger.h"

#include "ZAVLIB/ZAV_FatalError.h"
#include "ZAV_Platform/Core/MessageBox.h"
#include "ZAV_Platform/Core/OperatingSystem.h"

bool ZAV_IsDebuggerPresent() { return platform::os::IsDebuggerPresent(); }

void ZAV_BreakIntoDebugger(std::string_view text) {
  if (ZAV_IsDebuggerPresent()) {
    platform::os::BreakIntoDebugger();
    return;
  }
  if (!text.empty()) {
    platform::MessageBox(ZAV_GetMainWindow(), "No debugger", "Ornavel", platform::MB_ICONHAND | platform::MB_TASKMODAL);
  }
}

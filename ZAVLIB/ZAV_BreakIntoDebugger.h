#pragma once
// Debugging aids: stop in an attached debugger, or tell the user there is none.

#include <string_view>

// True while a debugger traces the process.
bool ZAV_IsDebuggerPresent();

// With a debugger attached: a breakpoint, then returns. Without one: a "No
// debugger" box when `text` is not empty, nothing otherwise.
void ZAV_BreakIntoDebugger(std::string_view text);

/*
 * Holds the owner window for the program's message boxes, and ends the program on a fatal error or
 * a bad table index.
 */
#include "ZAVLIB/ZAV_FatalError.h"

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <string>

#include "ZAVLIB/ZAV_BreakIntoDebugger.h"
#include "ZAVLIB/ZAV_FormatText.h"
#include "ZAV_Platform/Core/MessageBox.h"

namespace {
// This is atomic because it is set once by the main window and read from any thread that fails.
std::atomic<platform::HWND> mainWindow{0};
}  // namespace

void ZAV_SetMainWindow(platform::HWND window) { mainWindow.store(window); }
platform::HWND ZAV_GetMainWindow() { return mainWindow.load(); }

void ZAV_FatalError(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const std::string text = "ZAV_FatalError " + ZAV_FormatTextV(format, arguments);
  va_end(arguments);
  // With the empty text, this breaks only under a debugger, before the box. The later call with
  // the text breaks again, or shows a "No debugger" box.
  ZAV_BreakIntoDebugger("");
  platform::MessageBox(ZAV_GetMainWindow(), text, "Ornavel", platform::MB_ICONHAND | platform::MB_TASKMODAL);
  ZAV_BreakIntoDebugger(text);
  std::exit(1);
}

void ZAV_CheckArray(int Na, int n, const char* file, int lineN) {
  if (n < 0 || n >= Na) [[unlikely]] {
    ZAV_FatalError("ZAV_CheckArray(%i:Na, %i:n, %s:file, %i:lineN)", Na, n, file, lineN);
  }
}

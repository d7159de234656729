#pragma once
// The end of the program on an impossible state: tell the user, then exit(1).
// ZAV_CheckArray guards an index into a fixed table.

#include "ZAVLIB/ZAV_PrintfFormat.h"
#include "ZAV_Platform/Core/Types.h"

[[noreturn]] void ZAV_FatalError(const char* format, ...) ZAV_PRINTF_FORMAT(1, 2);

// Ends the program unless 0 <= n < Na.
void ZAV_CheckArray(int Na, int n, const char* file, int lineN);
#define ZAV_CHECK_ARRAY(Na, n) ZAV_CheckArray((Na), (n), __FILE__, __LINE__)

// Owner of the program's message boxes: none (0) until the main window
// exists and registers itself.
void ZAV_SetMainWindow(platform::HWND mainWindow);
platform::HWND ZAV_GetMainWindow();

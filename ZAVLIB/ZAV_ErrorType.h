#pragma once
// Failures caused by the outside world (Google Earth's window, process or HUD
// missing). Thrown by value, caught at the top of a worker thread's message
// handler and posted to the main window (WPARAM = the value), which
// disengages the autopilot and shows the value's text.

enum ZAV_ErrorType : int {
  ZAV_ERROR_BAD_GE_WINDOW = 0,
  ZAV_ERROR_BAD_GE_RENDER_WINDOW = 1,
  ZAV_ERROR_BAD_GE_PROCESS = 2,
  ZAV_ERROR_BAD_GE_PROCESS_TIMES = 3,
  ZAV_ERROR_CANT_FIND_HUD = 4
};

// "Bad GE window" … "Can't find HUD"; "Unknown error" for any other value.
const char* ZAV_GetErrorText(int error);

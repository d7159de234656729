#pragma once
// The Win32-shaped drawing calls the screen readers use: window and screen
// device contexts, window rectangles. Windows live on the virtual desktop.

#include "ZAV_Platform/Core/Types.h"

namespace platform {

class CDC;

inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;

// GetClipBox results.
inline constexpr int ERROR_REGION = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;

// The virtual screen as a window; never 0.
HWND GetDesktopWindow();

// The client area of a window, or the whole screen for the desktop window;
// nullptr if the window does not exist. Give it back with ReleaseDC.
CDC* GetDC(HWND window);
// 1 when the context was one of GetDC's and is now freed, 0 otherwise.
int ReleaseDC(HWND window, CDC* dc);

// (0, 0, width, height) of the client area.
bool GetClientRect(HWND window, RECT* rect);
// Client coordinates to screen coordinates.
bool ClientToScreen(HWND window, POINT* point);
// The client area in screen coordinates, of a window of the desktop or another program's.
bool ClientRectOnScreen(HWND window, RECT* rect);
// The window's outer rectangle in screen coordinates.
bool GetWindowRect(HWND window, RECT* rect);
// Places the window's outer rectangle; the client area keeps its insets.
bool MoveWindow(HWND window, int x, int y, int width, int height);

}  // namespace platform

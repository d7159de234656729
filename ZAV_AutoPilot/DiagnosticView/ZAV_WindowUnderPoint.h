#pragma once
// The window under a screen point, and that point in the window's client
// coordinates. The platform names no window at a point, so the windows that
// the view knows of are asked in turn (the first one found wins); a point
// under none of them is under the desktop, which is always a window.

#include <initializer_list>

#include "ZAV_Platform/Core/Types.h"

platform::HWND ZAV_WindowUnderPoint(platform::POINT screen, std::initializer_list<platform::HWND> candidates);
// False when the window is gone. The desktop's client area is the screen.
bool ZAV_ScreenToClient(platform::HWND window, platform::POINT* point);

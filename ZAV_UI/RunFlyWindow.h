#pragma once
// The Qt application around a FlyWindow, for `ornavel fly`: shows the
// render window's picture and runs until the window is closed.

#include <string>

#include "ZAV_Platform/Core/Types.h"

namespace ui {

// Returns the application's exit status. A display Qt can't open after all
// ends the process with status 1 and a plain message, not Qt's abort.
int RunFlyWindow(platform::HWND renderWindow, const std::string& title, int refreshMilliseconds);

}  // namespace ui

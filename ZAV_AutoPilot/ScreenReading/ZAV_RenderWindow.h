#pragma once
// Whether Google Earth's render window is still a window on the screen.

#include "ZAV_Platform/Core/Types.h"

bool ZAV_IsRenderWindow(platform::HWND GoogleEarth_RenderHwnd);

/*
 * True only for a non-zero handle that the platform still reports as a window.
 */
#include "ZAV_AutoPilot/ScreenReading/ZAV_RenderWindow.h"

#include "ZAV_Platform/Core/Window.h"

bool ZAV_IsRenderWindow(platform::HWND GoogleEarth_RenderHwnd) {
  return GoogleEarth_RenderHwnd != 0 && platform::IsWindow(GoogleEarth_RenderHwnd);
}

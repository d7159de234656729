/*
 * Finds which of the given windows contains a screen point by testing each window's rectangle in
 * list order, falling back to the desktop. It also turns a screen point into a window's client
 * coordinates by subtracting the client origin.
 */
#include "ZAV_AutoPilot/DiagnosticView/ZAV_WindowUnderPoint.h"

#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/Gdi.h"

platform::HWND ZAV_WindowUnderPoint(platform::POINT screen, std::initializer_list<platform::HWND> candidates) {
  for (const platform::HWND window : candidates) {
    platform::RECT rect;
    if (window == 0 || !platform::IsWindow(window) || !platform::GetWindowRect(window, &rect)) {
      continue;
    }
    // The left and top edges are inside and the right and bottom edges outside, so a rect from 0
    // to 100 holds x 99 but not x 100.
    if (screen.x >= rect.left && screen.x < rect.right && screen.y >= rect.top && screen.y < rect.bottom) {
      return window;
    }
  }
  return platform::GetDesktopWindow();
}

bool ZAV_ScreenToClient(platform::HWND window, platform::POINT* point) {
  if (window == platform::GetDesktopWindow()) {
    return true;
  }
  platform::POINT origin{0, 0};
  if (!platform::ClientToScreen(window, &origin)) {
    return false;
  }
  point->x -= origin.x;
  point->y -= origin.y;
  return true;
}

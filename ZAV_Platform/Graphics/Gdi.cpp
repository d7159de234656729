/*
 * Win32-style window and device-context calls, routed per handle by IsForeign either to the
 * virtual desktop or to another program's window. GetClientRect and ClientToScreen both derive
 * their answers from the client rectangle on screen.
 */
#include "ZAV_Platform/Graphics/Gdi.h"

#include "ZAV_Platform/Core/ForeignWindows.h"
#include "ZAV_Platform/Graphics/CDC.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

namespace platform {

bool ClientRectOnScreen(HWND window, RECT* rect) {
  return foreign::IsForeign(window) ? foreign::GetClientRectOnScreen(window, rect)
                                    : Desktop().GetClientRectOnScreen(window, rect);
}

HWND GetDesktopWindow() { return VirtualDesktop::kDesktopWindow; }

CDC* GetDC(HWND window) {
  // The desktop window is checked first because PlaceWindow never lets it become one of the
  // desktop's placed windows.
  if (window == VirtualDesktop::kDesktopWindow) {
    return CDC::ForScreen();
  }
  if (foreign::IsForeign(window) ? !foreign::IsWindow(window) : !Desktop().HasWindow(window)) {
    return nullptr;
  }
  return CDC::ForWindow(window);
}

int ReleaseDC(HWND window, CDC* dc) {
  // Only a context for this window, of one of the two kinds GetDC makes, is deleted; anything else
  // is left alone and gives 0.
  if (dc == nullptr || dc->GetWindow() != window ||
      (dc->GetKind() != CDC::Kind::kWindow && dc->GetKind() != CDC::Kind::kScreen)) {
    return 0;
  }
  delete dc;
  return 1;
}

bool GetClientRect(HWND window, RECT* rect) {
  RECT onScreen;
  if (rect == nullptr || !ClientRectOnScreen(window, &onScreen)) {
    return false;
  }
  *rect = RECT{0, 0, onScreen.Width(), onScreen.Height()};
  return true;
}

bool ClientToScreen(HWND window, POINT* point) {
  RECT onScreen;
  if (point == nullptr || !ClientRectOnScreen(window, &onScreen)) {
    return false;
  }
  point->x += onScreen.left;
  point->y += onScreen.top;
  return true;
}

bool GetWindowRect(HWND window, RECT* rect) {
  return foreign::IsForeign(window) ? foreign::GetWindowRect(window, rect) : Desktop().GetWindowRect(window, rect);
}

bool MoveWindow(HWND window, int x, int y, int width, int height) {
  // There is no foreign branch here, unlike the calls above, so only windows placed on the desktop
  // can be moved.
  return Desktop().MoveWindow(window, x, y, width, height);
}

}  // namespace platform

/*
 * Puts one recursive mutex around a window list and the compositor that turns those windows into
 * screen pixels, so each public call runs whole under that lock. Window changes go through
 * WithWindow, which finds the window under the lock. Redraw does the same and also marks the frame
 * stale when the change reports that it altered what is shown. Pixel and rectangle calls pass
 * straight to the compositor. Desktop() gives the one shared instance.
 */
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

#include <utility>

namespace platform {

namespace {

// Zero is allowed so a client area can have no size; SetScreenSize demands at least 1 on its own.
bool SaneSize(int width, int height) { return width >= 0 && height >= 0 && width <= 16384 && height <= 16384; }

}  // namespace

VirtualDesktop::VirtualDesktop() = default;

template <typename Use>
bool VirtualDesktop::WithWindow(HWND window, Use use) {
  // The mutex is recursive, so PlaceWindow can hold it and still call Redraw, which locks it
  // again.
  std::lock_guard lock(mutex_);
  DesktopWindow* w = windows_.Find(window);
  if (w == nullptr) {
    return false;
  }
  use(*w);
  return true;
}

template <typename Change>
bool VirtualDesktop::Redraw(HWND window, Change change) {
  // change runs under the lock; a false return, as from Minimise on a window already minimised,
  // leaves the frame's state as it was.
  return WithWindow(window, [&change](DesktopWindow& w) {
    if (change(w)) {
      w.MarkStale();
    }
  });
}

bool VirtualDesktop::SetScreenSize(int width, int height) {
  if (width < 1 || height < 1 || !SaneSize(width, height)) {
    return false;
  }
  std::lock_guard lock(mutex_);
  screen_.SetSize(width, height);
  return true;
}

int VirtualDesktop::ScreenWidth() const {
  std::lock_guard lock(mutex_);
  return screen_.Width();
}

int VirtualDesktop::ScreenHeight() const {
  std::lock_guard lock(mutex_);
  return screen_.Height();
}

bool VirtualDesktop::PlaceWindow(HWND window, const RECT& windowRect, const RECT& clientRect) {
  // Handle 0 and the desktop's own handle are refused, and the client rectangle must lie inside
  // the window rectangle, though edges may coincide.
  if (window == 0 || window == kDesktopWindow || !SaneSize(windowRect.Width(), windowRect.Height()) ||
      !SaneSize(clientRect.Width(), clientRect.Height()) || clientRect.left < windowRect.left ||
      clientRect.top < windowRect.top || clientRect.right > windowRect.right || clientRect.bottom > windowRect.bottom) {
    return false;
  }
  std::lock_guard lock(mutex_);
  // The window is made or raised first so Redraw finds it; placing always counts as a change.
  windows_.PlaceOnTop(window);
  return Redraw(window, [&](DesktopWindow& w) {
    w.Place(windowRect, clientRect);
    return true;
  });
}

bool VirtualDesktop::PlaceWindowWithClient(HWND window, int clientLeft, int clientTop, int clientWidth,
                                           int clientHeight) {
  constexpr int kBorder = 4;
  constexpr int kTitle = 24;
  const RECT client{clientLeft, clientTop, clientLeft + clientWidth, clientTop + clientHeight};
  // A 640x480 client at (100,100) gives outer (96,76,744,584).
  const RECT outer{client.left - kBorder, client.top - kTitle, client.right + kBorder, client.bottom + kBorder};
  return PlaceWindow(window, outer, client);
}

bool VirtualDesktop::RemoveWindow(HWND window) {
  std::lock_guard lock(mutex_);
  return windows_.Remove(window);
}

bool VirtualDesktop::HasWindow(HWND window) const {
  std::lock_guard lock(mutex_);
  return windows_.Find(window) != nullptr;
}

bool VirtualDesktop::BringToTop(HWND window) {
  std::lock_guard lock(mutex_);
  return windows_.BringToTop(window);
}

bool VirtualDesktop::MoveWindow(HWND window, int x, int y, int width, int height) {
  // Only the size is checked; the position is not limited, so a window may sit partly off the
  // screen.
  return SaneSize(width, height) && Redraw(window, [&](DesktopWindow& w) {
           w.MoveTo(x, y, width, height);
           return true;
         });
}

bool VirtualDesktop::Minimise(HWND window) {
  return Redraw(window, [](DesktopWindow& w) { return w.Minimise(); });
}

bool VirtualDesktop::Restore(HWND window) {
  return Redraw(window, [](DesktopWindow& w) { return w.Restore(); });
}

bool VirtualDesktop::IsMinimised(HWND window) const {
  std::lock_guard lock(mutex_);
  const DesktopWindow* w = windows_.Find(window);
  return w != nullptr && w->IsMinimised();
}

bool VirtualDesktop::GetWindowRect(HWND window, RECT* rect) const {
  std::lock_guard lock(mutex_);
  if (rect == nullptr) {
    return false;
  }
  if (window == kDesktopWindow) {
    // The desktop window is the whole screen, frame and client alike.
    return screen_.Surface(window, rect);
  }
  const DesktopWindow* w = windows_.Find(window);
  if (w == nullptr) {
    return false;
  }
  *rect = w->WindowRect();
  return true;
}

bool VirtualDesktop::GetClientRectOnScreen(HWND window, RECT* rect) const {
  std::lock_guard lock(mutex_);
  // The compositor's Surface gives the client rectangle on screen, the desktop window's included,
  // which GetWindowRect also uses for that handle.
  return rect != nullptr && screen_.Surface(window, rect);
}

bool VirtualDesktop::SetPainter(HWND window, Painter painter) {
  // Setting a painter marks the frame stale, so the next read paints with it.
  return Redraw(window, [&painter](DesktopWindow& w) {
    w.SetPainter(std::move(painter));
    return true;
  });
}

bool VirtualDesktop::SetAreaPainter(HWND window, AreaPainter painter, PictureTaker taker) {
  return Redraw(window, [&](DesktopWindow& w) {
    w.SetAreaPainter(std::move(painter), std::move(taker));
    return true;
  });
}

bool VirtualDesktop::Invalidate(HWND window) {
  return Redraw(window, [](DesktopWindow&) { return true; });
}

bool VirtualDesktop::Paint(HWND window, const std::function<void(Bitmap& client)>& paint) {
  // This uses no Redraw, because PaintNow leaves the frame not stale, and marking it stale would
  // let the next read paint over it.
  return WithWindow(window, [&paint](DesktopWindow& w) { w.PaintNow(paint); });
}

bool VirtualDesktop::CopyClient(HWND window, Bitmap* out) {
  return out != nullptr && WithWindow(window, [out](DesktopWindow& w) {
           // Refresh paints the frame whole if it is stale, so the copy is never of a stale frame.
           w.Refresh();
           *out = w.Frame();
         });
}

COLORREF VirtualDesktop::GetClientPixel(HWND window, int x, int y) {
  std::lock_guard lock(mutex_);
  return screen_.GetClientPixel(window, x, y);
}

bool VirtualDesktop::SetClientPixel(HWND window, int x, int y, COLORREF colour) {
  std::lock_guard lock(mutex_);
  return screen_.SetClientPixel(window, x, y, colour);
}

COLORREF VirtualDesktop::GetScreenPixel(int x, int y) {
  std::lock_guard lock(mutex_);
  return screen_.GetScreenPixel(x, y);
}

bool VirtualDesktop::SetScreenPixel(int x, int y, COLORREF colour) {
  std::lock_guard lock(mutex_);
  return screen_.SetScreenPixel(x, y, colour);
}

bool VirtualDesktop::ReadRect(HWND window, int sourceX, int sourceY, int width, int height, Bitmap& dest, int x, int y,
                              bool keepWhereInvalid) {
  std::lock_guard lock(mutex_);
  return screen_.ReadRect(window, sourceX, sourceY, width, height, dest, x, y, keepWhereInvalid);
}

std::optional<DeferredCapture> VirtualDesktop::DeferRead(HWND window, int sourceX, int sourceY, int width, int height,
                                                         int destWidth, int destHeight, int x, int y) {
  std::lock_guard lock(mutex_);
  return screen_.DeferRead(window, sourceX, sourceY, width, height, destWidth, destHeight, x, y);
}

bool VirtualDesktop::WriteRect(HWND window, int x, int y, int width, int height, const Bitmap& source, int sourceX,
                               int sourceY) {
  std::lock_guard lock(mutex_);
  return screen_.WriteRect(window, x, y, width, height, source, sourceX, sourceY);
}

void VirtualDesktop::Reset() {
  std::lock_guard lock(mutex_);
  windows_.Clear();
  screen_.SetSize(kDefaultWidth, kDefaultHeight);
}

VirtualDesktop& Desktop() {
  // A function-local static is built once, on first call, even when threads race.
  static VirtualDesktop desktop;
  return desktop;
}

}  // namespace platform

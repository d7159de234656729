#include "ZAV_Platform/Graphics/VirtualDesktop.h"

#include <algorithm>

namespace platform {

namespace {

// Of a width x height read at (sourceX, sourceY) into (x, y), the offsets
// [left, right) x [top, bottom) that lie on the source surface and in the
// destination.
RECT ReadSpan(int sourceX, int sourceY, int width, int height, int surfaceWidth, int surfaceHeight, int destWidth,
              int destHeight, int x, int y) {
  return RECT{std::max({0, -sourceX, -x}), std::max({0, -sourceY, -y}),
              std::min({width, surfaceWidth - sourceX, destWidth - x}),
              std::min({height, surfaceHeight - sourceY, destHeight - y})};
}

bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

bool SaneSize(int width, int height) { return width >= 0 && height >= 0 && width <= 16384 && height <= 16384; }

}  // namespace

VirtualDesktop::VirtualDesktop() = default;

bool VirtualDesktop::SetScreenSize(int width, int height) {
  if (width < 1 || height < 1 || !SaneSize(width, height)) {
    return false;
  }
  std::lock_guard lock(mutex_);
  width_ = width;
  height_ = height;
  return true;
}

int VirtualDesktop::ScreenWidth() const {
  std::lock_guard lock(mutex_);
  return width_;
}

int VirtualDesktop::ScreenHeight() const {
  std::lock_guard lock(mutex_);
  return height_;
}

bool VirtualDesktop::PlaceWindow(HWND window, const RECT& windowRect, const RECT& clientRect) {
  if (window == 0 || window == kDesktopWindow || !SaneSize(windowRect.Width(), windowRect.Height()) ||
      !SaneSize(clientRect.Width(), clientRect.Height()) || clientRect.left < windowRect.left ||
      clientRect.top < windowRect.top || clientRect.right > windowRect.right ||
      clientRect.bottom > windowRect.bottom) {
    return false;
  }
  std::lock_guard lock(mutex_);
  Window& placed = windows_[window];
  placed.restored.reset();
  placed.windowRect = windowRect;
  placed.clientRect = clientRect;
  placed.frame = Bitmap(clientRect.Width(), clientRect.Height());
  MarkStale(placed);
  order_.erase(std::remove(order_.begin(), order_.end(), window), order_.end());
  order_.push_back(window);
  return true;
}

bool VirtualDesktop::PlaceWindowWithClient(HWND window, int clientLeft, int clientTop, int clientWidth,
                                           int clientHeight) {
  constexpr int kBorder = 4;
  constexpr int kTitle = 24;
  const RECT client{clientLeft, clientTop, clientLeft + clientWidth, clientTop + clientHeight};
  const RECT outer{client.left - kBorder, client.top - kTitle, client.right + kBorder, client.bottom + kBorder};
  return PlaceWindow(window, outer, client);
}

bool VirtualDesktop::RemoveWindow(HWND window) {
  std::lock_guard lock(mutex_);
  if (windows_.erase(window) == 0) {
    return false;
  }
  order_.erase(std::remove(order_.begin(), order_.end(), window), order_.end());
  return true;
}

bool VirtualDesktop::HasWindow(HWND window) const {
  std::lock_guard lock(mutex_);
  return Find(window) != nullptr;
}

bool VirtualDesktop::BringToTop(HWND window) {
  std::lock_guard lock(mutex_);
  if (Find(window) == nullptr) {
    return false;
  }
  order_.erase(std::remove(order_.begin(), order_.end(), window), order_.end());
  order_.push_back(window);
  return true;
}

bool VirtualDesktop::MoveWindow(HWND window, int x, int y, int width, int height) {
  std::lock_guard lock(mutex_);
  Window* w = Find(window);
  if (w == nullptr || !SaneSize(width, height)) {
    return false;
  }
  if (w->restored) {
    // Restored at the new place: the insets are the restored window's.
    w->windowRect = w->restored->first;
    w->clientRect = w->restored->second;
    w->restored.reset();
  }
  const int insetLeft = w->clientRect.left - w->windowRect.left;
  const int insetTop = w->clientRect.top - w->windowRect.top;
  const int insetRight = w->windowRect.right - w->clientRect.right;
  const int insetBottom = w->windowRect.bottom - w->clientRect.bottom;
  w->windowRect = RECT{x, y, x + width, y + height};
  const int clientLeft = std::min(x + insetLeft, x + width);
  const int clientTop = std::min(y + insetTop, y + height);
  w->clientRect = RECT{clientLeft, clientTop, std::max(clientLeft, x + width - insetRight),
                       std::max(clientTop, y + height - insetBottom)};
  if (w->frame.Width() != w->clientRect.Width() || w->frame.Height() != w->clientRect.Height()) {
    w->frame = Bitmap(w->clientRect.Width(), w->clientRect.Height());
  }
  MarkStale(*w);
  return true;
}

bool VirtualDesktop::Minimise(HWND window) {
  std::lock_guard lock(mutex_);
  Window* w = Find(window);
  if (w == nullptr) {
    return false;
  }
  if (!w->restored) {
    w->restored = std::make_pair(w->windowRect, w->clientRect);
    // The caption Windows parks a minimised window as.
    w->windowRect = RECT{kMinimisedLeft, kMinimisedTop, kMinimisedLeft + 160, kMinimisedTop + 28};
    w->clientRect = RECT{kMinimisedLeft, kMinimisedTop, kMinimisedLeft, kMinimisedTop};
    w->frame = Bitmap(0, 0);
    MarkStale(*w);
  }
  return true;
}

bool VirtualDesktop::Restore(HWND window) {
  std::lock_guard lock(mutex_);
  Window* w = Find(window);
  if (w == nullptr) {
    return false;
  }
  if (w->restored) {
    w->windowRect = w->restored->first;
    w->clientRect = w->restored->second;
    w->restored.reset();
    w->frame = Bitmap(w->clientRect.Width(), w->clientRect.Height());
    MarkStale(*w);
  }
  return true;
}

bool VirtualDesktop::IsMinimised(HWND window) const {
  std::lock_guard lock(mutex_);
  const Window* w = Find(window);
  return w != nullptr && w->restored.has_value();
}

bool VirtualDesktop::GetWindowRect(HWND window, RECT* rect) const { return GetRect(window, &Window::windowRect, rect); }

bool VirtualDesktop::GetClientRectOnScreen(HWND window, RECT* rect) const {
  return GetRect(window, &Window::clientRect, rect);
}

bool VirtualDesktop::GetRect(HWND window, RECT Window::*which, RECT* rect) const {
  std::lock_guard lock(mutex_);
  return rect != nullptr && RectLocked(window, which, rect);
}

// The desktop window is the whole screen, frame and client alike.
bool VirtualDesktop::RectLocked(HWND window, RECT Window::*which, RECT* rect) const {
  if (window == kDesktopWindow) {
    *rect = RECT{0, 0, width_, height_};
    return true;
  }
  const Window* w = Find(window);
  if (w == nullptr) {
    return false;
  }
  *rect = w->*which;
  return true;
}

bool VirtualDesktop::SetPainter(HWND window, Painter painter) {
  std::lock_guard lock(mutex_);
  Window* w = Find(window);
  if (w == nullptr) {
    return false;
  }
  w->painter = std::move(painter);
  MarkStale(*w);
  return true;
}

bool VirtualDesktop::SetAreaPainter(HWND window, AreaPainter painter, PictureTaker taker) {
  std::lock_guard lock(mutex_);
  Window* w = Find(window);
  if (w == nullptr) {
    return false;
  }
  w->painter = nullptr;
  w->areaPainter = std::move(painter);
  w->taker = std::move(taker);
  MarkStale(*w);
  return true;
}

bool VirtualDesktop::Invalidate(HWND window) {
  std::lock_guard lock(mutex_);
  Window* w = Find(window);
  if (w == nullptr) {
    return false;
  }
  MarkStale(*w);
  return true;
}

bool VirtualDesktop::Paint(HWND window, const std::function<void(Bitmap& client)>& paint) {
  std::lock_guard lock(mutex_);
  Window* w = Find(window);
  if (w == nullptr) {
    return false;
  }
  paint(w->frame);
  w->stale = false;
  return true;
}

bool VirtualDesktop::CopyClient(HWND window, Bitmap* out) {
  std::lock_guard lock(mutex_);
  Window* w = Find(window);
  if (w == nullptr || out == nullptr) {
    return false;
  }
  Refresh(*w);
  *out = w->frame;
  return true;
}

COLORREF VirtualDesktop::GetClientPixel(HWND window, int x, int y) {
  std::lock_guard lock(mutex_);
  POINT origin;
  int width = 0;
  int height = 0;
  if (!ClientOrigin(window, &origin, &width, &height) || x < 0 || y < 0 || x >= width || y >= height) {
    return CLR_INVALID;
  }
  RefreshAll();
  return ScreenPixelLocked(origin.x + x, origin.y + y);
}

bool VirtualDesktop::SetClientPixel(HWND window, int x, int y, COLORREF colour) {
  std::lock_guard lock(mutex_);
  if (window == kDesktopWindow) {
    return SetScreenPixelLocked(x, y, colour);
  }
  Window* w = Find(window);
  if (w == nullptr || !w->frame.Contains(x, y)) {
    return false;
  }
  Refresh(*w);
  w->frame.SetPixel(x, y, colour);
  return true;
}

COLORREF VirtualDesktop::GetScreenPixel(int x, int y) {
  std::lock_guard lock(mutex_);
  RefreshAll();
  return ScreenPixelLocked(x, y);
}

bool VirtualDesktop::SetScreenPixel(int x, int y, COLORREF colour) {
  std::lock_guard lock(mutex_);
  return SetScreenPixelLocked(x, y, colour);
}

bool VirtualDesktop::ReadRect(HWND window, int sourceX, int sourceY, int width, int height, Bitmap& dest, int x,
                              int y, bool keepWhereInvalid) {
  std::lock_guard lock(mutex_);
  POINT origin;
  int surfaceWidth = 0;
  int surfaceHeight = 0;
  if (!ClientOrigin(window, &origin, &surfaceWidth, &surfaceHeight) || width < 0 || height < 0) {
    return false;
  }
  for (auto& entry : windows_) {
    if (entry.first == window) {
      RefreshPart(entry.second, RECT{sourceX, sourceY, sourceX + width, sourceY + height});
    } else {
      Refresh(entry.second);
    }
  }
  const auto [i0, j0, i1, j1] =
      ReadSpan(sourceX, sourceY, width, height, surfaceWidth, surfaceHeight, dest.Width(), dest.Height(), x, y);
  const std::vector<const Window*> topFirst = TopFirst();
  if (i0 >= i1) {
    return true;
  }
  for (int j = j0; j < j1; ++j) {
    COLORREF* out = dest.Pixels().data() + static_cast<std::size_t>(y + j) * static_cast<std::size_t>(dest.Width()) +
                    static_cast<std::size_t>(x + i0);
    ReadRowLocked(topFirst, origin.y + sourceY + j, origin.x + sourceX + i0, origin.x + sourceX + i1, out,
                  keepWhereInvalid);
  }
  return true;
}

std::optional<DeferredCapture> VirtualDesktop::DeferRead(HWND window, int sourceX, int sourceY, int width,
                                                         int height, int destWidth, int destHeight, int x, int y) {
  std::lock_guard lock(mutex_);
  POINT origin;
  int surfaceWidth = 0;
  int surfaceHeight = 0;
  if (!ClientOrigin(window, &origin, &surfaceWidth, &surfaceHeight) || width < 0 || height < 0) {
    return std::nullopt;
  }
  // The pixels ReadRect would write, on the screen.
  const auto [i0, j0, i1, j1] =
      ReadSpan(sourceX, sourceY, width, height, surfaceWidth, surfaceHeight, destWidth, destHeight, x, y);
  if (i0 >= i1 || j0 >= j1) {
    return std::nullopt;
  }
  const RECT screen{origin.x + sourceX + i0, origin.y + sourceY + j0, origin.x + sourceX + i1,
                    origin.y + sourceY + j1};
  if (screen.left < 0 || screen.top < 0 || screen.right > width_ || screen.bottom > height_) {
    return std::nullopt;
  }
  // The topmost window over any of it must show its client area over all of it.
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    Window& w = windows_.at(*it);
    const RECT& outer = w.windowRect;
    if (outer.right <= screen.left || outer.left >= screen.right || outer.bottom <= screen.top ||
        outer.top >= screen.bottom) {
      continue;
    }
    const RECT& client = w.clientRect;
    if (!w.stale || !w.taker || screen.left < client.left || screen.top < client.top ||
        screen.right > client.right || screen.bottom > client.bottom || w.frame.Width() != client.Width() ||
        w.frame.Height() != client.Height()) {
      return std::nullopt;
    }
    DeferredCapture::PictureSource picture = w.taker(!w.pictureTaken);
    w.pictureTaken = true;
    return DeferredCapture(std::move(picture), client.Width(), client.Height(), RECT{x + i0, y + j0, x + i1, y + j1},
                           POINT{screen.left - client.left, screen.top - client.top});
  }
  return std::nullopt;
}

void VirtualDesktop::ReadRowLocked(const std::vector<const Window*>& topFirst, int y, int x, int end, COLORREF* out,
                                   bool keepWhereInvalid) const {
  auto put = [&](const COLORREF* from, int n) {
    if (keepWhereInvalid && std::find(from, from + n, CLR_INVALID) != from + n) {
      for (int k = 0; k < n; ++k) {
        if (from[k] != CLR_INVALID) {
          out[k] = from[k];
        }
      }
    } else {
      std::copy(from, from + n, out);
    }
    out += n;
  };
  auto fill = [&](COLORREF colour, int n) {
    if (!keepWhereInvalid || colour != CLR_INVALID) {
      std::fill(out, out + n, colour);
    }
    out += n;
  };
  while (x < end) {
    // The run ends at the next edge of any rectangle on this row, or the screen's.
    int runEnd = end;
    if (y < 0 || y >= height_) {
      fill(CLR_INVALID, runEnd - x);
      return;
    }
    if (x < 0) {
      runEnd = std::min(runEnd, 0);
    } else if (x >= width_) {
      fill(CLR_INVALID, runEnd - x);
      return;
    } else {
      runEnd = std::min(runEnd, width_);
    }
    for (const Window* w : topFirst) {
      for (const RECT* r : {&w->windowRect, &w->clientRect}) {
        if (y < r->top || y >= r->bottom) {
          continue;
        }
        if (r->left > x) {
          runEnd = std::min(runEnd, r->left);
        }
        if (r->right > x) {
          runEnd = std::min(runEnd, r->right);
        }
      }
    }
    const int n = runEnd - x;
    const COLORREF first = ScreenPixelLocked(topFirst, x, y);
    const Window* shown = nullptr;
    for (const Window* w : topFirst) {
      if (x >= 0 && Inside(w->windowRect, x, y)) {
        shown = Inside(w->clientRect, x, y) ? w : nullptr;
        break;
      }
    }
    const int fx = shown != nullptr ? x - shown->clientRect.left : 0;
    const int fy = shown != nullptr ? y - shown->clientRect.top : 0;
    if (shown != nullptr && shown->frame.Contains(fx, fy) && shown->frame.Contains(fx + n - 1, fy)) {
      put(shown->frame.Pixels().data() + static_cast<std::size_t>(fy) * static_cast<std::size_t>(shown->frame.Width()) +
              static_cast<std::size_t>(fx),
          n);
    } else if (shown != nullptr) {
      // A frame smaller than its client rectangle: pixel by pixel.
      for (int k = 0; k < n; ++k) {
        const COLORREF colour = shown->frame.GetPixel(fx + k, fy);
        if (!keepWhereInvalid || colour != CLR_INVALID) {
          out[k] = colour;
        }
      }
      out += n;
    } else {
      // A border, the background or off the screen: one colour for the run.
      fill(first, n);
    }
    x = runEnd;
  }
}

bool VirtualDesktop::WriteRect(HWND window, int x, int y, int width, int height, const Bitmap& source, int sourceX,
                               int sourceY) {
  std::lock_guard lock(mutex_);
  POINT origin;
  int surfaceWidth = 0;
  int surfaceHeight = 0;
  if (!ClientOrigin(window, &origin, &surfaceWidth, &surfaceHeight) || width < 0 || height < 0) {
    return false;
  }
  RefreshAll();
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      const COLORREF colour = source.GetPixel(sourceX + i, sourceY + j);
      if (colour == CLR_INVALID || x + i < 0 || y + j < 0 || x + i >= surfaceWidth || y + j >= surfaceHeight) {
        continue;
      }
      if (window == kDesktopWindow) {
        SetScreenPixelLocked(x + i, y + j, colour);
      } else {
        windows_[window].frame.SetPixel(x + i, y + j, colour);
      }
    }
  }
  return true;
}

void VirtualDesktop::Reset() {
  std::lock_guard lock(mutex_);
  windows_.clear();
  order_.clear();
  width_ = kDefaultWidth;
  height_ = kDefaultHeight;
}

VirtualDesktop::Window* VirtualDesktop::Find(HWND window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

const VirtualDesktop::Window* VirtualDesktop::Find(HWND window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

void VirtualDesktop::Refresh(Window& window) {
  if (window.stale && window.areaPainter) {
    window.areaPainter(window.frame, RECT{0, 0, window.frame.Width(), window.frame.Height()}, !window.pictureTaken);
  } else if (window.stale && window.painter) {
    window.painter(window.frame);
  }
  window.stale = false;
  window.pictureTaken = false;
  window.painted.clear();
}

void VirtualDesktop::RefreshPart(Window& window, RECT area) {
  if (!window.stale || !window.areaPainter) {
    Refresh(window);
    return;
  }
  area = RECT{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, window.frame.Width()),
              std::min(area.bottom, window.frame.Height())};
  if (area.left >= area.right || area.top >= area.bottom) {
    return;
  }
  for (const RECT& done : window.painted) {
    if (done.left <= area.left && done.top <= area.top && done.right >= area.right && done.bottom >= area.bottom) {
      return;
    }
  }
  window.areaPainter(window.frame, area, !window.pictureTaken);
  window.pictureTaken = true;
  window.painted.push_back(area);
}

void VirtualDesktop::MarkStale(Window& window) {
  window.stale = true;
  window.pictureTaken = false;
  window.painted.clear();
}

void VirtualDesktop::RefreshAll() {
  for (auto& entry : windows_) {
    Refresh(entry.second);
  }
}

bool VirtualDesktop::ClientOrigin(HWND window, POINT* origin, int* width, int* height) const {
  RECT client;
  if (!RectLocked(window, &Window::clientRect, &client)) {
    return false;
  }
  *origin = POINT{client.left, client.top};
  *width = client.Width();
  *height = client.Height();
  return true;
}

COLORREF VirtualDesktop::ScreenPixelLocked(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return CLR_INVALID;
  }
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const Window& w = windows_.at(*it);
    if (Inside(w.windowRect, x, y)) {
      return Inside(w.clientRect, x, y) ? w.frame.GetPixel(x - w.clientRect.left, y - w.clientRect.top)
                                        : kWindowFrame;
    }
  }
  return kBackground;
}

std::vector<const VirtualDesktop::Window*> VirtualDesktop::TopFirst() const {
  std::vector<const Window*> topFirst;
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    topFirst.push_back(&windows_.at(*it));
  }
  return topFirst;
}

COLORREF VirtualDesktop::ScreenPixelLocked(const std::vector<const Window*>& topFirst, int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return CLR_INVALID;
  }
  for (const Window* window : topFirst) {
    const Window& w = *window;
    if (!Inside(w.windowRect, x, y)) {
      continue;
    }
    if (Inside(w.clientRect, x, y)) {
      return w.frame.GetPixel(x - w.clientRect.left, y - w.clientRect.top);
    }
    return kWindowFrame;
  }
  return kBackground;
}

bool VirtualDesktop::SetScreenPixelLocked(int x, int y, COLORREF colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return false;
  }
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    Window& w = windows_.at(*it);
    if (!Inside(w.windowRect, x, y)) {
      continue;
    }
    if (Inside(w.clientRect, x, y)) {
      Refresh(w);
      w.frame.SetPixel(x - w.clientRect.left, y - w.clientRect.top, colour);
    }
    return true;
  }
  return true;
}

VirtualDesktop& Desktop() {
  static VirtualDesktop desktop;
  return desktop;
}

}  // namespace platform

/*
 * Composes the screen from a window list, topmost first. Inside a window's client rectangle its
 * frame shows, elsewhere in its window rectangle kWindowFrame shows, under no window kBackground
 * shows, and off the screen the result is CLR_INVALID. Reads refresh the windows before looking at
 * frames, then either look up single pixels or, in ReadRect, walk each row in runs that share one
 * source. DeferRead instead returns a DeferredCapture when one window's client area covers the
 * whole read and can supply its picture. Writes land in the frame of the addressed window, or of
 * the topmost window for the desktop.
 */
#include "ZAV_Platform/Graphics/DesktopCompositor.h"

#include <algorithm>

namespace platform {

namespace {

// Of a width x height read at (sourceX, sourceY) into (x, y), the offsets
// [left, right) x [top, bottom) that lie on the source surface and in the
// destination.
RECT ReadSpan(int sourceX, int sourceY, int width, int height, int surfaceWidth, int surfaceHeight, int destWidth,
              int destHeight, int x, int y) {
  // For example, sourceX = -2, x = 1, width 10, a surface 6 wide and a destination 8 wide give
  // left 2 and right 7.
  return RECT{std::max({0, -sourceX, -x}), std::max({0, -sourceY, -y}),
              std::min({width, surfaceWidth - sourceX, destWidth - x}),
              std::min({height, surfaceHeight - sourceY, destHeight - y})};
}

bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// What a window shows at (x, y) of the screen, inside its window rectangle.
COLORREF Shows(const DesktopWindow& w, int x, int y) {
  const RECT& client = w.ClientRect();
  // Callers pass only points inside the window rectangle; a frame smaller than its client
  // rectangle yields CLR_INVALID past its edge.
  return Inside(client, x, y) ? w.Frame().GetPixel(x - client.left, y - client.top) : DesktopCompositor::kWindowFrame;
}

}  // namespace

DesktopCompositor::DesktopCompositor(DesktopWindowList& windows) : windows_(windows) {}

void DesktopCompositor::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

bool DesktopCompositor::Surface(HWND window, RECT* surface) const {
  if (window == kDesktopWindowHandle) {
    *surface = RECT{0, 0, width_, height_};
    return true;
  }
  const DesktopWindow* w = windows_.Find(window);
  if (w == nullptr) {
    return false;
  }
  *surface = w->ClientRect();
  return true;
}

COLORREF DesktopCompositor::GetClientPixel(HWND window, int x, int y) {
  RECT surface;
  // The bounds are client-relative; the pixel is then looked up on the composed screen, so a
  // window lying over this one shows instead.
  if (!Surface(window, &surface) || x < 0 || y < 0 || x >= surface.Width() || y >= surface.Height()) {
    return CLR_INVALID;
  }
  RefreshAll();
  return ScreenPixel(surface.left + x, surface.top + y);
}

bool DesktopCompositor::SetClientPixel(HWND window, int x, int y, COLORREF colour) {
  if (window == kDesktopWindowHandle) {
    return SetScreenPixel(x, y, colour);
  }
  DesktopWindow* w = windows_.Find(window);
  if (w == nullptr || !w->Frame().Contains(x, y)) {
    return false;
  }
  w->Refresh();
  w->Frame().SetPixel(x, y, colour);
  return true;
}

COLORREF DesktopCompositor::GetScreenPixel(int x, int y) {
  RefreshAll();
  return ScreenPixel(x, y);
}

bool DesktopCompositor::SetScreenPixel(int x, int y, COLORREF colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return false;
  }
  // Only the client area of the topmost window takes the write; a border or the background drops
  // it, yet the call still returns true.
  DesktopWindow* w = windows_.TopmostAt(x, y);
  if (w != nullptr && Inside(w->ClientRect(), x, y)) {
    w->Refresh();
    w->Frame().SetPixel(x - w->ClientRect().left, y - w->ClientRect().top, colour);
  }
  return true;
}

bool DesktopCompositor::ReadRect(HWND window, int sourceX, int sourceY, int width, int height, Bitmap& dest, int x,
                                 int y, bool keepWhereInvalid) {
  RECT surface;
  if (!Surface(window, &surface) || width < 0 || height < 0) {
    return false;
  }
  // The source window refreshes only the part being read, while every other window is refreshed
  // whole, since any of them may cover it.
  windows_.ForEach([&](HWND handle, DesktopWindow& w) {
    if (handle == window) {
      w.RefreshPart(RECT{sourceX, sourceY, sourceX + width, sourceY + height});
    } else {
      w.Refresh();
    }
  });
  const auto [i0, j0, i1, j1] =
      ReadSpan(sourceX, sourceY, width, height, surface.Width(), surface.Height(), dest.Width(), dest.Height(), x, y);
  const std::vector<const DesktopWindow*> topFirst = windows_.TopFirst();
  // Having nothing to copy still counts as success; an empty row range simply skips the loop.
  if (i0 >= i1) {
    return true;
  }
  for (int j = j0; j < j1; ++j) {
    COLORREF* out = dest.Pixels().data() + static_cast<std::size_t>(y + j) * static_cast<std::size_t>(dest.Width()) +
                    static_cast<std::size_t>(x + i0);
    // Each pass writes row j of the span, starting at destination column x + i0, from screen row
    // surface.top + sourceY + j.
    ReadRow(topFirst, surface.top + sourceY + j, surface.left + sourceX + i0, surface.left + sourceX + i1, out,
            keepWhereInvalid);
  }
  return true;
}

std::optional<DeferredCapture> DesktopCompositor::DeferRead(HWND window, int sourceX, int sourceY, int width,
                                                            int height, int destWidth, int destHeight, int x, int y) {
  RECT surface;
  if (!Surface(window, &surface) || width < 0 || height < 0) {
    return std::nullopt;
  }
  // The pixels ReadRect would write, on the screen.
  const auto [i0, j0, i1, j1] =
      ReadSpan(sourceX, sourceY, width, height, surface.Width(), surface.Height(), destWidth, destHeight, x, y);
  if (i0 >= i1 || j0 >= j1) {
    return std::nullopt;
  }
  const RECT screen{surface.left + sourceX + i0, surface.top + sourceY + j0, surface.left + sourceX + i1,
                    surface.top + sourceY + j1};
  // Only areas lying wholly on the screen are deferred, and only when a single window's client
  // area covers all of them with a frame of the client's size, so the picture paints the same
  // pixels ReadRow would copy.
  if (screen.left < 0 || screen.top < 0 || screen.right > width_ || screen.bottom > height_) {
    return std::nullopt;
  }
  // The topmost window over any of it must show its client area over all of it.
  DesktopWindow* w = windows_.TopmostOver(screen);
  if (w == nullptr) {
    return std::nullopt;
  }
  const RECT& client = w->ClientRect();
  if (!w->CanTakePicture() || screen.left < client.left || screen.top < client.top || screen.right > client.right ||
      screen.bottom > client.bottom || w->Frame().Width() != client.Width() || w->Frame().Height() != client.Height()) {
    return std::nullopt;
  }
  // The area is in destination coordinates, and clientAtArea is the screen rectangle's corner
  // relative to the client's; for example, screen left 130 over a client at 100 gives x 30.
  return DeferredCapture(w->TakePicture(), client.Width(), client.Height(), RECT{x + i0, y + j0, x + i1, y + j1},
                         POINT{screen.left - client.left, screen.top - client.top});
}

bool DesktopCompositor::WriteRect(HWND window, int x, int y, int width, int height, const Bitmap& source, int sourceX,
                                  int sourceY) {
  RECT surface;
  if (!Surface(window, &surface) || width < 0 || height < 0) {
    return false;
  }
  RefreshAll();
  DesktopWindow* w = window == kDesktopWindowHandle ? nullptr : windows_.Find(window);
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      const COLORREF colour = source.GetPixel(sourceX + i, sourceY + j);
      // Writes are clipped to the surface's size; a window's write goes straight into its frame,
      // even where another window covers it.
      if (colour == CLR_INVALID || x + i < 0 || y + j < 0 || x + i >= surface.Width() || y + j >= surface.Height()) {
        continue;
      }
      if (w == nullptr) {
        SetScreenPixel(x + i, y + j, colour);
      } else {
        w->Frame().SetPixel(x + i, y + j, colour);
      }
    }
  }
  return true;
}

void DesktopCompositor::RefreshAll() {
  windows_.ForEach([](HWND, DesktopWindow& w) { w.Refresh(); });
}

COLORREF DesktopCompositor::ScreenPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return CLR_INVALID;
  }
  const DesktopWindow* w = windows_.TopmostAt(x, y);
  return w != nullptr ? Shows(*w, x, y) : kBackground;
}

COLORREF DesktopCompositor::ScreenPixel(const std::vector<const DesktopWindow*>& topFirst, int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return CLR_INVALID;
  }
  for (const DesktopWindow* w : topFirst) {
    if (Inside(w->WindowRect(), x, y)) {
      return Shows(*w, x, y);
    }
  }
  return kBackground;
}

void DesktopCompositor::ReadRow(const std::vector<const DesktopWindow*>& topFirst, int y, int x, int end, COLORREF* out,
                                bool keepWhereInvalid) const {
  // With keepWhereInvalid, a run holding any CLR_INVALID is copied pixel by pixel so those
  // destination pixels keep their values; otherwise the run is one straight copy.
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
    // For a row off the screen, the rest is filled with CLR_INVALID, or left unchanged when
    // keepWhereInvalid is set.
    if (y < 0 || y >= height_) {
      fill(CLR_INVALID, runEnd - x);
      return;
    }
    // Left of the screen the run stops at column 0; there ScreenPixel gives CLR_INVALID and no
    // window is chosen, so the run is filled as invalid.
    if (x < 0) {
      runEnd = std::min(runEnd, 0);
    } else if (x >= width_) {
      fill(CLR_INVALID, runEnd - x);
      return;
    } else {
      runEnd = std::min(runEnd, width_);
    }
    // Cutting the run at every window and client edge to the right of x keeps one source for the
    // whole run; at x = 100, a window spanning 50..300 with a client spanning 60..290 ends the run
    // at 290.
    for (const DesktopWindow* w : topFirst) {
      for (const RECT* r : {&w->WindowRect(), &w->ClientRect()}) {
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
    const COLORREF first = ScreenPixel(topFirst, x, y);
    const DesktopWindow* shown = nullptr;
    // The topmost window whose rectangle holds x decides the source. Its frame is used only when x
    // lies in its client rectangle; otherwise the run takes the single colour first, which is the
    // border colour.
    for (const DesktopWindow* w : topFirst) {
      if (x >= 0 && Inside(w->WindowRect(), x, y)) {
        shown = Inside(w->ClientRect(), x, y) ? w : nullptr;
        break;
      }
    }
    const Bitmap* frame = shown != nullptr ? &shown->Frame() : nullptr;
    const int fx = shown != nullptr ? x - shown->ClientRect().left : 0;
    const int fy = shown != nullptr ? y - shown->ClientRect().top : 0;
    // When both ends of the run lie inside the frame, the run is one contiguous slice of a frame
    // row.
    if (frame != nullptr && frame->Contains(fx, fy) && frame->Contains(fx + n - 1, fy)) {
      put(frame->Pixels().data() + static_cast<std::size_t>(fy) * static_cast<std::size_t>(frame->Width()) +
              static_cast<std::size_t>(fx),
          n);
    } else if (frame != nullptr) {
      // A frame smaller than its client rectangle: pixel by pixel.
      for (int k = 0; k < n; ++k) {
        const COLORREF colour = frame->GetPixel(fx + k, fy);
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

}  // namespace platform

#pragma once

#include <optional>
#include <vector>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Platform/Graphics/DeferredCapture.h"
#include "ZAV_Platform/Graphics/DesktopWindow.h"
#include "ZAV_Platform/Graphics/DesktopWindowList.h"

namespace platform {

// The screen's picture: a size and what the windows of a list show on it,
// the top one over the others, read and written through a window's client
// area or the whole screen (the desktop window's). Frames are painted as they
// are read. Unlocked: the desktop's lock guards it.
class DesktopCompositor {
 public:
  static constexpr int kDefaultWidth = 2560;
  static constexpr int kDefaultHeight = 1440;
  // What lies under no window, and a window's border and title bar.
  static constexpr COLORREF kBackground = RGB(58, 68, 92);
  static constexpr COLORREF kWindowFrame = RGB(200, 200, 204);

  explicit DesktopCompositor(DesktopWindowList& windows);

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);
  // The client rectangle of window on the screen, the whole screen for the
  // desktop window; false for no window.
  bool Surface(HWND window, RECT* surface) const;

  // See VirtualDesktop for each.
  COLORREF GetClientPixel(HWND window, int x, int y);
  bool SetClientPixel(HWND window, int x, int y, COLORREF colour);
  COLORREF GetScreenPixel(int x, int y);
  bool SetScreenPixel(int x, int y, COLORREF colour);
  bool ReadRect(HWND window, int sourceX, int sourceY, int width, int height, Bitmap& dest, int x, int y,
                bool keepWhereInvalid);
  std::optional<DeferredCapture> DeferRead(HWND window, int sourceX, int sourceY, int width, int height, int destWidth,
                                           int destHeight, int x, int y);
  bool WriteRect(HWND window, int x, int y, int width, int height, const Bitmap& source, int sourceX, int sourceY);

 private:
  void RefreshAll();
  COLORREF ScreenPixel(int x, int y) const;
  COLORREF ScreenPixel(const std::vector<const DesktopWindow*>& topFirst, int x, int y) const;
  // Screen row y, columns [x, end), into out: runs of pixels from one source
  // (a client frame, a window's border, the background) at a time.
  void ReadRow(const std::vector<const DesktopWindow*>& topFirst, int y, int x, int end, COLORREF* out,
               bool keepWhereInvalid) const;

  DesktopWindowList& windows_;
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
};

}  // namespace platform

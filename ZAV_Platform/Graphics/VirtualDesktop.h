#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Platform/Graphics/DeferredCapture.h"
#include "ZAV_Platform/Graphics/DesktopCompositor.h"
#include "ZAV_Platform/Graphics/DesktopWindow.h"
#include "ZAV_Platform/Graphics/DesktopWindowList.h"

namespace platform {

// The screen the autopilot captures: a size and windows placed on it, each
// with a client frame. A window's painter redraws its frame when the frame is
// read while stale (after Invalidate). One lock guards everything, so a reader
// on one thread never sees a frame half painted by another; painters run
// under that lock and must not call back into the desktop. The windows and
// their order are a DesktopWindowList, the picture they make a
// DesktopCompositor.
class VirtualDesktop {
 public:
  using Painter = DesktopWindow::Painter;

  // The desktop window's handle, as the window registry knows it.
  static constexpr HWND kDesktopWindow = kDesktopWindowHandle;
  static constexpr int kDefaultWidth = DesktopCompositor::kDefaultWidth;
  static constexpr int kDefaultHeight = DesktopCompositor::kDefaultHeight;
  // What lies under no window, and a window's border and title bar.
  static constexpr COLORREF kBackground = DesktopCompositor::kBackground;
  static constexpr COLORREF kWindowFrame = DesktopCompositor::kWindowFrame;

  VirtualDesktop();

  bool SetScreenSize(int width, int height);
  int ScreenWidth() const;
  int ScreenHeight() const;

  // Places (or replaces) a window, on top; both rectangles in screen
  // coordinates, the client rectangle inside the window rectangle.
  bool PlaceWindow(HWND window, const RECT& windowRect, const RECT& clientRect);
  // A window with a 4 px border and a 24 px title bar around the client area.
  bool PlaceWindowWithClient(HWND window, int clientLeft, int clientTop, int clientWidth, int clientHeight);
  bool RemoveWindow(HWND window);
  bool HasWindow(HWND window) const;
  bool BringToTop(HWND window);
  // Moves and resizes the outer rectangle; the frame is redrawn at the new size.
  bool MoveWindow(HWND window, int x, int y, int width, int height);
  bool GetWindowRect(HWND window, RECT* rect) const;
  bool GetClientRectOnScreen(HWND window, RECT* rect) const;
  // Minimised as Windows minimises: the window rectangle parked off the
  // screen at kMinimisedLeft, kMinimisedTop, 160 x 28, the client area of no
  // size, so a capture of it gives nothing; restoring puts both back. Moving
  // or placing a minimised window restores it there.
  static constexpr int kMinimisedLeft = DesktopWindow::kMinimisedLeft;
  static constexpr int kMinimisedTop = DesktopWindow::kMinimisedTop;
  bool Minimise(HWND window);
  bool Restore(HWND window);
  bool IsMinimised(HWND window) const;

  bool SetPainter(HWND window, Painter painter);
  // A painter of parts: paints area (client coordinates) of the frame;
  // newPicture for the first part painted since the frame went stale.
  using AreaPainter = DesktopWindow::AreaPainter;
  // Takes the picture the window shows for painting later, anywhere:
  // newPicture as for the area painter.
  using PictureTaker = DesktopWindow::PictureTaker;
  // A read of a rectangle of the window's client area through its own
  // device context paints only that rectangle; any other read paints the rest.
  // With a taker, a capture of a rectangle showing only the window's picture
  // still to be painted may take the picture instead (DeferRead).
  bool SetAreaPainter(HWND window, AreaPainter painter, PictureTaker taker = nullptr);
  bool Invalidate(HWND window);
  // Runs paint on the window's frame now, under the lock.
  bool Paint(HWND window, const std::function<void(Bitmap& client)>& paint);
  // A copy of the window's current client frame (repainted if stale).
  bool CopyClient(HWND window, Bitmap* out);

  // Pixel access for the device contexts. Client coordinates read what the
  // screen shows there (windows on top cover it) and give CLR_INVALID
  // outside the client area; screen coordinates outside the screen too.
  COLORREF GetClientPixel(HWND window, int x, int y);
  bool SetClientPixel(HWND window, int x, int y, COLORREF colour);
  COLORREF GetScreenPixel(int x, int y);
  bool SetScreenPixel(int x, int y, COLORREF colour);
  // Copies width x height from the window's client area (or the screen for
  // the desktop window) at (sourceX, sourceY) into dest at (x, y). With
  // keepWhereInvalid, pixels the screen gives as CLR_INVALID leave dest as it
  // was instead of being written.
  bool ReadRect(HWND window, int sourceX, int sourceY, int width, int height, Bitmap& dest, int x, int y,
                bool keepWhereInvalid = false);
  // The capture ReadRect (with keepWhereInvalid) would make into a
  // destWidth x destHeight bitmap, left to paint: when every pixel it would
  // write shows one window's picture not yet painted whole and nothing
  // covers it, the picture is taken (as the first part painted would take
  // it) and nothing is read. Otherwise nothing: read now.
  std::optional<DeferredCapture> DeferRead(HWND window, int sourceX, int sourceY, int width, int height, int destWidth,
                                           int destHeight, int x, int y);
  bool WriteRect(HWND window, int x, int y, int width, int height, const Bitmap& source, int sourceX, int sourceY);

  // Removes every window and restores the default screen size.
  void Reset();

 private:
  // Under the lock, runs use on the window; false if there is none.
  template <typename Use>
  bool WithWindow(HWND window, Use use);
  // As WithWindow, then marks the frame stale if change returns true (it
  // changed what the frame shows).
  template <typename Change>
  bool Redraw(HWND window, Change change);

  mutable std::recursive_mutex mutex_;
  DesktopWindowList windows_;
  DesktopCompositor screen_{windows_};
};

VirtualDesktop& Desktop();

}  // namespace platform

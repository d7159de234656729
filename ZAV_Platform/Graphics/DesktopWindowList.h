#pragma once

#include <map>
#include <vector>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Graphics/DesktopWindow.h"

namespace platform {

// The windows on the virtual desktop by handle, and their order on the
// screen. Unlocked: the desktop's lock guards it.
class DesktopWindowList {
 public:
  // The window of that handle, made if new, put on top of the others.
  DesktopWindow& PlaceOnTop(HWND handle);
  bool Remove(HWND handle);
  bool BringToTop(HWND handle);
  void Clear();

  DesktopWindow* Find(HWND handle);
  const DesktopWindow* Find(HWND handle) const;
  // The topmost window whose window rectangle holds (x, y), or overlaps
  // rect; nullptr where there is none.
  DesktopWindow* TopmostAt(int x, int y);
  const DesktopWindow* TopmostAt(int x, int y) const;
  DesktopWindow* TopmostOver(const RECT& rect);
  // The windows top first, for looking at many pixels.
  std::vector<const DesktopWindow*> TopFirst() const;

  // Runs use on every window in the order of their handles.
  template <typename Use>
  void ForEach(Use use) {
    for (auto& [handle, window] : windows_) {
      use(handle, window);
    }
  }

 private:
  std::map<HWND, DesktopWindow> windows_;
  std::vector<HWND> order_;  // bottom first
};

}  // namespace platform

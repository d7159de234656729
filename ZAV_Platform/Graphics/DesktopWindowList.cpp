/*
 * Holds the desktop's windows in a map by handle, plus a bottom-first vector of handles that gives
 * their stacking order. Each insert or erase touches both, so they hold the same handles.
 * PlaceOnTop and BringToTop move a handle to the end of the vector. The lookups walk the vector
 * from its end, so the first hit is the topmost window, and TopFirst lists the windows in that
 * order.
 */
#include "ZAV_Platform/Graphics/DesktopWindowList.h"

#include <algorithm>

namespace platform {

namespace {

// The test is half-open: right and bottom edges lie outside, so a 100-wide rectangle at 0 holds x
// from 0 to 99.
bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Rectangles that only touch along an edge do not overlap.
bool Overlap(const RECT& a, const RECT& b) {
  return a.right > b.left && a.left < b.right && a.bottom > b.top && a.top < b.bottom;
}

}  // namespace

DesktopWindow& DesktopWindowList::PlaceOnTop(HWND handle) {
  // operator[] default-constructs a window for a new handle; an existing window keeps its state.
  DesktopWindow& window = windows_[handle];
  // Removing the handle before pushing it keeps each handle in the order exactly once.
  order_.erase(std::remove(order_.begin(), order_.end(), handle), order_.end());
  order_.push_back(handle);
  return window;
}

bool DesktopWindowList::Remove(HWND handle) {
  if (windows_.erase(handle) == 0) {
    return false;
  }
  order_.erase(std::remove(order_.begin(), order_.end(), handle), order_.end());
  return true;
}

bool DesktopWindowList::BringToTop(HWND handle) {
  if (Find(handle) == nullptr) {
    return false;
  }
  PlaceOnTop(handle);
  return true;
}

void DesktopWindowList::Clear() {
  windows_.clear();
  order_.clear();
}

DesktopWindow* DesktopWindowList::Find(HWND handle) {
  auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : &it->second;
}

const DesktopWindow* DesktopWindowList::Find(HWND handle) const {
  auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : &it->second;
}

DesktopWindow* DesktopWindowList::TopmostAt(int x, int y) {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    // at is used rather than [] so that a handle missing from the map throws instead of inserting
    // a window.
    DesktopWindow& window = windows_.at(*it);
    if (Inside(window.WindowRect(), x, y)) {
      return &window;
    }
  }
  return nullptr;
}

const DesktopWindow* DesktopWindowList::TopmostAt(int x, int y) const {
  // The non-const search changes nothing, so casting away const here only reuses it.
  return const_cast<DesktopWindowList*>(this)->TopmostAt(x, y);
}

DesktopWindow* DesktopWindowList::TopmostOver(const RECT& rect) {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    DesktopWindow& window = windows_.at(*it);
    if (Overlap(window.WindowRect(), rect)) {
      return &window;
    }
  }
  return nullptr;
}

std::vector<const DesktopWindow*> DesktopWindowList::TopFirst() const {
  std::vector<const DesktopWindow*> topFirst;
  topFirst.reserve(order_.size());
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    topFirst.push_back(&windows_.at(*it));
  }
  return topFirst;
}

}  // namespace platform

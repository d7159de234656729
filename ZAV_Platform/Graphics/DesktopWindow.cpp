/*
 * Keeps one window's screen rectangles and client frame in step, and decides when the frame gets
 * painted. Place, MoveTo, Minimise and Restore reshape the frame, and the caller then marks it
 * stale. Refresh and RefreshPart paint a stale frame when it is read. They paint it either whole
 * with the painter or piece by piece with the area painter. painted_ and pictureTaken_ let them
 * skip parts already done and mark only the first part as a new picture. MarkStale resets both.
 */
#include "ZAV_Platform/Graphics/DesktopWindow.h"

#include <algorithm>

namespace platform {

void DesktopWindow::Place(const RECT& windowRect, const RECT& clientRect) {
  // Placing a minimised window drops the saved rectangles, so the window ends up restored at the
  // new place.
  restored_.reset();
  windowRect_ = windowRect;
  clientRect_ = clientRect;
  frame_ = Bitmap(clientRect.Width(), clientRect.Height());
}

void DesktopWindow::MoveTo(int x, int y, int width, int height) {
  if (restored_) {
    // Restored at the new place: the insets are the restored window's.
    windowRect_ = restored_->first;
    clientRect_ = restored_->second;
    restored_.reset();
  }
  // The insets are measured before the outer rectangle is overwritten; window (0,0,100,80) with
  // client (4,24,96,76) gives insets 4, 24, 4 and 4.
  const int insetLeft = clientRect_.left - windowRect_.left;
  const int insetTop = clientRect_.top - windowRect_.top;
  const int insetRight = windowRect_.right - clientRect_.right;
  const int insetBottom = windowRect_.bottom - clientRect_.bottom;
  windowRect_ = RECT{x, y, x + width, y + height};
  // The min and max clamp the client inside the new outer rectangle and keep its size at zero or
  // more: moving that window to width 6 gives client left x+4 and right max(x+4, x+2) = x+4, so
  // width 0.
  const int clientLeft = std::min(x + insetLeft, x + width);
  const int clientTop = std::min(y + insetTop, y + height);
  clientRect_ = RECT{clientLeft, clientTop, std::max(clientLeft, x + width - insetRight),
                     std::max(clientTop, y + height - insetBottom)};
  // The frame is remade only when the size changes, so a pure move keeps its pixels.
  if (frame_.Width() != clientRect_.Width() || frame_.Height() != clientRect_.Height()) {
    frame_ = Bitmap(clientRect_.Width(), clientRect_.Height());
  }
}

bool DesktopWindow::Minimise() {
  if (restored_) {
    return false;
  }
  // A second call returns false before this line, so the rectangles saved first are never
  // overwritten by the parked ones.
  restored_ = std::make_pair(windowRect_, clientRect_);
  // The caption Windows parks a minimised window as.
  windowRect_ = RECT{kMinimisedLeft, kMinimisedTop, kMinimisedLeft + 160, kMinimisedTop + 28};
  clientRect_ = RECT{kMinimisedLeft, kMinimisedTop, kMinimisedLeft, kMinimisedTop};
  frame_ = Bitmap(0, 0);
  return true;
}

bool DesktopWindow::Restore() {
  if (!restored_) {
    return false;
  }
  windowRect_ = restored_->first;
  clientRect_ = restored_->second;
  restored_.reset();
  frame_ = Bitmap(clientRect_.Width(), clientRect_.Height());
  return true;
}

void DesktopWindow::SetPainter(Painter painter) { painter_ = std::move(painter); }

void DesktopWindow::SetAreaPainter(AreaPainter painter, PictureTaker taker) {
  // Clearing the whole-frame painter means no earlier painter is left to run once an area painter
  // is set.
  painter_ = nullptr;
  areaPainter_ = std::move(painter);
  taker_ = std::move(taker);
}

void DesktopWindow::MarkStale() {
  stale_ = true;
  pictureTaken_ = false;
  painted_.clear();
}

void DesktopWindow::Refresh() {
  // The area painter is tried first; newPicture is false when RefreshPart or TakePicture already
  // took this stale frame's picture, so the rest is painted from that picture.
  if (stale_ && areaPainter_) {
    areaPainter_(frame_, RECT{0, 0, frame_.Width(), frame_.Height()}, !pictureTaken_);
  } else if (stale_ && painter_) {
    painter_(frame_);
  }
  stale_ = false;
  pictureTaken_ = false;
  painted_.clear();
}

void DesktopWindow::RefreshPart(RECT area) {
  // A frame that is not stale, or that has only a whole-frame painter, goes to Refresh, which
  // paints nothing when not stale.
  if (!stale_ || !areaPainter_) {
    Refresh();
    return;
  }
  // The area is clipped to the frame; area (-5,10,50,300) on a 40x200 frame becomes (0,10,40,200).
  area = RECT{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, frame_.Width()),
              std::min(area.bottom, frame_.Height())};
  if (area.left >= area.right || area.top >= area.bottom) {
    return;
  }
  // Only a single earlier part that holds the whole area counts; an area covered by two parts
  // together is painted again.
  for (const RECT& done : painted_) {
    if (done.left <= area.left && done.top <= area.top && done.right >= area.right && done.bottom >= area.bottom) {
      return;
    }
  }
  areaPainter_(frame_, area, !pictureTaken_);
  pictureTaken_ = true;
  painted_.push_back(area);
}

void DesktopWindow::PaintNow(const Painter& paint) {
  paint(frame_);
  stale_ = false;
}

DeferredCapture::PictureSource DesktopWindow::TakePicture() {
  DeferredCapture::PictureSource picture = taker_(!pictureTaken_);
  // Marking the picture as taken gives the next painted part or taken picture newPicture false
  // until MarkStale or Refresh.
  pictureTaken_ = true;
  return picture;
}

}  // namespace platform

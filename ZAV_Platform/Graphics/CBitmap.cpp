/*
 * Owns an optional pixel block and at most one pending DeferredCapture over it; whatever reads the
 * pixels first paints what the capture still owes, and the capture is dropped once it owes
 * nothing.
 */
#include "ZAV_Platform/Graphics/CBitmap.h"

#include <utility>

namespace platform {

bool CBitmap::CreateCompatibleBitmap(CDC* /*dc*/, int width, int height) {
  if (bitmap_ || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    return false;
  }
  bitmap_ = std::make_unique<Bitmap>(width, height);
  return true;
}

bool CBitmap::DeleteObject() {
  if (!bitmap_) {
    return false;
  }
  deferred_.reset();
  bitmap_.reset();
  return true;
}

Bitmap* CBitmap::GetBitmap() {
  PaintPending(RECT{0, 0, kMaxSide, kMaxSide});
  return bitmap_.get();
}

const Bitmap* CBitmap::GetBitmap() const {
  PaintPending(RECT{0, 0, kMaxSide, kMaxSide});
  return bitmap_.get();
}

void CBitmap::Defer(DeferredCapture capture) {
  if (deferred_) {
    const RECT& old = deferred_->Area();
    const RECT& now = capture.Area();
    // If the new area falls short on any side, for example old {0,0,10,10} and new {2,0,10,10},
    // the old pixels there would be lost, so the old capture is painted in full first.
    if (now.left > old.left || now.top > old.top || now.right < old.right || now.bottom < old.bottom) {
      deferred_->PaintAll(*bitmap_);
    }
  }
  deferred_.emplace(std::move(capture));
}

void CBitmap::PaintPending(const RECT& rect) const {
  if (!deferred_) return;
  deferred_->Paint(*bitmap_, rect);
  if (deferred_->Finished()) deferred_.reset();
}

}  // namespace platform

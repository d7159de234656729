#pragma once

#include <memory>
#include <optional>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Platform/Graphics/DeferredCapture.h"

namespace platform {

class CDC;

// A bitmap object as a device context selects it. A capture of a window
// into it may leave its pixels to be painted when first read (see
// DeferredCapture); everything that reads or writes them paints them first.
class CBitmap {
 public:
  CBitmap() = default;
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  // Sizes outside 1 .. kMaxSide fail; the pixels start black.
  bool CreateCompatibleBitmap(CDC* dc, int width, int height);
  bool DeleteObject();

  // nullptr before creation; every pixel painted. For tests and tools.
  Bitmap* GetBitmap();
  const Bitmap* GetBitmap() const;

  static constexpr int kMaxSide = 16384;

 private:
  friend class CDC;

  // The pixels as they are, painted or not.
  Bitmap* Raw() const { return bitmap_.get(); }
  // A new capture left to paint; an earlier one still pending is painted
  // first unless the new one covers it.
  void Defer(DeferredCapture capture);
  // Paints what is pending at (x, y), or inside rect.
  void PaintPending(int x, int y) const {
    if (deferred_) deferred_->PaintAt(*bitmap_, x, y);
  }
  void PaintPending(const RECT& rect) const;

  std::unique_ptr<Bitmap> bitmap_;
  mutable std::optional<DeferredCapture> deferred_;
};

}  // namespace platform

#pragma once

#include <memory>

#include "ZAV_Platform/Graphics/Bitmap.h"

namespace platform {

class CDC;

// A bitmap object as a device context selects it.
class CBitmap {
 public:
  CBitmap() = default;
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  // Sizes outside 1 .. kMaxSide fail; the pixels start black.
  bool CreateCompatibleBitmap(CDC* dc, int width, int height);
  bool DeleteObject();

  // nullptr before creation. For tests and tools.
  Bitmap* GetBitmap() { return bitmap_.get(); }
  const Bitmap* GetBitmap() const { return bitmap_.get(); }

  static constexpr int kMaxSide = 16384;

 private:
  std::unique_ptr<Bitmap> bitmap_;
};

}  // namespace platform

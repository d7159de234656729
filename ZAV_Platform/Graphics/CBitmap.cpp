#include "ZAV_Platform/Graphics/CBitmap.h"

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
  bitmap_.reset();
  return true;
}

}  // namespace platform

#include "ZAV_Platform/Graphics/Bitmap.h"

#include <algorithm>

namespace platform {

Bitmap::Bitmap(int width, int height, COLORREF fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
  if (fill != 0) Fill(fill);  // black is what new storage already holds
}

void Bitmap::Fill(COLORREF colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

}  // namespace platform

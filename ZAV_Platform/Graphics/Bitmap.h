#pragma once

#include <cstdint>
#include <vector>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Graphics/ZeroedAllocator.h"

namespace platform {

// A top-down pixel block of 0x00BBGGRR colours. Reads outside give the
// invalid colour; writes outside are ignored, as on a device context.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, COLORREF fill = RGB(0, 0, 0));

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  COLORREF GetPixel(int x, int y) const {
    return Contains(x, y)
               ? pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]
               : CLR_INVALID;
  }
  void SetPixel(int x, int y, COLORREF colour) {
    if (Contains(x, y)) {
      pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = colour;
    }
  }
  void Fill(COLORREF colour);

  using PixelVector = std::vector<COLORREF, ZeroedAllocator<COLORREF>>;
  const PixelVector& Pixels() const { return pixels_; }
  PixelVector& Pixels() { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  PixelVector pixels_;
};

}  // namespace platform

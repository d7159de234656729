#pragma once
// The render window's picture as the real window paints it: a platform
// bitmap's pixels as a 32-bit top-down device-independent bitmap (blue,
// green, red and a zero byte in memory: 0x00RRGGBB as a number, where the
// platform's colours are 0x00BBGGRR), drawn one to one at the client
// area's corner.

#include <cstdint>
#include <vector>

#include "ZAV_Platform/Graphics/Bitmap.h"

#include "ZAV_Platform/Win32/WindowsApi.h"

namespace ornavel {

class WindowPicture {
 public:
  void Take(const platform::Bitmap& bitmap);
  // Nothing before the first picture.
  void Paint(HDC dc) const;

  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace ornavel

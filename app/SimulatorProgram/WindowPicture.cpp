/*
 * Converts platform bitmaps into the pixel order a 32-bit device-independent bitmap expects and
 * draws them one to one.
 */
#include "app/SimulatorProgram/WindowPicture.h"

namespace ornavel {

void WindowPicture::Take(const platform::Bitmap& bitmap) {
  width_ = bitmap.Width();
  height_ = bitmap.Height();
  pixels_.clear();
  pixels_.reserve(bitmap.Pixels().size());
  for (const platform::COLORREF colour : bitmap.Pixels()) {
    // Swaps the low and high bytes: 0x00112233 becomes 0x00332211.
    pixels_.push_back(((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu));
  }
}

void WindowPicture::Paint(HDC dc) const {
  if (pixels_.empty()) {
    return;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top-down, as the bitmap's rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // Draws every one of the height rows, from the first, at the client area's origin.
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width_), static_cast<DWORD>(height_), 0, 0, 0,
                    static_cast<UINT>(height_), pixels_.data(), &info, DIB_RGB_COLORS);
}

}  // namespace ornavel

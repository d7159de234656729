/*
 * Checks that WindowPicture shows a captured bitmap pixel for pixel. Take copies a small bitmap
 * into the picture, and the `Shown` helper paints the picture into a memory device context. The
 * helper then reads every pixel back with GDI and compares the result with the source bitmap.
 */
#include "ZAV_Platform/Graphics/Bitmap.h"

#include "ZAV_Platform/Win32/WindowsApi.h"

#include <gtest/gtest.h>

#include "app/SimulatorProgram/WindowPicture.h"

namespace {

// What GDI shows after the picture is painted into a device context of its size.
platform::Bitmap Shown(const ornavel::WindowPicture& picture, int width, int height) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the DIB top-down, so GDI's row 0 is the bitmap's row 0.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // The previous object is kept so it can be selected back before `target` is deleted, because GDI
  // does not delete a bitmap while it is selected into a DC.
  HGDIOBJ previous = SelectObject(dc, target);
  picture.Paint(dc);
  platform::Bitmap shown(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      shown.SetPixel(x, y, GetPixel(dc, x, y));
    }
  }
  SelectObject(dc, previous);
  DeleteObject(target);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return shown;
}

TEST(WindowPictureTest, TheWindowShowsTheRenderWindowsPixelsWhereTheyAre) {
  // Each colour with its channels apart, so that swapped channels or rows show.
  platform::Bitmap bitmap(3, 2);
  const platform::COLORREF colours[2][3] = {
      {platform::RGB(255, 0, 0), platform::RGB(0, 255, 0), platform::RGB(0, 0, 255)},
      {platform::RGB(1, 2, 3), platform::RGB(250, 128, 7), platform::RGB(0, 0, 0)}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) bitmap.SetPixel(x, y, colours[y][x]);
  }
  ornavel::WindowPicture picture;
  picture.Take(bitmap);
  EXPECT_EQ(picture.Width(), 3);
  EXPECT_EQ(picture.Height(), 2);
  // The whole pixel arrays are compared, so swapped channels or flipped rows both fail.
  EXPECT_EQ(Shown(picture, 3, 2).Pixels(), bitmap.Pixels());
}

}  // namespace

/*
 * A painter thread alternately invalidates the window and paints it directly with a shade from its
 * loop counter, while the test thread captures the window 300 times and counts pixels differing
 * from each capture's first pixel. Every frame is one flat shade, so any capture mixing two frames
 * gives a nonzero count.
 */
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ZAV_Platform/Graphics/CDC.h"
#include "ZAV_Platform/Graphics/Gdi.h"

namespace platform {
namespace {

// A reader capturing while another thread repaints sees whole frames only.
TEST(VirtualDesktopConcurrencyTest, CapturesNeverMixTwoFrames) {
  constexpr HWND kWindow = 0x601;
  Desktop().Reset();
  ASSERT_TRUE(Desktop().PlaceWindowWithClient(kWindow, 40, 40, 64, 48));
  std::atomic<int> frame{0};
  Desktop().SetPainter(kWindow, [&frame](Bitmap& client) {
    // Taken modulo 200, the shade fits in one byte.
    const auto shade = static_cast<std::uint8_t>(frame.load() % 200);
    client.Fill(RGB(shade, 0, 0));
  });
  std::atomic<bool> done{false};
  std::thread painter([&] {
    // done is checked every turn and set after the captures end, so the painter runs through all
    // of them.
    for (int i = 0; !done; ++i) {
      frame.store(i);
      if (i % 2 == 0) {
        Desktop().Invalidate(kWindow);
      } else {
        Desktop().Paint(kWindow, [i](Bitmap& client) { client.Fill(RGB(static_cast<std::uint8_t>(i % 200), 0, 0)); });
      }
    }
  });
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&memory, 64, 48);
  memory.SelectObject(&bitmap);
  CDC* window = GetDC(kWindow);
  int mixed = 0;
  for (int capture = 0; capture < 300; ++capture) {
    ASSERT_TRUE(memory.BitBlt(0, 0, 64, 48, window, 0, 0, SRCCOPY));
    const COLORREF first = memory.GetPixel(0, 0);
    for (COLORREF c : bitmap.GetBitmap()->Pixels()) {
      // Every pixel is compared with (0, 0) of the same capture.
      mixed += c != first ? 1 : 0;
    }
  }
  done = true;
  painter.join();
  ReleaseDC(kWindow, window);
  EXPECT_EQ(mixed, 0);
  // The painter captures frame, a local, by reference, so the desktop is reset before frame goes
  // away.
  Desktop().Reset();
}

}  // namespace
}  // namespace platform

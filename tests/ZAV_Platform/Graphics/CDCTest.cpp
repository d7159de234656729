/*
 * Exercises CDC and CBitmap over the process-wide virtual desktop: memory contexts and their
 * selected bitmaps, pixel reads and writes clipped to the surface, window and screen contexts from
 * GetDC that follow a window as it moves or is covered, and BitBlt copies checked pixel by pixel
 * against what GetPixel on the source reads. CLR_INVALID is both the result for a pixel off a
 * surface and a colour a painter can store, and the tests expect a copy to leave the destination's
 * old pixel wherever the source reads CLR_INVALID.
 */
#include "ZAV_Platform/Graphics/CDC.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "ZAV_Platform/Graphics/Gdi.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

namespace platform {
namespace {

constexpr HWND kWindow = 0x501;
constexpr COLORREF kRed = RGB(255, 0, 0);

class CDCTest : public ::testing::Test {
 protected:
  // Desktop() is shared by every test, so it is reset on both sides, and windows placed by one
  // test never show in the next.
  void SetUp() override { Desktop().Reset(); }
  void TearDown() override { Desktop().Reset(); }
};

TEST_F(CDCTest, MemoryContextStartsWithAOnePixelStockBitmap) {
  CDC dc;
  RECT box;
  // Before CreateCompatibleDC there is no surface to clip to.
  EXPECT_EQ(dc.GetClipBox(&box), ERROR_REGION);
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
  // A fresh memory context has a 1 x 1 bitmap selected.
  EXPECT_EQ(box, (RECT{0, 0, 1, 1}));

  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 30, 20));
  // SelectObject hands back the bitmap selected before, the stock one; putting it back afterwards
  // returns this bitmap, so it is no longer selected when it is deleted.
  CBitmap* stock = dc.SelectObject(&bitmap);
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 30, 20}));
  EXPECT_EQ(dc.SelectObject(stock), &bitmap);
  EXPECT_TRUE(bitmap.DeleteObject());
  EXPECT_TRUE(dc.DeleteDC());
}

TEST_F(CDCTest, PixelsOutsideTheSurfaceAreInvalidAndNotWritten) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 4, 3));
  dc.SelectObject(&bitmap);
  // (3, 2) is the last pixel of a 4 x 3 bitmap; a successful write returns the colour written.
  EXPECT_EQ(dc.SetPixel(3, 2, kRed), kRed);
  EXPECT_EQ(dc.GetPixel(3, 2), kRed);
  // Each point lies one step past one edge.
  for (const POINT p : {POINT{-1, 0}, POINT{4, 0}, POINT{0, 3}, POINT{0, -1}}) {
    EXPECT_EQ(dc.SetPixel(p.x, p.y, kRed), CLR_INVALID);
    EXPECT_EQ(dc.GetPixel(p.x, p.y), CLR_INVALID);
  }
}

TEST_F(CDCTest, BitmapsOfImpossibleSizesAreRefused) {
  CBitmap bitmap;
  EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, 0, 5));
  EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, 5, -1));
  // The first side too long is refused like a zero or negative one, and after three refusals no
  // bitmap exists.
  EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, CBitmap::kMaxSide + 1, 5));
  EXPECT_EQ(bitmap.GetBitmap(), nullptr);
}

TEST_F(CDCTest, BitBltFromAWindowFollowsItsPlaceOnTheScreen) {
  // The client area's top left is at screen (100, 50), 40 x 30.
  ASSERT_TRUE(Desktop().PlaceWindowWithClient(kWindow, 100, 50, 40, 30));
  Desktop().SetPainter(kWindow, [](Bitmap& client) {
    client.Fill(RGB(0, 0, 80));
    client.SetPixel(5, 6, kRed);
  });
  CDC* screen = GetDC(GetDesktopWindow());
  CDC* window = GetDC(kWindow);
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(window, nullptr);

  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&memory, 10, 10);
  memory.SelectObject(&bitmap);

  // A window context is in client coordinates, so client (5, 6) is the red pixel; the screen
  // context reaches the same pixel at (105, 56) by starting at (100, 50).
  EXPECT_TRUE(memory.BitBlt(0, 0, 10, 10, window, 0, 0, SRCCOPY));
  EXPECT_EQ(memory.GetPixel(5, 6), kRed);
  EXPECT_TRUE(memory.BitBlt(0, 0, 10, 10, screen, 100, 50, SRCCOPY));
  EXPECT_EQ(memory.GetPixel(5, 6), kRed);

  // The outer rectangle is 48 x 58 at (300, 200) and the client stays 40 x 30 at (304, 224), so
  // the border is 4 px at the sides and bottom (48 - 40 = 8, split) and 24 px on top (58 - 30 -
  // 4).
  ASSERT_TRUE(MoveWindow(kWindow, 300, 200, 48, 58));
  RECT client;
  ASSERT_TRUE(GetClientRect(kWindow, &client));
  EXPECT_EQ(client, (RECT{0, 0, 40, 30}));
  POINT origin{0, 0};
  ASSERT_TRUE(ClientToScreen(kWindow, &origin));
  EXPECT_EQ(origin, (POINT{304, 224}));
  EXPECT_TRUE(memory.BitBlt(0, 0, 10, 10, screen, 304, 224, SRCCOPY));
  EXPECT_EQ(memory.GetPixel(5, 6), kRed);
  // The window's old place now shows the background.
  EXPECT_EQ(screen->GetPixel(100, 50), VirtualDesktop::kBackground);
  // (302, 210) lies inside the outer rectangle but left of the client, so it shows the frame
  // colour.
  EXPECT_EQ(screen->GetPixel(302, 210), VirtualDesktop::kWindowFrame);
  EXPECT_EQ(screen->GetDeviceCaps(HORZRES), VirtualDesktop::kDefaultWidth);
  EXPECT_EQ(screen->GetDeviceCaps(VERTRES), VirtualDesktop::kDefaultHeight);

  EXPECT_EQ(ReleaseDC(kWindow, window), 1);
  EXPECT_EQ(ReleaseDC(GetDesktopWindow(), screen), 1);
  // bitmap is declared after memory and so destroyed first, so it is deselected here beforehand.
  memory.SelectObject(nullptr);
}

TEST_F(CDCTest, AWindowOnTopCoversTheOneBelow) {
  constexpr HWND kOther = 0x502;
  Desktop().PlaceWindowWithClient(kWindow, 100, 100, 50, 50);
  Desktop().SetPainter(kWindow, [](Bitmap& client) { client.Fill(kRed); });
  Desktop().PlaceWindowWithClient(kOther, 120, 120, 50, 50);
  Desktop().SetPainter(kOther, [](Bitmap& client) { client.Fill(RGB(0, 0, 255)); });
  CDC* window = GetDC(kWindow);
  // Client (40, 40) is screen (140, 140), inside kOther's client at (120, 120), which was placed
  // later and lies on top.
  EXPECT_EQ(window->GetPixel(0, 0), kRed);
  EXPECT_EQ(window->GetPixel(40, 40), RGB(0, 0, 255));
  // x = 50 is one past the 50-wide client.
  EXPECT_EQ(window->GetPixel(50, 0), CLR_INVALID);
  Desktop().BringToTop(kWindow);
  // Once raised, the window's own red covers kOther there.
  EXPECT_EQ(window->GetPixel(40, 40), kRed);
  ReleaseDC(kWindow, window);
}

TEST_F(CDCTest, GoneWindowsHaveNoContextAndFailToCopy) {
  EXPECT_EQ(GetDC(0x777), nullptr);
  Desktop().PlaceWindowWithClient(kWindow, 0, 0, 20, 20);
  CDC* window = GetDC(kWindow);
  ASSERT_NE(window, nullptr);
  // The context is still held after the window is removed, but copying and reading through it
  // fail.
  Desktop().RemoveWindow(kWindow);
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  EXPECT_FALSE(memory.BitBlt(0, 0, 1, 1, window, 0, 0, SRCCOPY));
  EXPECT_EQ(window->GetPixel(0, 0), CLR_INVALID);
  RECT rect;
  EXPECT_FALSE(GetClientRect(kWindow, &rect));
  // Releasing under a handle other than the one it was got for returns 0 and the right handle
  // returns 1.
  EXPECT_EQ(ReleaseDC(0x778, window), 0);
  EXPECT_EQ(ReleaseDC(kWindow, window), 1);
}

TEST_F(CDCTest, WritesThroughAWindowContextReachItsFrame) {
  Desktop().PlaceWindowWithClient(kWindow, 10, 10, 20, 20);
  CDC* window = GetDC(kWindow);
  EXPECT_EQ(window->SetPixel(3, 4, kRed), kRed);
  EXPECT_EQ(window->GetPixel(3, 4), kRed);
  // x = 25 lies past the 20-wide client, so the write is refused.
  EXPECT_EQ(window->SetPixel(25, 4, kRed), CLR_INVALID);
  ReleaseDC(kWindow, window);
}

// A memory context over a bitmap filled with a colour no screen shows.
struct MemoryPicture {
  // A colour the copies never produce, so any pixel a copy left alone is seen.
  static constexpr COLORREF kUntouched = RGB(1, 2, 3);
  MemoryPicture(int width, int height) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    // The fill is done before selection so the picture starts wholly untouched.
    bitmap.GetBitmap()->Fill(kUntouched);
    dc.SelectObject(&bitmap);
  }
  CDC dc;
  CBitmap bitmap;
};

// A colour telling each pixel of a picture from the others.
COLORREF PixelColour(int x, int y, int blue) {
  // Each channel is cut to 8 bits; x, y below 256 keep pixels apart, as in the 150 x 130 client
  // painted below.
  return RGB(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(blue));
}

// What one pixel copied from `source` at (sx, sy) onto `before` must be.
COLORREF Copied(const CDC& source, int sx, int sy, COLORREF before) {
  const COLORREF colour = source.GetPixel(sx, sy);
  // A source pixel reading CLR_INVALID, off its surface or stored that way, leaves the
  // destination's previous colour.
  return colour == CLR_INVALID ? before : colour;
}

TEST_F(CDCTest, CopiesGiveWhatEachPixelReadsAloneShows) {
  // Three overlapping windows on a small screen, one reaching off it on
  // every side, and a frame pixel painted invalid.
  constexpr HWND kMiddle = 0x502;
  constexpr HWND kTop = 0x503;
  // The 150 x 130 client from (-10, -20) ends at (140, 110), past every edge of the 120 x 90
  // screen.
  ASSERT_TRUE(Desktop().SetScreenSize(120, 90));
  Desktop().PlaceWindowWithClient(kWindow, -10, -20, 150, 130);
  Desktop().SetPainter(kWindow, [](Bitmap& client) {
    for (int y = 0; y < client.Height(); ++y) {
      for (int x = 0; x < client.Width(); ++x) {
        client.SetPixel(x, y, PixelColour(x, y, 7));
      }
    }
    // A stored CLR_INVALID, which a copy must treat as unreadable.
    client.SetPixel(30, 40, CLR_INVALID);
  });
  Desktop().PlaceWindowWithClient(kMiddle, 20, 30, 50, 20);
  Desktop().SetPainter(kMiddle, [](Bitmap& client) { client.Fill(kRed); });
  Desktop().PlaceWindowWithClient(kTop, 40, 10, 10, 60);
  Desktop().SetPainter(kTop, [](Bitmap& client) { client.Fill(RGB(0, 0, 255)); });
  CDC* screen = GetDC(GetDesktopWindow());
  CDC* window = GetDC(kWindow);
  CDC* middle = GetDC(kMiddle);

  struct Case {
    CDC* source;
    int sourceX, sourceY, width, height;  // the copied rectangle
    int x, y;                             // where it lands in a 40 x 30 picture
  };
  const Case cases[] = {
      {screen, 0, 0, 40, 30, 0, 0},      // the big window's border and client
      {screen, 30, 20, 40, 30, 0, 0},    // across all three windows and their borders
      {screen, 100, 70, 40, 30, 0, 0},   // past the screen's right and bottom
      {screen, -15, -5, 40, 30, 0, 0},   // before the screen's left and top
      {screen, 10, 10, 60, 50, -7, -9},  // larger than the picture, placed before it
      {window, 30, 30, 30, 30, 5, 5},    // the invalid pixel and the windows on top
      {window, 125, 100, 40, 30, 0, 0},  // past the client area
      {middle, -5, -5, 60, 30, 0, 0},    // a window partly covered, and around it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sourceX << ", " << c.sourceY);
    MemoryPicture picture(40, 30);
    // BitBlt succeeds even when part or all of the source rectangle is off its surface.
    ASSERT_TRUE(picture.dc.BitBlt(c.x, c.y, c.width, c.height, c.source, c.sourceX, c.sourceY, SRCCOPY));
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        // In the fifth case, placed at (-7, -9), picture pixel (0, 0) is inside and comes from
        // source (10 + 7, 10 + 9) = (17, 19).
        const bool inside = x >= c.x && y >= c.y && x < c.x + c.width && y < c.y + c.height;
        const COLORREF expected =
            inside ? Copied(*c.source, c.sourceX + x - c.x, c.sourceY + y - c.y, MemoryPicture::kUntouched)
                   : MemoryPicture::kUntouched;
        ASSERT_EQ(picture.dc.GetPixel(x, y), expected) << x << ", " << y;
      }
    }
  }

  // Read straight off the desktop, unreadable pixels come as invalid.
  Bitmap block(40, 30, MemoryPicture::kUntouched);
  // Client (120, 100) is screen (110, 80), on the screen; client (135, 105) is screen (125, 85),
  // past the 120-wide screen.
  ASSERT_TRUE(Desktop().ReadRect(kWindow, 120, 100, 20, 20, block, 0, 0));
  EXPECT_EQ(block.GetPixel(0, 0), window->GetPixel(120, 100));
  EXPECT_EQ(block.GetPixel(15, 5), CLR_INVALID);                // in the client area, off the screen
  // Block (25, 5) lies right of the 20 x 20 area asked for.
  EXPECT_EQ(block.GetPixel(25, 5), MemoryPicture::kUntouched);  // not asked for
  ReleaseDC(kMiddle, middle);
  ReleaseDC(kWindow, window);
  ReleaseDC(GetDesktopWindow(), screen);
}

TEST_F(CDCTest, CopiesBetweenBitmapsAreClippedToBoth) {
  MemoryPicture from(20, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      from.dc.SetPixel(x, y, PixelColour(x, y, 9));
    }
  }
  from.dc.SetPixel(4, 4, CLR_INVALID);
  struct Case {
    int x, y, width, height, sourceX, sourceY;
  };
  // The second case reads 4 columns and 1 row before the source, the third lands before the
  // destination, and the fourth finds only a 2 x 2 corner of the source left.
  const Case cases[] = {{0, 0, 20, 10, 0, 0}, {3, 2, 20, 10, -4, -1}, {-5, -3, 30, 20, 2, 1}, {10, 5, 4, 4, 18, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " from " << c.sourceX << ", " << c.sourceY);
    MemoryPicture to(16, 12);
    ASSERT_TRUE(to.dc.BitBlt(c.x, c.y, c.width, c.height, &from.dc, c.sourceX, c.sourceY, SRCCOPY));
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 16; ++x) {
        const bool inside = x >= c.x && y >= c.y && x < c.x + c.width && y < c.y + c.height;
        const COLORREF expected =
            inside ? Copied(from.dc, c.sourceX + x - c.x, c.sourceY + y - c.y, MemoryPicture::kUntouched)
                   : MemoryPicture::kUntouched;
        ASSERT_EQ(to.dc.GetPixel(x, y), expected) << x << ", " << y;
      }
    }
  }
  // Within one bitmap the source is read whole before anything is written.
  ASSERT_TRUE(from.dc.BitBlt(1, 0, 19, 10, &from.dc, 0, 0, SRCCOPY));
  // Copying one step right in place, (10, 3) gets the old (9, 3); writing left to right over the
  // source as it is read would spread (0, 3), giving RGB(0, 3, 9).
  EXPECT_EQ(from.dc.GetPixel(10, 3), RGB(9, 3, 9));
}

TEST_F(CDCTest, OnlySourceCopyIsSupported) {
  CDC a;
  CDC b;
  a.CreateCompatibleDC(nullptr);
  b.CreateCompatibleDC(nullptr);
  // Any raster operation other than SRCCOPY is refused.
  EXPECT_FALSE(a.BitBlt(0, 0, 1, 1, &b, 0, 0, 0x00EE0086));
  EXPECT_TRUE(a.BitBlt(0, 0, 1, 1, &b, 0, 0, SRCCOPY));
}

}  // namespace
}  // namespace platform

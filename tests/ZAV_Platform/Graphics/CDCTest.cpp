#include "ZAV_Platform/Graphics/CDC.h"

#include <gtest/gtest.h>

#include "ZAV_Platform/Graphics/Gdi.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

namespace platform {
namespace {

constexpr HWND kWindow = 0x501;
constexpr COLORREF kRed = RGB(255, 0, 0);

class CDCTest : public ::testing::Test {
 protected:
  void SetUp() override { Desktop().Reset(); }
  void TearDown() override { Desktop().Reset(); }
};

TEST_F(CDCTest, MemoryContextStartsWithAOnePixelStockBitmap) {
  CDC dc;
  RECT box;
  EXPECT_EQ(dc.GetClipBox(&box), ERROR_REGION);
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 1, 1}));

  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 30, 20));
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
  EXPECT_EQ(dc.SetPixel(3, 2, kRed), kRed);
  EXPECT_EQ(dc.GetPixel(3, 2), kRed);
  for (const POINT p : {POINT{-1, 0}, POINT{4, 0}, POINT{0, 3}, POINT{0, -1}}) {
    EXPECT_EQ(dc.SetPixel(p.x, p.y, kRed), CLR_INVALID);
    EXPECT_EQ(dc.GetPixel(p.x, p.y), CLR_INVALID);
  }
}

TEST_F(CDCTest, BitmapsOfImpossibleSizesAreRefused) {
  CBitmap bitmap;
  EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, 0, 5));
  EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, 5, -1));
  EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, CBitmap::kMaxSide + 1, 5));
  EXPECT_EQ(bitmap.GetBitmap(), nullptr);
}

TEST_F(CDCTest, BitBltFromAWindowFollowsItsPlaceOnTheScreen) {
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

  EXPECT_TRUE(memory.BitBlt(0, 0, 10, 10, window, 0, 0, SRCCOPY));
  EXPECT_EQ(memory.GetPixel(5, 6), kRed);
  EXPECT_TRUE(memory.BitBlt(0, 0, 10, 10, screen, 100, 50, SRCCOPY));
  EXPECT_EQ(memory.GetPixel(5, 6), kRed);

  ASSERT_TRUE(MoveWindow(kWindow, 300, 200, 48, 58));
  RECT client;
  ASSERT_TRUE(GetClientRect(kWindow, &client));
  EXPECT_EQ(client, (RECT{0, 0, 40, 30}));
  POINT origin{0, 0};
  ASSERT_TRUE(ClientToScreen(kWindow, &origin));
  EXPECT_EQ(origin, (POINT{304, 224}));
  EXPECT_TRUE(memory.BitBlt(0, 0, 10, 10, screen, 304, 224, SRCCOPY));
  EXPECT_EQ(memory.GetPixel(5, 6), kRed);
  EXPECT_EQ(screen->GetPixel(100, 50), VirtualDesktop::kBackground);
  EXPECT_EQ(screen->GetPixel(302, 210), VirtualDesktop::kWindowFrame);
  EXPECT_EQ(screen->GetDeviceCaps(HORZRES), VirtualDesktop::kDefaultWidth);
  EXPECT_EQ(screen->GetDeviceCaps(VERTRES), VirtualDesktop::kDefaultHeight);

  EXPECT_EQ(ReleaseDC(kWindow, window), 1);
  EXPECT_EQ(ReleaseDC(GetDesktopWindow(), screen), 1);
  memory.SelectObject(nullptr);
}

TEST_F(CDCTest, AWindowOnTopCoversTheOneBelow) {
  constexpr HWND kOther = 0x502;
  Desktop().PlaceWindowWithClient(kWindow, 100, 100, 50, 50);
  Desktop().SetPainter(kWindow, [](Bitmap& client) { client.Fill(kRed); });
  Desktop().PlaceWindowWithClient(kOther, 120, 120, 50, 50);
  Desktop().SetPainter(kOther, [](Bitmap& client) { client.Fill(RGB(0, 0, 255)); });
  CDC* window = GetDC(kWindow);
  EXPECT_EQ(window->GetPixel(0, 0), kRed);
  EXPECT_EQ(window->GetPixel(40, 40), RGB(0, 0, 255));
  EXPECT_EQ(window->GetPixel(50, 0), CLR_INVALID);
  Desktop().BringToTop(kWindow);
  EXPECT_EQ(window->GetPixel(40, 40), kRed);
  ReleaseDC(kWindow, window);
}

TEST_F(CDCTest, GoneWindowsHaveNoContextAndFailToCopy) {
  EXPECT_EQ(GetDC(0x777), nullptr);
  Desktop().PlaceWindowWithClient(kWindow, 0, 0, 20, 20);
  CDC* window = GetDC(kWindow);
  ASSERT_NE(window, nullptr);
  Desktop().RemoveWindow(kWindow);
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  EXPECT_FALSE(memory.BitBlt(0, 0, 1, 1, window, 0, 0, SRCCOPY));
  EXPECT_EQ(window->GetPixel(0, 0), CLR_INVALID);
  RECT rect;
  EXPECT_FALSE(GetClientRect(kWindow, &rect));
  EXPECT_EQ(ReleaseDC(0x778, window), 0);
  EXPECT_EQ(ReleaseDC(kWindow, window), 1);
}

TEST_F(CDCTest, WritesThroughAWindowContextReachItsFrame) {
  Desktop().PlaceWindowWithClient(kWindow, 10, 10, 20, 20);
  CDC* window = GetDC(kWindow);
  EXPECT_EQ(window->SetPixel(3, 4, kRed), kRed);
  EXPECT_EQ(window->GetPixel(3, 4), kRed);
  EXPECT_EQ(window->SetPixel(25, 4, kRed), CLR_INVALID);
  ReleaseDC(kWindow, window);
}

TEST_F(CDCTest, OnlySourceCopyIsSupported) {
  CDC a;
  CDC b;
  a.CreateCompatibleDC(nullptr);
  b.CreateCompatibleDC(nullptr);
  EXPECT_FALSE(a.BitBlt(0, 0, 1, 1, &b, 0, 0, 0x00EE0086));
  EXPECT_TRUE(a.BitBlt(0, 0, 1, 1, &b, 0, 0, SRCCOPY));
}

}  // namespace
}  // namespace platform

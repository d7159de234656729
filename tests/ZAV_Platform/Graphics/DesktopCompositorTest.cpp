/*
 * Tests DesktopCompositor over its own DesktopWindowList, apart from the global desktop: how a
 * screen pixel resolves to the topmost client, a 2 px border, the background or CLR_INVALID; how
 * screen writes reach only the frames shown there; when DeferRead hands back a DeferredCapture
 * rather than nothing; and that a removed window is neither read nor written. Screen builds the
 * two-window layout each test starts from, and its Place puts a window on top with a border round
 * its client, a fill painter and a stale mark.
 */
#include "ZAV_Platform/Graphics/DesktopCompositor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace platform {
namespace {

constexpr HWND kLow = 0x601;
constexpr HWND kHigh = 0x602;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// A 100 x 80 screen: a red window's client area at (10, 10) 40 x 30 inside a
// 2 px border, and over its corner a blue one's at (40, 30) 30 x 20.
struct Screen {
  Screen() {
    compositor.SetSize(100, 80);
    Place(kLow, RECT{10, 10, 50, 40}, kRed);
    Place(kHigh, RECT{40, 30, 70, 50}, kBlue);
  }
  void Place(HWND handle, const RECT& client, COLORREF colour) {
    DesktopWindow& w = windows.PlaceOnTop(handle);
    // The outer rectangle is the client grown by 2 px on each side: kHigh's (40, 30, 70, 50)
    // becomes (38, 28, 72, 52).
    w.Place(RECT{client.left - 2, client.top - 2, client.right + 2, client.bottom + 2}, client);
    w.SetPainter([colour](Bitmap& frame) { frame.Fill(colour); });
    // Marked stale so the painter runs when the window is next read.
    w.MarkStale();
  }
  DesktopWindowList windows;
  // Built after windows, which it is given.
  DesktopCompositor compositor{windows};
};

TEST(DesktopCompositorTest, TheScreenShowsTheTopWindowItsBorderOrTheBackground) {
  Screen screen;
  struct Case {
    int x, y;
    COLORREF shown;
  };
  const Case cases[] = {
      {20, 20, kRed},
      {45, 35, kBlue},                            // over the red client area
      {39, 35, DesktopCompositor::kWindowFrame},  // the blue window's border over the red client area
      {9, 20, DesktopCompositor::kWindowFrame},
      {5, 5, DesktopCompositor::kBackground},
      {100, 5, CLR_INVALID},
      {5, -1, CLR_INVALID},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(screen.compositor.GetScreenPixel(c.x, c.y), c.shown) << c.x << ", " << c.y;
  }
  // kLow's client (35, 25) is screen (45, 35), under the blue client.
  EXPECT_EQ(screen.compositor.GetClientPixel(kLow, 35, 25), kBlue) << "a client area reads what covers it";
  // x = 40 is one past kLow's 40-wide client.
  EXPECT_EQ(screen.compositor.GetClientPixel(kLow, 40, 0), CLR_INVALID) << "outside the client area";
}

TEST(DesktopCompositorTest, WritesToTheScreenReachOnlyTheFramesShownThere) {
  Screen screen;
  Bitmap green(100, 80, kGreen);
  ASSERT_TRUE(screen.compositor.WriteRect(kDesktopWindowHandle, 0, 0, 100, 80, green, 0, 0));
  const Bitmap& low = screen.windows.Find(kLow)->Frame();
  const Bitmap& high = screen.windows.Find(kHigh)->Frame();
  EXPECT_EQ(high.GetPixel(0, 0), kGreen);
  EXPECT_EQ(low.GetPixel(0, 0), kGreen);
  // kLow's (35, 25) is screen (45, 35), shown by the blue window, so the green write does not
  // reach it.
  EXPECT_EQ(low.GetPixel(35, 25), kRed) << "under the blue window";
  // kLow's (28, 25) is screen (38, 35), the blue window's border.
  EXPECT_EQ(low.GetPixel(28, 25), kRed) << "under the blue window's border";
  EXPECT_EQ(screen.compositor.GetScreenPixel(5, 5), DesktopCompositor::kBackground)
      << "the background keeps its colour";

  EXPECT_TRUE(screen.compositor.SetScreenPixel(39, 35, kGreen)) << "a border takes the write, as a screen does";
  EXPECT_FALSE(screen.compositor.SetScreenPixel(-1, 35, kGreen));
  EXPECT_TRUE(screen.compositor.SetClientPixel(kLow, 35, 25, kGreen)) << "a window's own frame, covered or not";
  EXPECT_EQ(low.GetPixel(35, 25), kGreen);
}

// The picture a taker gives paints every pixel with this colour.
DesktopWindow::PictureTaker TakerOf(COLORREF colour, int* taken) {
  return [colour, taken](bool) -> DeferredCapture::PictureSource {
    // Counts each take so a test can see whether a capture was deferred.
    ++*taken;
    return [colour](Bitmap& client, const RECT& area) {
      for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) client.SetPixel(x, y, colour);
      }
    };
  };
}

// Deferred only where one stale window's picture shows over the whole read: kLow's (0, 0, 25, 15)
// is screen (10, 10)-(35, 25), clear of the blue border from (38, 28), but (0, 0, 30, 20) reaches
// (40, 30) and meets it.
TEST(DesktopCompositorTest, ACaptureIsLeftToPaintOnlyWhenOneStalePictureShowsOverAllOfIt) {
  struct Case {
    std::string name;
    HWND window;
    RECT read;  // in the window's client coordinates
    bool readFirst;
    bool deferred;
  };
  const Case cases[] = {
      {"inside the blue picture", kHigh, RECT{0, 0, 30, 20}, false, true},
      {"the blue picture painted already", kHigh, RECT{0, 0, 30, 20}, true, false},
      {"the red picture beside the blue window", kLow, RECT{0, 0, 25, 15}, false, true},
      {"the red picture under the blue window's border", kLow, RECT{0, 0, 30, 20}, false, false},
      {"the screen over the blue picture and its border", kDesktopWindowHandle, RECT{39, 35, 49, 45}, false, false},
      {"the screen over the blue picture", kDesktopWindowHandle, RECT{45, 35, 55, 45}, false, true},
      {"the background at the screen's corner", kDesktopWindowHandle, RECT{95, 75, 105, 85}, false, false},
      {"an empty rectangle", kHigh, RECT{5, 5, 5, 5}, false, false},
  };
  for (const Case& c : cases) {
    Screen screen;
    int taken = 0;
    for (HWND handle : {kLow, kHigh}) {
      // The area painter does nothing, so any green comes from the taker.
      screen.windows.Find(handle)->SetAreaPainter([](Bitmap&, const RECT&, bool) {}, TakerOf(kGreen, &taken));
      screen.windows.Find(handle)->MarkStale();
    }
    if (c.readFirst) {
      // A screen read first, after which the blue picture is no longer taken as stale.
      screen.compositor.GetScreenPixel(0, 0);
    }
    const auto capture =
        screen.compositor.DeferRead(c.window, c.read.left, c.read.top, c.read.Width(), c.read.Height(), 200, 200, 0, 0);
    EXPECT_EQ(capture.has_value(), c.deferred) << c.name;
    EXPECT_EQ(taken, c.deferred ? 1 : 0) << c.name;
    if (capture) {
      Bitmap bitmap(200, 200);
      DeferredCapture later = *capture;
      // Painting the capture in a default bitmap: its first pixel is green and the pixel just
      // right of the read's width stays black, so only the read's width is painted.
      later.PaintAll(bitmap);
      EXPECT_EQ(bitmap.GetPixel(0, 0), kGreen) << c.name;
      EXPECT_EQ(bitmap.GetPixel(c.read.Width(), 0), RGB(0, 0, 0)) << c.name;
    }
  }
}

TEST(DesktopCompositorTest, AVanishedWindowIsNeitherReadNorWritten) {
  Screen screen;
  ASSERT_TRUE(screen.windows.Remove(kHigh));
  Bitmap block(10, 10, kGreen);
  RECT surface;
  EXPECT_FALSE(screen.compositor.Surface(kHigh, &surface));
  EXPECT_EQ(screen.compositor.GetClientPixel(kHigh, 0, 0), CLR_INVALID);
  EXPECT_FALSE(screen.compositor.SetClientPixel(kHigh, 0, 0, kGreen));
  EXPECT_FALSE(screen.compositor.ReadRect(kHigh, 0, 0, 10, 10, block, 0, 0, false));
  EXPECT_FALSE(screen.compositor.WriteRect(kHigh, 0, 0, 10, 10, block, 0, 0));
  EXPECT_FALSE(screen.compositor.DeferRead(kHigh, 0, 0, 10, 10, 10, 10, 0, 0).has_value());
  EXPECT_EQ(block.GetPixel(0, 0), kGreen);
  // With the blue window gone, the red client it covered shows.
  EXPECT_EQ(screen.compositor.GetScreenPixel(45, 35), kRed) << "what it covered shows";
}

}  // namespace
}  // namespace platform

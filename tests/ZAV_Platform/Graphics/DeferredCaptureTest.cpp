/*
 * Checks that a capture from a window whose painting is deferred reads exactly as one painted at
 * once. Scene puts a window on a fresh virtual desktop with an area painter drawing numbered
 * pictures; when deferring it also gives a picture taker, which fixes the picture number at the
 * capture and returns a source that paints it later. Both share one State through a shared_ptr,
 * where newPicture bumps the number and painted pixels are counted. AllSteps lists runs of
 * captures, invalidations and reads: the first test runs each in both kinds of Scene and expects
 * identical pixels, the second expects a few reads to paint one tile.
 */
#include "ZAV_Platform/Graphics/DeferredCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZAV_Platform/Graphics/CDC.h"
#include "ZAV_Platform/Graphics/Gdi.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

namespace platform {
namespace {

constexpr HWND kWindow = 0x601;
constexpr HWND kCover = 0x602;
constexpr int kLeft = 100;
constexpr int kTop = 50;
constexpr int kWidth = 90;
constexpr int kHeight = 70;

// Every picture differs from the one before in every pixel.
COLORREF PixelOf(int picture, int x, int y) {
  // Red moves by 50 and blue by 1 per picture, so consecutive pictures differ in blue at every
  // pixel.
  return RGB(static_cast<std::uint8_t>(x * 7 + picture * 50), static_cast<std::uint8_t>(y * 3),
             static_cast<std::uint8_t>(picture));
}

void PaintPicture(int picture, Bitmap& client, const RECT& area, long* painted) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) client.SetPixel(x, y, PixelOf(picture, x, y));
  }
  *painted += static_cast<long>(area.Width()) * area.Height();
}

// A window painting its pictures in parts, with or without a taker: the
// same steps seen both ways must read the same pixels.
struct Scene {
  explicit Scene(bool deferring) {
    // Reset first, so each Scene starts with only its own window.
    Desktop().Reset();
    Desktop().PlaceWindowWithClient(kWindow, kLeft, kTop, kWidth, kHeight);
    // The lambdas hold copies of the pointer, so State lives while the desktop keeps them, up to
    // the Reset in the destructor.
    auto state = state_;
    VirtualDesktop::PictureTaker taker;
    if (deferring) {
      taker = [state](bool newPicture) -> DeferredCapture::PictureSource {
        if (newPicture) ++state->picture;
        const int picture = state->picture;
        // The picture number is copied at the take, so an Invalidate after the capture, which
        // bumps state->picture, does not change what this source paints.
        return [state, picture](Bitmap& client, const RECT& area) {
          PaintPicture(picture, client, area, &state->painted);
        };
      };
    }
    Desktop().SetAreaPainter(
        kWindow,
        [state](Bitmap& client, const RECT& area, bool newPicture) {
          if (newPicture) ++state->picture;
          PaintPicture(state->picture, client, area, &state->painted);
        },
        std::move(taker));
    window = GetDC(kWindow);
    screen = GetDC(GetDesktopWindow());
    memory.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&memory, kWidth, kHeight);
    memory.SelectObject(&bitmap);
  }
  ~Scene() {
    ReleaseDC(kWindow, window);
    ReleaseDC(GetDesktopWindow(), screen);
    Desktop().Reset();
  }

  bool CaptureWindow(int x, int y, int width, int height, int sourceX, int sourceY) {
    return memory.BitBlt(x, y, width, height, window, sourceX, sourceY, SRCCOPY);
  }
  std::vector<COLORREF> ReadAll(const CDC& dc) const {
    std::vector<COLORREF> seen;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) seen.push_back(dc.GetPixel(x, y));
    }
    return seen;
  }
  long Painted() const { return state_->painted; }

  struct State {
    int picture = 0;
    long painted = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  CDC* window = nullptr;
  CDC* screen = nullptr;
  CDC memory;
  CBitmap bitmap;
};

struct Steps {
  std::string name;
  std::function<std::vector<COLORREF>(Scene&)> run;
};

const std::vector<Steps>& AllSteps() {
  static const std::vector<Steps> steps = {
      {"a new picture after the capture is not in it",
       [](Scene& s) {
         s.CaptureWindow(0, 0, kWidth, kHeight, 0, 0);
         // The invalidation bumps the picture after the capture; the capture must still show the
         // earlier one.
         Desktop().Invalidate(kWindow);
         return s.ReadAll(s.memory);
       }},
      {"captured from the screen at the client's place",
       [](Scene& s) {
         s.memory.BitBlt(0, 0, kWidth, kHeight, s.screen, kLeft, kTop, SRCCOPY);
         Desktop().Invalidate(kWindow);
         return s.ReadAll(s.memory);
       }},
      {"a window covering part of it at the capture",
       [](Scene& s) {
         Desktop().PlaceWindowWithClient(kCover, kLeft + 30, kTop + 20, 20, 10);
         s.CaptureWindow(0, 0, kWidth, kHeight, 0, 0);
         Desktop().RemoveWindow(kCover);
         return s.ReadAll(s.memory);
       }},
      {"reaching past the client's edges over older pixels",
       [](Scene& s) {
         // Older pixels placed before a capture that starts 11 columns left of the client, so
         // those destination pixels must keep them.
         for (int y = 0; y < kHeight; y += 3) s.memory.SetPixel(y % kWidth, y, RGB(1, 2, 3));
         s.CaptureWindow(5, 7, kWidth, kHeight, -11, 13);
         Desktop().Invalidate(kWindow);
         return s.ReadAll(s.memory);
       }},
      {"pixels written over the capture, as a probe marks its path",
       [](Scene& s) {
         s.CaptureWindow(0, 0, kWidth, kHeight, 0, 0);
         // Flips every colour bit along a diagonal after the capture; reading first forces the
         // deferred painting in both scenes to agree.
         for (int k = 0; k < 40; ++k) s.memory.SetPixel(k * 2, k, s.memory.GetPixel(k * 2, k) ^ 0xFFFFFFu);
         s.memory.SetPixel(kWidth - 1, kHeight - 1, RGB(9, 9, 9));
         return s.ReadAll(s.memory);
       }},
      {"a later capture of a part over a pending one",
       [](Scene& s) {
         s.CaptureWindow(0, 0, kWidth, kHeight, 0, 0);
         // One read paints part of the first capture before the invalidation and the second
         // capture over it.
         s.memory.GetPixel(3, 3);
         Desktop().Invalidate(kWindow);
         s.CaptureWindow(20, 10, 30, 40, 50, 5);
         return s.ReadAll(s.memory);
       }},
      {"a later capture covering a pending one",
       [](Scene& s) {
         s.CaptureWindow(10, 10, 20, 20, 0, 0);
         Desktop().Invalidate(kWindow);
         s.CaptureWindow(0, 0, kWidth, kHeight, 0, 0);
         return s.ReadAll(s.memory);
       }},
      {"columns one and three pixels wide, painted in taller tiles",
       [](Scene& s) {
         s.CaptureWindow(7, 0, 1, kHeight, 40, 0);
         s.CaptureWindow(20, 3, 3, kHeight, 60, 0);
         Desktop().Invalidate(kWindow);
         return s.ReadAll(s.memory);
       }},
      {"copied on to another bitmap",
       [](Scene& s) {
         s.CaptureWindow(0, 0, kWidth, kHeight, 0, 0);
         Desktop().Invalidate(kWindow);
         CDC other;
         other.CreateCompatibleDC(nullptr);
         CBitmap otherBitmap;
         otherBitmap.CreateCompatibleBitmap(&other, kWidth, kHeight);
         other.SelectObject(&otherBitmap);
         other.BitBlt(4, 4, 50, 50, &s.memory, 10, 10, SRCCOPY);
         return s.ReadAll(other);
       }},
      {"the window read whole after a deferred capture shows the same picture",
       [](Scene& s) {
         // A small capture, then the window read directly along row 40 before the capture is read
         // back.
         s.CaptureWindow(0, 0, 16, 16, 0, 0);
         std::vector<COLORREF> seen;
         for (int x = 0; x < kWidth; ++x) seen.push_back(s.window->GetPixel(x, 40));
         const std::vector<COLORREF> captured = s.ReadAll(s.memory);
         seen.insert(seen.end(), captured.begin(), captured.end());
         return seen;
       }},
      {"the bitmap taken out whole",
       [](Scene& s) {
         s.CaptureWindow(0, 0, kWidth, kHeight, 0, 0);
         Desktop().Invalidate(kWindow);
         const Bitmap* whole = s.bitmap.GetBitmap();
         // Reads the pixels straight from the bitmap rather than through GetPixel.
         return std::vector<COLORREF>(whole->Pixels().begin(), whole->Pixels().end());
       }},
  };
  return steps;
}

TEST(DeferredCaptureTest, ACaptureLeftToPaintReadsAsACaptureReadAtOnce) {
  for (const Steps& steps : AllSteps()) {
    std::vector<COLORREF> now;
    std::vector<COLORREF> later;
    {
      Scene scene(false);
      now = steps.run(scene);
    }
    {
      Scene scene(true);
      later = steps.run(scene);
    }
    // Guards against both runs returning nothing and passing the comparison trivially.
    EXPECT_FALSE(now.empty()) << steps.name;
    EXPECT_TRUE(now == later) << steps.name;
  }
}

// The point of it: a few pixels read cost a few tiles, not the capture.
TEST(DeferredCaptureTest, OnlyTheTilesReadArePainted) {
  for (const bool deferring : {false, true}) {
    Scene scene(deferring);
    ASSERT_TRUE(scene.CaptureWindow(0, 0, kWidth, kHeight, 0, 0));
    for (int k = 0; k < 5; ++k) scene.memory.GetPixel(k, k);
    // Five reads on the diagonal from (0, 0) to (4, 4) paint one tile when deferring; at once, the
    // whole 90 x 70 client, 6300 pixels, is painted at the capture.
    EXPECT_EQ(scene.Painted(), deferring ? DeferredCapture::kTile * DeferredCapture::kTile : kWidth * kHeight);
  }
}

}  // namespace
}  // namespace platform

#include "ZAV_Simulator/Render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Simulator/Render/HudValues.h"

namespace simulator {
namespace {

struct SceneCase {
  const char* name;
  double headingDeg, bankDeg, pitchDeg, heightFt, northFt, eastFt;
  std::optional<RunwayInView> runway;
};

// Views that reach every branch of the scene: sky only, ground only, the
// horizon banked and upside down, fields far from the origin, the runway's
// paint seen from far and from the flare.
const SceneCase kCases[] = {
    {"cruise", 47, 12, 4, 3000, 0, 0, RunwayInView{-9000, 300, 50, 8000, 150}},
    {"level", 0, 0, 0, 1000, 0, 0, std::nullopt},
    {"flare", 92, -3, 2, 12, 0, 0, RunwayInView{600, -4, 90, 9000, 200}},
    {"short final", 271, 8, -3, 180, 0, 0, RunwayInView{-1500, 20, 270, 6000, 100}},
    {"steep dive", 180, 35, -80, 9000, -54321, 98765, RunwayInView{-2000, 0, 180, 8000, 150}},
    {"climb to sky", 10, -20, 85, 500, 0, 0, std::nullopt},
    {"inverted", 300, 170, 10, 2500, 1.5e6, -2.3e6, std::nullopt},
    {"knife edge", 135, -90, -5, 4000, 777, -333, RunwayInView{-30000, 5000, 300, 12000, 300}},
    {"far away", 222, 5, -1, 40000, -9e9, 4e9, std::nullopt},
    {"lowest eye", 45, 0, -10, 0, 100, 100, RunwayInView{100, 0, 45, 8000, 150}},
};

std::uint64_t PictureHash(const platform::Bitmap& picture) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a over the colours' bytes
  for (platform::COLORREF c : picture.Pixels()) {
    for (int shift = 0; shift < 32; shift += 8) {
      h ^= (c >> shift) & 0xFFu;
      h *= 1099511628211ull;
    }
  }
  return h;
}

struct WindowSize {
  int width, height;
  double focal;
};

const WindowSize kSizes[] = {{1278, 933, 933}, {320, 240, 240}, {641, 479, 500.5}};

// These hashes pin the picture: any change to the scene, however small
// (one pixel, one step of a colour), shows here. They were taken from the
// renderer as it stood before its speed-ups; change them only when the
// picture is meant to change.
const std::uint64_t kPinned[std::size(kSizes)][std::size(kCases)] = {
    {0x1d7bc7c8a77787ceull, 0x5a8d4718b56b1e3full, 0xdb990ea95a06a949ull, 0x32a269f090572219ull, 0xd590f65a9e9a8fb5ull,
     0xde3cd33cc6e88f05ull, 0xafd7be35ada60517ull, 0x23095081bf4b2108ull, 0x201bf627216b781cull, 0x59e2a5a0d1dbfc9full},
    {0x6a28e519c9e06cb8ull, 0x9cf1cc771202cae3ull, 0x5bc2bfde8a328c5eull, 0x6e93a2789d361b08ull, 0x07b060d56fbd5cb9ull,
     0x2aab05b8cbed6325ull, 0xaee71e2493b29b06ull, 0xacf21e80f2347955ull, 0x0608e58f3fa967b9ull, 0x7a0dbe99774ac412ull},
    {0x2f407164961b4bc2ull, 0xd97560eb0571dc9eull, 0xb4fdb092c2603612ull, 0xf177b064ec367ee1ull, 0xa903c6285224fc8full,
     0x0894710be68c32f9ull, 0xf3b07e16ce268f37ull, 0x479585718932cd7eull, 0x6458640d47de0a36ull, 0x61bd7104667d13ccull},
};

HudValues ViewOf(const SceneCase& c) {
  HudValues v;
  v.headingDeg = c.headingDeg;
  v.bankDeg = c.bankDeg;
  v.pitchDeg = c.pitchDeg;
  v.heightAboveGroundFt = c.heightFt;
  v.northFt = c.northFt;
  v.eastFt = c.eastFt;
  v.runway = c.runway;
  return v;
}

TEST(SceneRendererTest, HashesPinThePicture) {
  for (std::size_t s = 0; s < std::size(kSizes); ++s) {
    const WindowSize& size = kSizes[s];
    platform::Bitmap picture(size.width, size.height);
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
      const SceneCase& c = kCases[i];
      SceneRenderer().Render(ViewOf(c), size.focal, picture);
      const std::uint64_t hash = PictureHash(picture);
      EXPECT_EQ(hash, kPinned[s][i]) << c.name << " at " << size.width << " x " << size.height;
    }
  }
}

// Pixels are worked out a row at a time, some in pairs; a part starting on
// either side of a pair, one pixel wide, or reaching past the edges must
// still come out as the whole picture has it, in every view above, and
// leave everything outside it as it was.
TEST(SceneRendererTest, APartIsPaintedAsTheWholePictureHasIt) {
  constexpr int kWidth = 321;
  constexpr int kHeight = 240;
  constexpr platform::COLORREF kUntouched = platform::RGB(1, 2, 3);
  const platform::RECT kAreas[] = {
      {0, 0, 1, kHeight},                    // one column at the left edge
      {kWidth - 1, 0, kWidth, kHeight},      // the last column, past the last pair
      {1, 100, 2, 140},                      // one column at an odd place
      {7, 30, 70, 31},                       // one row, odd start and odd width
      {8, 30, 70, 31},                       // the same row from an even start
      {-50, -20, 40, 60},                    // past the top left corner
      {300, 200, kWidth + 90, kHeight + 5},  // past the bottom right corner
      {160, 0, 163, kHeight},                // a narrow band down through the horizon
  };
  for (const SceneCase& c : kCases) {
    const HudValues v = ViewOf(c);
    platform::Bitmap whole(kWidth, kHeight);
    SceneRenderer().Render(v, 240, whole);
    for (const platform::RECT& area : kAreas) {
      platform::Bitmap part(kWidth, kHeight, kUntouched);
      SceneRenderer().Render(v, 240, part, area);
      int wrong = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const bool inside = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
          wrong += part.GetPixel(x, y) != (inside ? whole.GetPixel(x, y) : kUntouched);
        }
      }
      EXPECT_EQ(wrong, 0) << c.name << ", area " << area.left << "," << area.top << " .. " << area.right << ","
                          << area.bottom;
    }
  }
}

}  // namespace
}  // namespace simulator

/*
 * Checks the bitmap font against the needs of a template matcher and of text drawing. Each glyph
 * must fit a 17 x 19 box once the mean position of its ink is moved to (8, 9). No two glyphs may
 * come within 12 differing pixels, even when one is shifted up to two pixels each way. Drawn text
 * must separate its characters by blank columns, a scale must enlarge each font pixel into a
 * square block, and unknown characters must take no width. InkOf turns a glyph into a set of inked
 * coordinates, so the tests can compare shapes as sets.
 */
#include "ZAV_Simulator/Render/PixelFont.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace simulator {
namespace {

constexpr platform::COLORREF kGreen = platform::RGB(0, 255, 0);

// Scans only the glyph's own width and the font height, and returns each inked pixel shifted by dx
// and dy; a set makes the membership tests in the likeness check cheap.
std::set<std::pair<int, int>> InkOf(char c, int dx = 0, int dy = 0) {
  std::set<std::pair<int, int>> ink;
  for (int y = 0; y < PixelFont::kGlyphHeight; ++y) {
    for (int x = 0; x < PixelFont::GlyphWidth(c); ++x) {
      if (PixelFont::Ink(c, x, y)) {
        ink.insert({x + dx, y + dy});
      }
    }
  }
  return ink;
}

// The matcher centres a character's brightness at (8, 9) of a 17 x 19 box and
// refuses characters that then stick out.
TEST(PixelFontTest, EveryCharacterFitsTheMatchersBoxAfterCentring) {
  for (char c : PixelFont::kCharacters) {
    SCOPED_TRACE(std::string(1, c));
    const int width = PixelFont::GlyphWidth(c);
    // A glyph with no columns has no ink, which would leave the mean position computed below
    // undefined.
    ASSERT_GT(width, 0);
    EXPECT_LE(width, PixelFont::kMaxGlyphWidth);
    double sum = 0;
    double sumX = 0;
    double sumY = 0;
    for (const auto& [x, y] : InkOf(c)) {
      sum += 1;
      sumX += x;
      sumY += y;
    }
    // Every column of a glyph must hold some ink, because a blank column inside one glyph would
    // read to the matcher as the gap between two characters.
    for (int x = 0; x < width; ++x) {
      bool ink = false;
      for (int y = 0; y < PixelFont::kGlyphHeight; ++y) {
        ink = ink || PixelFont::Ink(c, x, y);
      }
      EXPECT_TRUE(ink) << "blank column " << x << " would split the character";
    }
    // The offset moves the ink's mean onto the matcher's centre; for example, ink averaging x = 3
    // gives an offset of 5, and a glyph 6 wide then covers columns 5 to 10, inside 17. The int
    // casts below drop the fraction, and the offsets are checked to be non-negative first.
    const double offsetX = 8 - sumX / sum;
    const double offsetY = 9 - sumY / sum;
    EXPECT_GE(offsetX, 0);
    EXPECT_GE(offsetY, 0);
    EXPECT_LT(static_cast<int>(offsetX) + width, 17);
    EXPECT_LT(static_cast<int>(offsetY) + PixelFont::kGlyphHeight, 19);
  }
}

// Template matching tells characters apart by their differing pixels; no two
// shapes may come close even when shifted against each other.
TEST(PixelFontTest, NoTwoCharactersAreNearlyAlike) {
  for (std::size_t a = 0; a < PixelFont::kCharacters.size(); ++a) {
    for (std::size_t b = a + 1; b < PixelFont::kCharacters.size(); ++b) {
      const char ca = PixelFont::kCharacters[a];
      const char cb = PixelFont::kCharacters[b];
      const auto inkA = InkOf(ca);
      // A starting value, replaced by the first placement's count whenever that count is smaller.
      std::size_t fewest = 1000;
      // Tries all 25 placements of b against a and keeps the smallest count of pixels inked in
      // only one of the two; for example, a placement leaving 5 of a's pixels and 4 of b's
      // unmatched counts 9 and fails the threshold of 12.
      for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
          const auto inkB = InkOf(cb, dx, dy);
          std::size_t differing = 0;
          for (const auto& p : inkA) differing += inkB.count(p) == 0 ? 1 : 0;
          for (const auto& p : inkB) differing += inkA.count(p) == 0 ? 1 : 0;
          fewest = std::min(fewest, differing);
        }
      }
      EXPECT_GE(fewest, 12u) << ca << " and " << cb;
    }
  }
}

TEST(PixelFontTest, CharactersOfATextStandApartByBlankColumns) {
  platform::Bitmap bitmap(200, 20);
  const PixelFont font;
  const std::string text = "-1078";
  const int width = font.Draw(bitmap, 3, 4, text, kGreen);
  // Draw's returned width must equal TextWidth, so text measured ahead of time covers exactly what
  // gets painted.
  EXPECT_EQ(width, font.TextWidth(text));
  // Count runs of inked columns: one per character.
  int runs = 0;
  bool previous = false;
  int first = -1;
  int last = -1;
  for (int x = 0; x < bitmap.Width(); ++x) {
    bool ink = false;
    for (int y = 0; y < bitmap.Height(); ++y) {
      ink = ink || bitmap.GetPixel(x, y) == kGreen;
    }
    // A run starts at each inked column whose left neighbour had no ink, so "-1078" gives five
    // runs only if the columns between glyphs are blank.
    runs += ink && !previous ? 1 : 0;
    previous = ink;
    if (ink) {
      first = first < 0 ? x : first;
      last = x;
    }
  }
  EXPECT_EQ(runs, static_cast<int>(text.size()));
  // The first and last inked columns show that the text starts exactly at the given x and that its
  // width ends on an inked column.
  EXPECT_EQ(first, 3);
  EXPECT_EQ(last, 3 + width - 1);
}

TEST(PixelFontTest, ScaleMultipliesEveryFontPixel) {
  const PixelFont big(3);
  platform::Bitmap bitmap(60, 60);
  big.Draw(bitmap, 0, 0, "7", kGreen);
  EXPECT_EQ(big.Height(), 36);
  EXPECT_EQ(big.TextWidth("7"), 30);
  for (int y = 0; y < 36; ++y) {
    for (int x = 0; x < 30; ++x) {
      // Bitmap pixel (x, y) is compared with font pixel (x / 3, y / 3), so the whole 3 x 3 block
      // with x and y in 0..2 must match font pixel (0, 0).
      EXPECT_EQ(bitmap.GetPixel(x, y) == kGreen, PixelFont::Ink('7', x / 3, y / 3)) << x << "," << y;
    }
  }
}

TEST(PixelFontTest, UnknownCharactersTakeNoRoomAndSpacesSeparate) {
  const PixelFont font;
  // The unknown 'x' adds nothing at all, while a space adds kSpaceWidth. Unknown characters and
  // coordinates outside a glyph report no ink rather than failing.
  EXPECT_EQ(font.TextWidth("1x2"), font.TextWidth("12"));
  EXPECT_EQ(font.TextWidth("1 2"), PixelFont::GlyphWidth('1') + PixelFont::kSpaceWidth + PixelFont::GlyphWidth('2'));
  EXPECT_FALSE(PixelFont::Has('A'));
  EXPECT_FALSE(PixelFont::Ink('A', 0, 0));
  EXPECT_FALSE(PixelFont::Ink('8', -1, 0));
  EXPECT_FALSE(PixelFont::Ink('8', 0, PixelFont::kGlyphHeight));
}

}  // namespace
}  // namespace simulator

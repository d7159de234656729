#pragma once
// The HUD's own pixel font: the fifteen characters the HUD readers know
// (minus, digits, E, N, S, W), 12 rows tall with 2-pixel strokes, no
// anti-aliasing. Each glyph is at most 10 columns wide, holds ink in every
// column and is nearly symmetric, so that it fits the matcher's 17 x 19 box
// after centring; characters of a text stand apart by blank columns.

#include <string_view>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Graphics/Bitmap.h"

namespace simulator {

class PixelFont {
 public:
  static constexpr int kGlyphHeight = 12;    // rows, at scale 1
  static constexpr int kMaxGlyphWidth = 10;  // columns, at scale 1
  static constexpr int kGap = 2;             // blank columns between characters, at scale 1
  static constexpr int kSpaceWidth = 6;      // a space's advance, at scale 1
  // The characters in the order of the templates: minus, 0 .. 9, E, N, S, W.
  static constexpr std::string_view kCharacters = "-0123456789ENSW";

  // scale: the size of one font pixel in screen pixels, 1 or more.
  explicit PixelFont(int scale = 1);

  int Scale() const { return scale_; }
  int Height() const { return kGlyphHeight * scale_; }
  // Width of the text as drawn: glyphs, gaps and spaces; unknown characters
  // take no room.
  int TextWidth(std::string_view text) const;
  // Draws the text with its top-left corner at (x, y) in the colour; only
  // ink pixels are written. Returns the width drawn.
  int Draw(platform::Bitmap& bitmap, int x, int y, std::string_view text, platform::COLORREF colour) const;
  // The same, writing only the pixels inside clip (bitmap coordinates).
  int Draw(platform::Bitmap& bitmap, int x, int y, std::string_view text, platform::COLORREF colour,
           const platform::RECT& clip) const;

  // The glyph at scale 1.
  static bool Has(char c);
  static int GlyphWidth(char c);          // 0 for unknown characters
  static bool Ink(char c, int x, int y);  // false outside the glyph

 private:
  int scale_;
};

}  // namespace simulator

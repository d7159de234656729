/*
 * Draws and measures text in a fixed bitmap font held as string rows, where '#' marks ink. All
 * lookups go through a linear search of the glyph table, and characters it lacks are skipped
 * without taking room. TextWidth and Draw advance by the same rule, so their results agree for the
 * same text: a gap goes only between two consecutive glyphs, a space adds its own width and
 * cancels the next gap, and an unknown character leaves the gap state unchanged. Draw turns each
 * ink pixel into a scale x scale block and writes only the part inside the clip.
 */
#include "ZAV_Simulator/Render/PixelFont.h"

#include <algorithm>
#include <array>

namespace simulator {

namespace {

// Each row is a string whose characters are columns. The glyph's width is taken from its first
// row.
struct Glyph {
  char character;
  std::array<std::string_view, PixelFont::kGlyphHeight> rows;  // all rows of one glyph have one width
};

// Shapes chosen to differ from each other in many pixels: a flat-topped 5
// against a round S, an open 4, a flagged 1, a W with a middle stem.
constexpr std::array<Glyph, 15> kGlyphs{{
    {'-',
     {"........", "........", "........", "........", "........", "########", "########", "........", "........",
      "........", "........", "........"}},
    {'0',
     {"..######..", ".########.", "##......##", "##.....###", "##....####", "##...##.##", "##..##..##", "##.##...##",
      "####....##", "###.....##", ".########.", "..######.."}},
    {'1',
     {"...##...", "..###...", ".####...", "##.##...", "...##...", "...##...", "...##...", "...##...", "...##...",
      "...##...", "########", "########"}},
    {'2',
     {"..######..", ".########.", "##......##", "........##", ".......##.", "......##..", ".....##...", "....##....",
      "...##.....", "..##......", "##########", "##########"}},
    {'3',
     {"..######..", ".########.", "##......##", "........##", "........##", "...######.", "...######.", "........##",
      "........##", "##......##", ".########.", "..######.."}},
    {'4',
     {".....###..", "....####..", "...##.##..", "..##..##..", ".##...##..", "##....##..", "##########", "##########",
      "......##..", "......##..", "......##..", "......##.."}},
    {'5',
     {"##########", "##########", "##........", "##........", "########..", "#########.", "........##", "........##",
      "........##", "##......##", ".########.", "..######.."}},
    {'6',
     {"..######..", ".#######..", "##........", "##........", "########..", "#########.", "##......##", "##......##",
      "##......##", "##......##", ".########.", "..######.."}},
    {'7',
     {"##########", "##########", "........##", ".......##.", "......##..", ".....##...", "....##....", "....##....",
      "...##.....", "...##.....", "...##.....", "...##....."}},
    {'8',
     {"..######..", ".########.", "##......##", "##......##", ".##....##.", "..######..", ".########.", "##......##",
      "##......##", "##......##", ".########.", "..######.."}},
    {'9',
     {"..######..", ".########.", "##......##", "##......##", "##......##", "##......##", ".#########", "..########",
      "........##", "........##", "..#######.", "..######.."}},
    {'E',
     {"##########", "##########", "##........", "##........", "##........", "########..", "########..", "##........",
      "##........", "##........", "##########", "##########"}},
    {'N',
     {"##......##", "###.....##", "####....##", "##.##...##", "##.##...##", "##..##..##", "##..##..##", "##...##.##",
      "##...##.##", "##....####", "##.....###", "##......##"}},
    {'S',
     {"..######..", ".########.", "##......##", "##........", ".#####....", "..######..", "....#####.", "........##",
      "........##", "##......##", ".########.", "..######.."}},
    {'W',
     {"##......##", "##......##", "##......##", "##......##", "##..##..##", "##..##..##", "##..##..##", "##.####.##",
      "##.####.##", "####..####", "###....###", "##......##"}},
}};

// Returns nullptr for any character not in the table. Every caller treats that as "no glyph"
// rather than an error.
const Glyph* Find(char c) {
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.character == c) {
      return &glyph;
    }
  }
  return nullptr;
}

}  // namespace

// A scale below 1 is raised to 1, so Height and TextWidth are never zero or negative because of
// the scale.
PixelFont::PixelFont(int scale) : scale_(std::max(scale, 1)) {}

bool PixelFont::Has(char c) { return Find(c) != nullptr; }

int PixelFont::GlyphWidth(char c) {
  const Glyph* glyph = Find(c);
  // Reading the width from row 0 relies on every row of a glyph having the same length.
  return glyph != nullptr ? static_cast<int>(glyph->rows[0].size()) : 0;
}

bool PixelFont::Ink(char c, int x, int y) {
  const Glyph* glyph = Find(c);
  // Coordinates are checked before indexing because indexing a string_view does not check bounds.
  if (glyph == nullptr || y < 0 || y >= kGlyphHeight || x < 0 || x >= static_cast<int>(glyph->rows[0].size())) {
    return false;
  }
  return glyph->rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
}

// For example, "12" measures 8 + 2 + 10 = 20 font pixels, or 40 at scale 2. "1 2" measures 8 + 6 +
// 10 = 24 with no gaps, and "1?2" measures the same as "12".
int PixelFont::TextWidth(std::string_view text) const {
  int width = 0;
  bool previousGlyph = false;
  for (char c : text) {
    if (c == ' ') {
      width += kSpaceWidth;
      previousGlyph = false;
    } else if (Has(c)) {
      width += (previousGlyph ? kGap : 0) + GlyphWidth(c);
      previousGlyph = true;
    }
  }
  return width * scale_;
}

// The default clip is the whole bitmap, so this form is only limited by the bitmap's edges.
int PixelFont::Draw(platform::Bitmap& bitmap, int x, int y, std::string_view text, platform::COLORREF colour) const {
  return Draw(bitmap, x, y, text, colour, platform::RECT{0, 0, bitmap.Width(), bitmap.Height()});
}

int PixelFont::Draw(platform::Bitmap& bitmap, int x, int y, std::string_view text, platform::COLORREF colour,
                    const platform::RECT& clip) const {
  // Every glyph occupies the same rows, so the vertical overlap with the clip is worked out once
  // for the whole text.
  const bool rowsInClip = y < clip.bottom && y + Height() > clip.top;
  int pen = 0;  // in font pixels
  bool previousGlyph = false;
  for (char c : text) {
    if (c == ' ') {
      pen += kSpaceWidth;
      previousGlyph = false;
      continue;
    }
    const Glyph* glyph = Find(c);
    if (glyph == nullptr) {
      continue;
    }
    pen += previousGlyph ? kGap : 0;
    const int width = static_cast<int>(glyph->rows[0].size());
    const int left = x + pen * scale_;
    // A glyph lying wholly outside the clip is not drawn, but it still advances the pen. This
    // keeps later glyphs where an unclipped Draw would put them, so the pixels inside the clip
    // match the full drawing.
    if (!rowsInClip || left >= clip.right || left + width * scale_ <= clip.left) {
      pen += width;
      previousGlyph = true;
      continue;
    }
    for (int row = 0; row < kGlyphHeight; ++row) {
      for (int column = 0; column < width; ++column) {
        if (glyph->rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != '#') {
          continue;
        }
        for (int dy = 0; dy < scale_; ++dy) {
          for (int dx = 0; dx < scale_; ++dx) {
            // For example, with scale 2, pen 10, column 3 and dx 1, the pixel lands at x + 26 + 1
            // = x + 27.
            const int px = x + (pen + column) * scale_ + dx;
            const int py = y + row * scale_ + dy;
            // The check is made per pixel because a glyph can straddle the edge of the clip.
            if (px >= clip.left && px < clip.right && py >= clip.top && py < clip.bottom) {
              bitmap.SetPixel(px, py, colour);
            }
          }
        }
      }
    }
    pen += width;
    previousGlyph = true;
  }
  // The width returned equals TextWidth for the same text, whatever the clip.
  return pen * scale_;
}

}  // namespace simulator

/*
 * Checks the OCR area on small pixel grids: how a colour's greenness is scored, how a rectangle of
 * a device context becomes area pixels, how the text band is found and cut into character boxes at
 * blank columns, and when no number can be read. Draw builds an area from text rows, and Cut
 * expects the search to succeed, so most tests state pixels and boxes directly. Boxes compare as
 * left, right, top and bottom columns and rows, all inclusive. The death tests expect failed size,
 * index and template-count checks to end the program with a message naming the check and its
 * source.
 */
#include "ZAV_MatchCharacters/ZAV_AreaForOCR.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZAV_Platform/Graphics/CBitmap.h"
#include "ZAV_Platform/Graphics/CDC.h"
#include "tests/Support/FailedCheckMessage.h"

namespace {

using platform::RGB;
using Box = ZAV_AreaForOCR::ZAV_CharacterBox;

// An area drawn from text rows: '.' 0, '#' 255, digits d give d x 28 + 1
// (so '0' is 1, '4' is 113, '9' is 253), 'a' 25, 'b' 26, 'c' 127, 'd' 128.
void Draw(ZAV_AreaForOCR& area, const std::vector<std::string>& rows) {
  // The width is taken from the first row, so every row should be as long as it.
  area.ZAV_SetSize(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x) {
      const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      int value = 0;
      if (c == '#') value = 255;
      if (c >= '0' && c <= '9') value = (c - '0') * 28 + 1;
      if (c == 'a') value = 25;
      if (c == 'b') value = 26;
      if (c == 'c') value = 127;
      if (c == 'd') value = 128;
      area.ZAV_SetPixel(x, y, value);
    }
  }
}

std::vector<Box> Cut(const ZAV_AreaForOCR& area) {
  std::vector<Box> boxes;
  // The search must succeed here, so Cut suits only areas that hold a band.
  EXPECT_TRUE(area.ZAV_FindCharacters(boxes));
  return boxes;
}

}  // namespace

// The expected values fit green minus red minus blue, floored at 0: RGB(10, 100, 20) gives 100 -
// 10 - 20 = 70, and RGB(120, 200, 90) gives -10, so 0.
TEST(ZAV_AreaForOCRTest, GreenNessIsGreenAboveRedAndBlue) {
  struct Case {
    platform::COLORREF colour;
    int greenNess;
  };
  for (const Case c :
       {Case{RGB(0, 255, 0), 255}, Case{RGB(0, 200, 0), 200}, Case{RGB(120, 200, 90), 0}, Case{RGB(255, 255, 255), 0},
        Case{RGB(128, 128, 128), 0}, Case{RGB(10, 100, 20), 70}, Case{platform::CLR_INVALID, 0}}) {
    EXPECT_EQ(ZAV_AreaForOCR::ZAV_GreenNess(c.colour), c.greenNess) << std::hex << c.colour;
  }
}

TEST(ZAV_AreaForOCRTest, ReadsTheRectangleOfTheContextTopRowFirst) {
  platform::CDC dc;
  platform::CBitmap bitmap;
  dc.CreateCompatibleDC(nullptr);
  bitmap.CreateCompatibleBitmap(&dc, 10, 8);
  dc.SelectObject(&bitmap);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) {
      // Each pixel's green encodes its place as x * 10 + y, so any shift in reading shows as a
      // wrong number.
      dc.SetPixel(x, y, RGB(0, static_cast<std::uint8_t>(x * 10 + y), 0));
    }
  }
  ZAV_AreaForOCR area(nullptr);
  area.ZAV_SetSize(4, 3);
  // Corners are inclusive: columns 2 to 5 and rows 4 to 6 fill the 4 by 3 area, so area pixel (0,
  // 0) reads 24 and (3, 2) reads 56.
  area.ZAV_ReadFromCDC(&dc, 2, 5, 4, 6);
  EXPECT_EQ(area.ZAV_GetCDC(), &dc);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(area.ZAV_GetPixel(x, y), (x + 2) * 10 + (y + 4));
    }
  }
  // Beyond the bitmap the colour is invalid: no green.
  area.ZAV_SetSize(2, 1);
  // Columns 9 and 10 of a 10-wide bitmap: column 9 reads 90, and column 10 lies outside it.
  area.ZAV_ReadFromCDC(&dc, 9, 10, 0, 0);
  EXPECT_EQ(area.ZAV_GetPixel(0, 0), 90);
  EXPECT_EQ(area.ZAV_GetPixel(1, 0), 0);
}

TEST(ZAV_AreaForOCRTest, CutsTheTextBandIntoCharactersAtBlankColumns) {
  ZAV_AreaForOCR area(nullptr);
  Draw(area, {"..........", ".#..##.#..", ".#..#..###", ".#..##..#.", ".........."});
  // The band is rows 1 to 3; blank columns 2, 3 and 6 split the ink into columns 1, 4 to 5 and 7
  // to 9.
  EXPECT_EQ(Cut(area), (std::vector<Box>{{1, 1, 1, 3}, {4, 5, 1, 3}, {7, 9, 1, 3}}));
}

TEST(ZAV_AreaForOCRTest, TheBandStartsAt26AndInkAt128) {
  ZAV_AreaForOCR area(nullptr);
  // A row of 25 is outside the band, 26 inside; every character spans the whole band.
  Draw(area, {"a...a", "..b..", "#.#.#", "#.#.#", ".a..."});
  EXPECT_EQ(Cut(area), (std::vector<Box>{{0, 0, 1, 3}, {2, 2, 1, 3}, {4, 4, 1, 3}}));

  // A column whose strongest pixel in the band is 127 is blank; 128 is ink.
  Draw(area, {"#c#d#", "#c#d#"});
  EXPECT_EQ(Cut(area), (std::vector<Box>{{0, 0, 0, 1}, {2, 4, 0, 1}}));

  // Ink columns are judged inside the band only.
  Draw(area, {"#.#", "...", "bbb", "..#"});
  // Row 1 is dark yet inside, because the band runs from row 0 to row 3; column 1 peaks at only 26
  // within it, so it is blank.
  EXPECT_EQ(Cut(area), (std::vector<Box>{{0, 0, 0, 3}, {2, 2, 0, 3}}));
}

TEST(ZAV_AreaForOCRTest, ADarkAreaHoldsNoNumberAndLeavesTheValueAlone) {
  ZAV_AreaForOCR area(nullptr);
  for (const auto& rows : {std::vector<std::string>{"aaaa", "aaaa"}, std::vector<std::string>{"...."}}) {
    Draw(area, rows);
    std::vector<Box> boxes;
    // Every pixel is at most 25, so no band is found and the search itself fails.
    EXPECT_FALSE(area.ZAV_FindCharacters(boxes));
    int value = 4711;
    EXPECT_FALSE(area.ZAV_ReadNumber(value));
    EXPECT_EQ(value, 4711);
  }
  // Band rows but no ink column: no character, so no number.
  Draw(area, {"bcb"});
  // Here the search succeeds but yields no boxes, and the read still fails.
  EXPECT_TRUE(Cut(area).empty());
  int value = 0;
  EXPECT_FALSE(area.ZAV_ReadNumber(value));
}

TEST(ZAV_AreaForOCRTest, ACharacterTooBigForTheTemplateBoxIsNotRead) {
  ZAV_AreaForOCR area(nullptr);
  // One solid character 17 columns wide, too wide for the 17 by 19 templates.
  Draw(area, {std::string(17, '#')});
  int value = 0;
  EXPECT_FALSE(area.ZAV_ReadNumber(value));
}

// A failed check in the area's own source.
std::string AreaCheckFailed(const char* expression) {
  // Builds the message that a failed check of this expression in the area's source prints.
  return test_support::FailedCheck(expression, "ZAV_MatchCharacters/ZAV_AreaForOCR.cpp");
}

TEST(ZAV_AreaForOCRDeathTest, SizesAndIndicesAreChecked) {
  ZAV_AreaForOCR area(nullptr);
  EXPECT_DEATH(area.ZAV_SetSize(-1, 3), AreaCheckFailed("width >= 0"));
  EXPECT_DEATH(area.ZAV_SetSize(3, -1), AreaCheckFailed("height >= 0"));
  area.ZAV_SetSize(4, 3);
  EXPECT_DEATH(area.ZAV_GetPixel(4, 0), AreaCheckFailed("x >= 0 && x < ZAV_Width"));
  EXPECT_DEATH(area.ZAV_SetPixel(0, -1, 0), AreaCheckFailed("y >= 0 && y < ZAV_Height"));
  platform::CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // Columns 0 to 4 make 5 against a width of 4; next, rows 1 to 2 make 2 against a height of 3.
  EXPECT_DEATH(area.ZAV_ReadFromCDC(&dc, 0, 4, 0, 2), AreaCheckFailed("rx - lx + 1 == ZAV_Width"));
  EXPECT_DEATH(area.ZAV_ReadFromCDC(&dc, 0, 3, 1, 2), AreaCheckFailed("by - ty + 1 == ZAV_Height"));
}

TEST(ZAV_AreaForOCRDeathTest, RecognisingNeedsAllFifteenTemplates) {
  ZAV_MatchCharacters empty;
  ZAV_AreaForOCR area(&empty);
  Draw(area, {"##", "##"});
  int value = 0;
  // A matcher never allocated has no answers, so the one character drawn reaches the check that
  // all 15 templates are present.
  EXPECT_DEATH(area.ZAV_ReadNumber(value), AreaCheckFailed("ZAV_pMatchCharacters->ZAV_GetNAnswers() == kNAnswers"));
}

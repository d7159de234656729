/*
 * Checks how a character image is balanced into the 17 by 19 template grid: its brightness centre
 * lands on cell (8, 9), split between neighbours when it falls between pixels, the largest result
 * is stretched to 255.999, and a character that cannot fit after the move is refused. Source takes
 * rows top first and stores them bottom first, Target fills every cell with -1 so Untouched can
 * tell that a refusal wrote nothing, and At reads the target with y counted from the top. The
 * death tests expect a mismatch between a stated image size and its array to end the program.
 */
#include "ZAV_MatchCharacters/ZAV_BalanceBitmap.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZAVLIB/ZAV_Array.h"
#include "tests/Support/FailedCheckMessage.h"

namespace {

using test_support::FailedCheck;

constexpr int kTargetX = 17;
constexpr int kTargetY = 19;
constexpr const char* kBalanceFile = "ZAV_MatchCharacters/ZAV_BalanceBitmap.cpp";

// A source image given top row first, as one reads it; stored bottom row first.
ZAV_Array<unsigned char> Source(int width, const std::vector<std::vector<int>>& rowsTopFirst) {
  ZAV_Array<unsigned char> source;
  source.ZAV_Allocate(width * static_cast<int>(rowsTopFirst.size()));
  int n = 0;
  for (auto row = rowsTopFirst.rbegin(); row != rowsTopFirst.rend(); ++row) {
    EXPECT_EQ(static_cast<int>(row->size()), width);
    for (int value : *row) {
      source[n++] = static_cast<unsigned char>(value);
    }
  }
  return source;
}

ZAV_Array<double> Target(int nElements = kTargetX * kTargetY, double fill = -1.0) {
  ZAV_Array<double> target;
  target.ZAV_Allocate(nElements);
  for (int i = 0; i < nElements; ++i) {
    target[i] = fill;
  }
  return target;
}

// Row y from the top is stored row 18 - y, so the centre (8, 9) is element 17 * 9 + 8 = 161.
double At(const ZAV_Array<double>& target, int x, int y) { return target[kTargetX * (kTargetY - 1 - y) + x]; }

bool Untouched(const ZAV_Array<double>& target) {
  for (int i = 0; i < target.ZAV_GetNElements(); ++i) {
    if (target[i] != -1.0) {
      return false;
    }
  }
  return true;
}

}  // namespace

TEST(ZAV_BalanceBitmapTest, OneGreenPixelIsMovedToTheCentreWhole) {
  // The last image has its only bright pixel in a corner with a value of 200; it still lands whole
  // on the centre, stretched to 255.999.
  for (const auto& rows :
       {std::vector<std::vector<int>>{{255}}, std::vector<std::vector<int>>{{0, 0, 0}, {0, 255, 0}, {0, 0, 0}},
        std::vector<std::vector<int>>{{200, 0}, {0, 0}}}) {
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    ZAV_Array<double> target = Target();
    ZAV_BalanceBitmap balance;
    ASSERT_TRUE(balance.ZAV_Balance(width, height, Source(width, rows), kTargetX, kTargetY, target));
    for (int y = 0; y < kTargetY; ++y) {
      for (int x = 0; x < kTargetX; ++x) {
        EXPECT_DOUBLE_EQ(At(target, x, y), (x == 8 && y == 9) ? 255.999 : 0.0) << x << "," << y;
      }
    }
  }
}

TEST(ZAV_BalanceBitmapTest, AHalfPixelCentreSpreadsEachPixelOverTwoColumns) {
  ZAV_Array<double> target = Target();
  ZAV_BalanceBitmap balance;
  ASSERT_TRUE(balance.ZAV_Balance(2, 1, Source(2, {{100, 100}}), kTargetX, kTargetY, target));
  // Centre 0.5 moves to 8: the left pixel goes half to 7 and half to 8, the right half to 8 and 9.
  EXPECT_DOUBLE_EQ(At(target, 7, 9), 255.999 / 2);
  // Column 8 receives two halves, 100 in all and the largest value, so it becomes 255.999; columns
  // 7 and 9 receive 50 each, so half of that.
  EXPECT_DOUBLE_EQ(At(target, 8, 9), 255.999);
  EXPECT_DOUBLE_EQ(At(target, 9, 9), 255.999 / 2);
  EXPECT_EQ(At(target, 6, 9), 0.0);
  EXPECT_EQ(At(target, 10, 9), 0.0);
  EXPECT_EQ(At(target, 8, 8), 0.0);
  EXPECT_EQ(At(target, 8, 10), 0.0);
}

TEST(ZAV_BalanceBitmapTest, RefusesCharactersThatDoNotFitAfterCentring) {
  struct Case {
    const char* what;
    int width;
    int height;
    std::vector<int> brightRowsTopFirst;  // value of every pixel in each row, top first
    int brightColumn;                     // -1: the whole row is bright, else only that column
    bool fits;
  };
  // Fit depends on the full source size and on where its brightness centre lies: a 16-wide row
  // centred at 7.5 shifts by half a pixel and spans the 17 columns, but lit only at column 0 its
  // centre is 0, and the shift of 8 would push column 15 to 23. A source 17 wide or 19 tall is
  // refused even when centred.
  const Case cases[] = {
      {"16 wide, centred", 16, 1, {255}, -1, true},
      {"16 wide, lopsided to the left", 16, 1, {255}, 0, false},
      {"17 wide never fits", 17, 1, {255}, -1, false},
      {"18 tall, centred", 1, 18, std::vector<int>(18, 255), -1, true},
      {"19 tall never fits", 1, 19, std::vector<int>(19, 255), -1, false},
      {"centre right of column 8", 12, 1, {255}, 11, false},
      {"centre below row 9", 1, 12, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255}, -1, false},
      {"no brightness at all", 3, 3, {0, 0, 0}, -1, false},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<int>> rows;
    for (int value : c.brightRowsTopFirst) {
      // The row is lit all across, or dark but for its one lit column.
      std::vector<int> row(static_cast<std::size_t>(c.width), c.brightColumn < 0 ? value : 0);
      if (c.brightColumn >= 0) {
        row[static_cast<std::size_t>(c.brightColumn)] = value;
      }
      rows.push_back(row);
    }
    ZAV_Array<double> target = Target();
    ZAV_BalanceBitmap balance;
    EXPECT_EQ(balance.ZAV_Balance(c.width, c.height, Source(c.width, rows), kTargetX, kTargetY, target), c.fits)
        << c.what;
    if (!c.fits) {
      // A refusal must leave every cell at -1.
      EXPECT_TRUE(Untouched(target)) << c.what << ": target touched";
    }
  }
}

TEST(ZAV_BalanceBitmapTest, StretchesToTheFullRange) {
  ZAV_Array<double> target = Target();
  ZAV_BalanceBitmap balance;
  ASSERT_TRUE(balance.ZAV_Balance(3, 2, Source(3, {{40, 80, 40}, {40, 80, 40}}), kTargetX, kTargetY, target));
  double largest = 0.0;
  double smallest = 1e9;
  for (int i = 0; i < target.ZAV_GetNElements(); ++i) {
    const double v = target[i];
    largest = std::max(largest, v);
    smallest = std::min(smallest, v);
  }
  // The brightest value becomes 255.999, and cells away from the character stay at 0.
  EXPECT_DOUBLE_EQ(largest, 255.999);
  EXPECT_EQ(smallest, 0.0);
}

TEST(ZAV_BalanceBitmapDeathTest, ImageSizesMustMatchTheirArrays) {
  ZAV_Array<double> target = Target();
  const ZAV_Array<unsigned char> source = Source(5, {{255, 255, 255, 255, 255}});
  ZAV_BalanceBitmap balance;
  // The 5-pixel source is declared as 2 by 2, which is 4 pixels.
  EXPECT_DEATH(balance.ZAV_Balance(2, 2, source, kTargetX, kTargetY, target),
               FailedCheck("ZAV_SourceNPixels == source.ZAV_GetNElements()", kBalanceFile));
  ZAV_Array<double> shortTarget = Target(10);
  // Here the source fits as 1 by 5, but the target has 10 elements against 17 * 19 = 323.
  EXPECT_DEATH(balance.ZAV_Balance(1, 5, source, kTargetX, kTargetY, shortTarget),
               FailedCheck("ZAV_TargetNPixels == target.ZAV_GetNElements()", kBalanceFile));
}

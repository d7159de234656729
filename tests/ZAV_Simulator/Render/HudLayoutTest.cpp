#include "ZAV_Simulator/Render/HudLayout.h"

#include <gtest/gtest.h>

namespace simulator {
namespace {

TEST(HudLayoutTest, ScalesPointsAsTheReadersDo) {
  const HudLayout reference(1278, 933);
  EXPECT_EQ(reference.ScaleSquare(453, 280), (platform::POINT{453, 280}));
  const HudLayout half(639, 466);
  EXPECT_EQ(half.ScaleSquare(639, 466), (platform::POINT{319, 233}));
  // Offsets truncate toward zero on both sides of the centre.
  const HudLayout odd(1001, 701);
  EXPECT_EQ(odd.ScaleTape(398, 309).x, 500 + (-1 * 701) / 620);
  EXPECT_EQ(odd.ScaleTape(398, 309), (platform::POINT{499, 349}));
  EXPECT_EQ(odd.ScaleTape(400, 311), (platform::POINT{501, 351}));
}

// The heading label reader reads 12 rows either side of its search row, 2 px
// above the tape row; the fine marks stand upward from the fine row and must
// stay above that. This fixes the smallest window.
TEST(HudLayoutTest, TheSmallestWindowKeepsTheFineMarksOutOfTheLabelArea) {
  auto clear = [](int side) {
    const HudLayout layout(side, side);
    return layout.FineRowY() < layout.HeadingDotY() - 12;
  };
  EXPECT_FALSE(clear(HudLayout::kMinimumSide - 1));
  for (int side = HudLayout::kMinimumSide; side <= 3000; ++side) {
    ASSERT_TRUE(clear(side)) << side;
  }
  EXPECT_FALSE(HudLayout(1000, HudLayout::kMinimumSide - 1).Supported());
  EXPECT_TRUE(HudLayout(HudLayout::kMinimumSide, 5000).Supported());
}

// Tapes: 100 ft and 10 kt take whole numbers of pixels, the pointer lies
// above the setup's start row, and the setup's mark column crosses every mark.
TEST(HudLayoutTest, TapesSuitTheTapeSetup) {
  for (const auto& [w, h] :
       {std::pair{1024, 768}, std::pair{HudLayout::kMinimumSide, HudLayout::kMinimumSide}, std::pair{2560, 1440}}) {
    const HudLayout layout(w, h);
    const int startRow = layout.ScaleTape(0, 215).y;
    for (const HudLayout::Tape* tape : {&layout.Altitude(), &layout.Speed()}) {
      EXPECT_LT(tape->pointerY + tape->boxHalfHeight, startRow);
      EXPECT_GT(tape->bottom, startRow);
      EXPECT_GE(tape->minorLength, 6);
      EXPECT_GT(tape->majorLength, tape->minorLength);
      const int secondColumn = tape->lineX - tape->direction * (w * 9) / 1278;
      EXPECT_GT(std::abs(secondColumn - tape->lineX), 1);
      EXPECT_LT(std::abs(secondColumn - tape->lineX), std::abs(tape->boxFar - tape->lineX));
    }
    EXPECT_GE(layout.Altitude().markSpacing * 5, 60);
    EXPECT_GE(layout.Speed().markSpacing * 2, 30);
  }
}

}  // namespace
}  // namespace simulator

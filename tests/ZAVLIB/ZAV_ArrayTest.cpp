#include "ZAVLIB/ZAV_Array.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(ZAV_Array, AllocatedOnceThenEveryElementIsReachable) {
  ZAV_Array<double> samples;
  EXPECT_EQ(samples.ZAV_GetNElements(), 0);
  EXPECT_EQ(samples.ZAV_GetThePointer(), nullptr);
  samples.ZAV_Allocate(4);
  EXPECT_EQ(samples.ZAV_GetNElements(), 4);
  for (int i = 0; i < 4; ++i) {
    samples[i] = i * 1.5;
  }
  const ZAV_Array<double>& readOnly = samples;
  EXPECT_EQ(readOnly[3], 4.5);
  EXPECT_EQ(readOnly.ZAV_GetThePointer() + 3, &readOnly[3]);

  ZAV_Array<double> moved = std::move(samples);
  EXPECT_EQ(moved.ZAV_GetNElements(), 4);
  EXPECT_EQ(moved[3], 4.5);
  EXPECT_EQ(samples.ZAV_GetNElements(), 0);
}

TEST(ZAV_ArrayDeathTest, AllocatingTwiceIsAFailedCheck) {
  ZAV_Array<unsigned char> pixels;
  pixels.ZAV_Allocate(3);
  EXPECT_DEATH(pixels.ZAV_Allocate(3),
               "ZAV_Check:\n\\(ZAV_NElements == 0\\)\nis not true at\n\\.\\.\\\\ZAVLIB\\\\ZAV_Array:97");
}

TEST(ZAV_ArrayDeathTest, AllocatingAfterAnEmptyAllocationStillNeedsAnEmptyBlock) {
  ZAV_Array<unsigned char> pixels;
  pixels.ZAV_Allocate(0);
  pixels.ZAV_Allocate(2);  // still empty: allowed
  EXPECT_DEATH(pixels.ZAV_Allocate(-1), "ZAV_Array:97");
  ZAV_Array<unsigned char> fresh;
  EXPECT_DEATH(fresh.ZAV_Allocate(-1), "\\(NElements >= 0\\)");
}

TEST(ZAV_ArrayDeathTest, IndexOutsideTheArrayIsAFailedCheckOnItsOwnLine) {
  ZAV_Array<int> table;
  table.ZAV_Allocate(3);
  const ZAV_Array<int>& readOnly = table;
  EXPECT_DEATH(table[3] = 0, "\\(ElementN >= 0 && ElementN < ZAV_NElements\\)\nis not true at\n.*ZAV_Array:162");
  EXPECT_DEATH((void)readOnly[-1], "\\(ElementN >= 0 && ElementN < ZAV_NElements\\)\nis not true at\n.*ZAV_Array:152");
}

}  // namespace

#include "ZAVLIB/ZAV_Check.h"

#include <gtest/gtest.h>

namespace {

TEST(ZAV_Check, TrueConditionHasNoEffect) { ZAV_Check(true, "1 == 1", "..\\ZAVLIB\\ZAV_Array", 97); }

TEST(ZAV_CheckDeathTest, FalseConditionShowsExpressionFileAndLineOnFourLinesAndEnds) {
  EXPECT_DEATH(ZAV_Check(false, "ZAV_NElements == 0", "..\\ZAVLIB\\ZAV_Array", 97),
               "ZAV_Check:\n\\(ZAV_NElements == 0\\)\nis not true at\n\\.\\.\\\\ZAVLIB\\\\ZAV_Array:97");
}

}  // namespace

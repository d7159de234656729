#include "ZAVLIB/ZAV_Check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ZAV_Check, TrueConditionHasNoEffect) { ZAV_CHECK(1 + 1 == 2); }

TEST(ZAV_CheckDeathTest, FalseConditionShowsExpressionFileAndLineOnFourLinesAndEnds) {
  const int line = __LINE__ + 1;  // the line of the check below
  const auto onePlusOneIsThree = [] { ZAV_CHECK(1 + 1 == 3); };
  EXPECT_DEATH(onePlusOneIsThree(),
               "ZAV_Check:\n\\(1 \\+ 1 == 3\\)\nis not true at\ntests/ZAVLIB/ZAV_CheckTest\\.cpp:" +
                   std::to_string(line) + "\n");
}

}  // namespace

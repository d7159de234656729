#include "ZAVLIB/ZAV_Check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The condition may have effects: the check must evaluate it once, not again for its message.
TEST(ZAV_Check, ATrueConditionIsEvaluatedOnceAndTheProgramGoesOn) {
  int evaluations = 0;
  ZAV_CHECK(++evaluations == 1);
  EXPECT_EQ(evaluations, 1);
}

TEST(ZAV_CheckDeathTest, FalseConditionShowsExpressionFileAndLineOnFourLinesAndEnds) {
  const int line = __LINE__ + 1;  // the line of the check below
  const auto onePlusOneIsThree = [] { ZAV_CHECK(1 + 1 == 3); };
  EXPECT_DEATH(onePlusOneIsThree(),
               "ZAV_Check:\n\\(1 \\+ 1 == 3\\)\nis not true at\ntests/ZAVLIB/ZAV_CheckTest\\.cpp:" +
                   std::to_string(line) + "\n");
}

}  // namespace

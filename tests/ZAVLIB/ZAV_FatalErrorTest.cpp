/*
 * Death tests for ZAV_FatalError, which prefixes its formatted text, reports that there is no
 * debugger and exits with code 1. They also cover ZAV_CHECK_ARRAY, which is fatal only for an
 * index outside 0 to count - 1.
 */
#include "ZAVLIB/ZAV_FatalError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(ZAV_FatalErrorDeathTest, FormatsWithItsPrefixTellsThereIsNoDebuggerAndExitsWithOne) {
  EXPECT_EXIT(ZAV_FatalError("bad waypoint %i of %s", 3, "plan.txt"), testing::ExitedWithCode(1),
              "Ornavel: ZAV_FatalError bad waypoint 3 of plan.txt\nOrnavel: No debugger\n");
}

TEST(ZAV_CheckArrayDeathTest, OnlyIndicesOutsideTheTableAreFatalWithTheFourArguments) {
  const int line = __LINE__ + 1;  // the line of the check below
  const auto checkIndex = [](int n) { ZAV_CHECK_ARRAY(3, n); };
  // 0 and 2 are the two ends of the valid range for a count of 3. Reaching std::exit(0) shows that
  // the check returned.
  for (int n : {0, 2}) {
    EXPECT_EXIT(
        {
          checkIndex(n);
          std::exit(0);
        },
        testing::ExitedWithCode(0), "")
        << n;
  }
  // 3 and 4 lie above the range, and -1 and INT_MIN below it. INT_MIN is written as -2147483647 -
  // 1 because 2147483648 does not fit in an int.
  for (int n : {3, 4, -1, -2147483647 - 1}) {
    EXPECT_EXIT(checkIndex(n), testing::ExitedWithCode(1),
                "ZAV_FatalError ZAV_CheckArray\\(3:Na, " + std::to_string(n) +
                    ":n, tests/ZAVLIB/ZAV_FatalErrorTest\\.cpp:file, " + std::to_string(line) + ":lineN\\)")
        << n;
  }
}

}  // namespace

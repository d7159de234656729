#include "ZAVLIB/ZAV_FatalError.h"

#include <gtest/gtest.h>

namespace {

TEST(ZAV_FatalErrorDeathTest, FormatsWithItsPrefixTellsThereIsNoDebuggerAndExitsWithOne) {
  EXPECT_EXIT(ZAV_FatalError("bad waypoint %i of %s", 3, "plan.txt"), testing::ExitedWithCode(1),
              "Ornavel: ZAV_FatalError bad waypoint 3 of plan.txt\nOrnavel: No debugger\n");
}

TEST(ZAV_CheckArray, IndicesInsideTheTablePass) {
  for (int n = 0; n < 3; ++n) {
    ZAV_CheckArray(3, n, "ZAV_AutoPilot\\ZAV_AutoPilotCalculations", 120);
  }
}

TEST(ZAV_CheckArrayDeathTest, IndicesOutsideTheTableAreFatalWithTheFourArguments) {
  const int outside[] = {3, 4, -1, -2147483647 - 1};
  for (int n : outside) {
    EXPECT_EXIT(ZAV_CheckArray(3, n, "ZAV_AutoPilot\\ZAV_AutoPilotCalculations", 120), testing::ExitedWithCode(1),
                "ZAV_FatalError ZAV_CheckArray\\(3:Na, " + std::to_string(n) +
                    ":n, ZAV_AutoPilot\\\\ZAV_AutoPilotCalculations:file, 120:lineN\\)")
        << n;
  }
}

}  // namespace

#include "ZAVLIB/ZAV_BreakIntoDebugger.h"

#include <gtest/gtest.h>

namespace {

// The tests run without a debugger (a traced run would stop at the breakpoint).
TEST(ZAV_BreakIntoDebugger, WithoutADebuggerTellsTheUserOnlyWhenGivenAText) {
  if (ZAV_IsDebuggerPresent()) {
    GTEST_SKIP() << "runs only without a debugger";
  }
  testing::internal::CaptureStderr();
  ZAV_BreakIntoDebugger("");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  testing::internal::CaptureStderr();
  ZAV_BreakIntoDebugger("waypoint list broken");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Ornavel: No debugger\n");
}

}  // namespace

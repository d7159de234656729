/*
 * Checks which value each operation returns: Increment and Add give the new value, while
 * ExchangeAdd and Set give the old one. The counter wraps as a 32-bit integer.
 */
#include "ZAVLIB/ZAV_InterlockedLong.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ZAV_InterlockedLong, OperationsGiveOldOrNewValueAsDocumented) {
  ZAV_InterlockedLong value;
  EXPECT_EQ(value.ZAV_GetTheValue(), 0);
  EXPECT_EQ(value.ZAV_Increment(), 1);
  EXPECT_EQ(value.ZAV_Add(5), 6);
  // Returns 6, the value before adding, while the stored value becomes 10.
  EXPECT_EQ(value.ZAV_ExchangeAdd(4), 6);
  EXPECT_EQ(value.ZAV_GetTheValue(), 10);
  EXPECT_EQ(value.ZAV_Set(-3), 10);
  EXPECT_EQ(value.ZAV_GetTheValue(), -3);
  EXPECT_EQ(ZAV_InterlockedLong(42).ZAV_GetTheValue(), 42);
}

TEST(ZAV_InterlockedLong, WrapsLikeTheHardwareWord) {
  ZAV_InterlockedLong value(std::numeric_limits<std::int32_t>::max());
  // INT_MAX + 1 wraps to INT_MIN, and adding -1 wraps back to INT_MAX.
  EXPECT_EQ(value.ZAV_Increment(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(value.ZAV_Add(-1), std::numeric_limits<std::int32_t>::max());
}

}  // namespace

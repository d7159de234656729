/*
 * Checks that ZAV_Diagnostic_Type holds no value until its first ZAV_Set, keeps any later value,
 * and fails the ZAV_HasAValueFlag check when read while empty.
 */
#include "ZAVLIB/ZAV_Diagnostic_Type.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "tests/Support/FailedCheckMessage.h"

namespace {

static_assert(std::is_trivially_copyable_v<ZAV_Diagnostic_Type<double>>, "must travel in a two-counter object");

TEST(ZAV_Diagnostic_Type, HasAValueFromTheFirstSetOn) {
  ZAV_Diagnostic_Type<double> altitude;
  EXPECT_FALSE(altitude.ZAV_HasAValue());
  altitude.ZAV_Set(1500.0);
  EXPECT_TRUE(altitude.ZAV_HasAValue());
  EXPECT_EQ(altitude.ZAV_GetTheValue(), 1500.0);
  // Setting 0.0 shows that presence is kept by a flag and not by a non-zero value.
  altitude.ZAV_Set(0.0);
  EXPECT_TRUE(altitude.ZAV_HasAValue());
  EXPECT_EQ(altitude.ZAV_GetTheValue(), 0.0);
}

TEST(ZAV_Diagnostic_TypeDeathTest, ReadingAnAbsentValueIsAFailedCheck) {
  const ZAV_Diagnostic_Type<bool> gearDown;
  EXPECT_DEATH((void)gearDown.ZAV_GetTheValue(),
               test_support::FailedCheck("ZAV_HasAValueFlag", "ZAVLIB/ZAV_Diagnostic_Type.h"));
}

}  // namespace

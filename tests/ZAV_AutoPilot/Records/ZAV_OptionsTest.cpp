#include "ZAV_AutoPilot/Records/ZAV_Options.h"

#include <gtest/gtest.h>

// The program keeps no settings between runs, so these are what every run
// starts with.
TEST(ZAV_OptionsTest, StartWithTheirBuiltInDefaults) {
  EXPECT_TRUE(ZAV_ScanHUDEnabled.load());
  EXPECT_TRUE(ZAV_AutoSensitivityEnabled.load());
  EXPECT_TRUE(ZAV_COMAPIReadingEnabled.load());
  EXPECT_FALSE(ZAV_SaveBitmapsEnabled.load());
  EXPECT_FALSE(ZAV_BeepsEnabled.load());
  EXPECT_FALSE(ZAV_ProbeAboveCentre.load());
  EXPECT_FALSE(ZAV_FastCOMAPI.load());
}

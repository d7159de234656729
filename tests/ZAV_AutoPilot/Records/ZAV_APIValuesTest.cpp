#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(ZAV_APIValuesTest, StartsWithoutAnEstimateAndWithoutAWindow) {
  const ZAV_APIValues values;
  EXPECT_FALSE(values.HasAPIAltitude || values.HasAPIGroundAltitude || values.HasAPIHeading ||
               values.HasAPIHeightAboveGround || values.HasAPILatitude || values.HasAPILongitude);
  EXPECT_EQ(values.RenderWindow, 0u);
  EXPECT_EQ(values.TimeOfReading, 0.0);
  EXPECT_EQ(values.VersionBuild, 0);
}

TEST(ZAV_APIValuesTest, ThirtyTwoWordsCarryTheWholeRecord) {
  ZAV_APIValues values;
  values.FocusPointLatitude = 47.5;
  values.HasAPILongitude = true;
  values.APILongitude = -122.25;
  values.RenderWindow = 0x1234;
  values.VersionBuild = 4711;

  std::uint32_t words[32];
  std::memcpy(words, &values, sizeof words);
  ZAV_APIValues copy;
  std::memcpy(&copy, words, sizeof words);

  EXPECT_EQ(copy.FocusPointLatitude, 47.5);
  EXPECT_TRUE(copy.HasAPILongitude);
  EXPECT_EQ(copy.APILongitude, -122.25);
  EXPECT_EQ(copy.RenderWindow, 0x1234u);
  EXPECT_EQ(copy.VersionBuild, 4711);
}

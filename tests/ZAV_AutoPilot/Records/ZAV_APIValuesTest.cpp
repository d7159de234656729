#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ZAVLIB/ZAV_InterlockedObject.h"

TEST(ZAV_APIValuesTest, StartsWithoutAnEstimateAndWithoutAWindow) {
  const ZAV_APIValues values;
  EXPECT_FALSE(values.HasAPIAltitude || values.HasAPIGroundAltitude || values.HasAPIHeading ||
               values.HasAPIHeightAboveGround || values.HasAPILatitude || values.HasAPILongitude);
  EXPECT_EQ(values.RenderWindow, 0u);
  EXPECT_EQ(values.TimeOfReading, 0.0);
  EXPECT_EQ(values.VersionBuild, 0);
}

// The COM interface thread hands a reading on as the address of an interlocked object in a
// message's WPARAM; the reader must get every byte, the last words too.
TEST(ZAV_APIValuesTest, AReadingTravelsWholeThroughItsInterlockedObject) {
  ZAV_APIValues values;
  values.FocusPointLatitude = 47.5;
  values.HasAPIAltitude = true;
  values.HasAPILongitude = true;
  values.APILongitude = -122.25;
  values.TimeOfReading = 1012.5;
  values.RenderWindow = 0x1234;
  values.VersionMajor = 7;
  values.VersionBuild = 4711;
  ZAV_InterlockedObject<ZAV_APIValues> object;
  object.ZAV_Write(values);

  ZAV_APIValues copy;
  ASSERT_TRUE(ZAV_InterlockedObject<ZAV_APIValues>::ZAV_FromWParam(object.ZAV_AsWParam())->ZAV_Read(copy));

  EXPECT_EQ(std::memcmp(&copy, &values, sizeof values), 0);
  EXPECT_EQ(copy.VersionBuild, 4711);
}

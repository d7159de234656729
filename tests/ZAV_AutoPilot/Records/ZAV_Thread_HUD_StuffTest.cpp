/*
 * Checks the HUD reading record: each measured value has its own Has flag, ZAV_HasAnything is true
 * when any one of the seven flags is set, and ZAV_ClearFlags drops the flags but keeps the last
 * measured values. Before each read the flags are cleared, so after the read they say which values
 * that read produced.
 */
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"

#include <gtest/gtest.h>

TEST(ZAV_Thread_HUD_StuffTest, StartsWithoutAnyReading) {
  const ZAV_Thread_HUD_Stuff record;
  EXPECT_FALSE(record.ZAV_HasAnything());
  EXPECT_EQ(record.ZAV_Measured_HUD_Altitude, 0.0);
  EXPECT_EQ(record.ZAV_HUDCentre, (platform::POINT{0, 0}));
  EXPECT_EQ(record.ZAV_MeasurementTimer, 0.0);
}

TEST(ZAV_Thread_HUD_StuffTest, ClearingTheFlagsKeepsTheLastValues) {
  ZAV_Thread_HUD_Stuff record;
  record.ZAV_HasSpeed = true;
  record.ZAV_Measured_HUD_Speed = 123.0;
  record.ZAV_HasBank = true;
  record.ZAV_Measured_HUD_Bank = -20.0;

  record.ZAV_ClearFlags();

  EXPECT_FALSE(record.ZAV_HasAnything());
  EXPECT_EQ(record.ZAV_Measured_HUD_Speed, 123.0);
  EXPECT_EQ(record.ZAV_Measured_HUD_Bank, -20.0);
}

// Each flag is tried alone on a fresh record, so no single flag can be left out of ZAV_HasAnything
// unnoticed.
TEST(ZAV_Thread_HUD_StuffTest, AnyOneFlagMakesTheRecordWorthPublishing) {
  bool ZAV_Thread_HUD_Stuff::*const flags[] = {
      &ZAV_Thread_HUD_Stuff::ZAV_HasAltitude,      &ZAV_Thread_HUD_Stuff::ZAV_HasBank,
      &ZAV_Thread_HUD_Stuff::ZAV_HasHeading,       &ZAV_Thread_HUD_Stuff::ZAV_HasSpeed,
      &ZAV_Thread_HUD_Stuff::ZAV_HasVerticalSpeed, &ZAV_Thread_HUD_Stuff::ZAV_HasInnerGauge,
      &ZAV_Thread_HUD_Stuff::ZAV_HasThrottle};
  for (auto flag : flags) {
    ZAV_Thread_HUD_Stuff record;
    record.*flag = true;
    EXPECT_TRUE(record.ZAV_HasAnything());
  }
}

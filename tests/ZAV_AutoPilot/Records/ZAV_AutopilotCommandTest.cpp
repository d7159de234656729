/*
 * Exercises ZAV_AutopilotCommand, a record whose fields each pair a value with a stamp, where a
 * newer stamp means a later change. Each setter gives its field a fresh stamp, and ZAV_SetDefaults
 * restamps every field in field order. Switching on one member of an exclusive pair (altitude or
 * vertical speed, heading or bank) clears the other with its own new stamp. ZAV_Merge takes each
 * field from whichever copy stamped it last and reports whether anything changed. ZAV_Publish and
 * ZAV_MergeFrom carry a copy between threads through an interlocked object, and gains are held as
 * packed numbers.
 */
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>

#include "ZAV_AutoPilot/Records/ZAV_PackedNumber.h"
#include "tests/Support/FailedCheckMessage.h"

namespace {

// A fresh record has stamp 0 on its fields, so merging it into any other record takes nothing (see
// the merge test below).
TEST(ZAV_AutopilotCommand, ConstructedRecordHoldsTheDefaultsUnstamped) {
  const ZAV_AutopilotCommand command;
  EXPECT_EQ(command.ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_STOPPED);
  EXPECT_EQ(command.ZAV_Mode().ZAV_GetStamp(), 0);
  EXPECT_EQ(command.ZAV_Aircraft().ZAV_GetTheValue(), 0);
  EXPECT_FALSE(command.ZAV_AltitudeIsCommanded().ZAV_GetTheValue());
  EXPECT_EQ(command.ZAV_HeadingCommanded().ZAV_GetTheValue(), 0.0);
  EXPECT_EQ(command.ZAV_PIDAlgorithmN().ZAV_GetTheValue(), 12);
  EXPECT_EQ(command.ZAV_StickYAlgorithmN().ZAV_GetTheValue(), 1);
  EXPECT_EQ(command.ZAV_Gain(ZAV_CONTROLLER_VERTICALSPEED, 2).ZAV_GetTheValue(), 0);
  EXPECT_EQ(command.ZAV_Transparency().ZAV_GetTheValue(), 254);
  EXPECT_EQ(command.ZAV_Sensitivity().ZAV_GetTheValue(), 100);
  EXPECT_EQ(command.ZAV_GoogleEarthWindow().ZAV_GetTheValue(), 0u);
}

// ZAV_SetDefaults both resets the values and stamps each field anew, so the defaults win a later
// merge against the changes they replace.
TEST(ZAV_AutopilotCommand, SetDefaultsRestoresEveryFieldWithStampsInFieldOrder) {
  ZAV_AutopilotCommand command;
  command.ZAV_SetMode(ZAV_MODE_FLYING);
  command.ZAV_SetHeadingIsCommanded(true);
  command.ZAV_SetGainValue(ZAV_CONTROLLER_BANK, 0, -7.0);
  command.ZAV_SetSensitivity(30);
  command.ZAV_SetDefaults();

  EXPECT_EQ(command.ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_STOPPED);
  EXPECT_FALSE(command.ZAV_HeadingIsCommanded().ZAV_GetTheValue());
  EXPECT_EQ(command.ZAV_Gain(ZAV_CONTROLLER_BANK, 0).ZAV_GetTheValue(), 0);
  EXPECT_EQ(command.ZAV_Sensitivity().ZAV_GetTheValue(), 100);
  // One new stamp per field, in order: mode first, the window last, 39 apart.
  const std::int32_t first = command.ZAV_Mode().ZAV_GetStamp();
  // Stamps are consecutive in field order. The gain table follows the stick algorithm directly:
  // Gain(0,0) is first+14 and the last vertical-speed gain is first+31, which leaves first+32 to
  // first+38 for the fields after the table.
  EXPECT_EQ(command.ZAV_Aircraft().ZAV_GetStamp(), first + 1);
  EXPECT_EQ(command.ZAV_StickYAlgorithmN().ZAV_GetStamp(), first + 13);
  EXPECT_EQ(command.ZAV_Gain(0, 0).ZAV_GetStamp(), first + 14);
  EXPECT_EQ(command.ZAV_Gain(ZAV_CONTROLLER_VERTICALSPEED, 2).ZAV_GetStamp(), first + 31);
  EXPECT_EQ(command.ZAV_GoogleEarthWindow().ZAV_GetStamp(), first + 38);
}

// One exclusive pair: the setter under test, the partner's setter and the partner's getter, all as
// member pointers.
struct ExclusiveCase {
  const char* name;
  void (ZAV_AutopilotCommand::*setOn)(bool);
  void (ZAV_AutopilotCommand::*setPartner)(bool);
  const ZAV_StampedValue<bool>& (ZAV_AutopilotCommand::*partner)() const;
};

TEST(ZAV_AutopilotCommand, SettingOneOfAnExclusivePairClearsThePartnerWithANewerStamp) {
  const ExclusiveCase cases[] = {
      {"altitude clears vertical speed", &ZAV_AutopilotCommand::ZAV_SetAltitudeIsCommanded,
       &ZAV_AutopilotCommand::ZAV_SetVerticalSpeedIsCommanded, &ZAV_AutopilotCommand::ZAV_VerticalSpeedIsCommanded},
      {"vertical speed clears altitude", &ZAV_AutopilotCommand::ZAV_SetVerticalSpeedIsCommanded,
       &ZAV_AutopilotCommand::ZAV_SetAltitudeIsCommanded, &ZAV_AutopilotCommand::ZAV_AltitudeIsCommanded},
      {"heading clears bank", &ZAV_AutopilotCommand::ZAV_SetHeadingIsCommanded,
       &ZAV_AutopilotCommand::ZAV_SetBankIsCommanded, &ZAV_AutopilotCommand::ZAV_BankIsCommanded},
      {"bank clears heading", &ZAV_AutopilotCommand::ZAV_SetBankIsCommanded,
       &ZAV_AutopilotCommand::ZAV_SetHeadingIsCommanded, &ZAV_AutopilotCommand::ZAV_HeadingIsCommanded},
  };
  // A new record for each pair, so no stamps carry over from earlier cases.
  for (const ExclusiveCase& c : cases) {
    ZAV_AutopilotCommand command;
    // Speed is set only as a bystander: the exclusive switch must not touch it.
    command.ZAV_SetSpeedIsCommanded(true);
    (command.*c.setPartner)(true);
    const std::int32_t before = (command.*c.partner)().ZAV_GetStamp();
    (command.*c.setOn)(true);
    EXPECT_FALSE((command.*c.partner)().ZAV_GetTheValue()) << c.name;
    // A newer stamp on the cleared partner lets a merge carry the clearing to other copies.
    EXPECT_GT((command.*c.partner)().ZAV_GetStamp(), before) << c.name;
    EXPECT_TRUE(command.ZAV_SpeedIsCommanded().ZAV_GetTheValue()) << c.name;
    // Switching off leaves the partner alone.
    (command.*c.setPartner)(true);
    const std::int32_t partnerStamp = (command.*c.partner)().ZAV_GetStamp();
    (command.*c.setOn)(false);
    EXPECT_TRUE((command.*c.partner)().ZAV_GetTheValue()) << c.name;
    // An unchanged stamp shows the partner was not rewritten at all, not even with its old value.
    EXPECT_EQ((command.*c.partner)().ZAV_GetStamp(), partnerStamp) << c.name;
  }
}

// Speed belongs to no exclusive pair, so switching it on leaves both altitude and heading set.
TEST(ZAV_AutopilotCommand, SpeedIsCommandedStandsAlone) {
  ZAV_AutopilotCommand command;
  command.ZAV_SetAltitudeIsCommanded(true);
  command.ZAV_SetHeadingIsCommanded(true);
  command.ZAV_SetSpeedIsCommanded(true);
  EXPECT_TRUE(command.ZAV_AltitudeIsCommanded().ZAV_GetTheValue());
  EXPECT_TRUE(command.ZAV_HeadingIsCommanded().ZAV_GetTheValue());
}

// ZAV_Merge returns false when it takes nothing. That covers merging with itself (equal stamps),
// with a copy whose stamps are all older or equal, and with a fresh record whose stamps are 0.
TEST(ZAV_AutopilotCommand, MergingItselfOrAnOlderCopyChangesNothing) {
  ZAV_AutopilotCommand mine;
  mine.ZAV_SetDefaults();
  // Copied right after the defaults, so both later sets leave this copy strictly older in those
  // fields.
  const ZAV_AutopilotCommand older = mine;
  mine.ZAV_SetHeadingCommanded(270.0);
  mine.ZAV_SetGainValue(ZAV_CONTROLLER_HEADING, 0, -4.0);
  const ZAV_AutopilotCommand before = mine;

  EXPECT_FALSE(mine.ZAV_Merge(mine));
  EXPECT_TRUE(mine == before);
  EXPECT_FALSE(mine.ZAV_Merge(older));
  EXPECT_TRUE(mine == before);
  EXPECT_FALSE(mine.ZAV_Merge(ZAV_AutopilotCommand()));
  EXPECT_TRUE(mine == before);
}

// Both copies set the heading, and the main window's later 180 wins in either direction of merge.
// Only the flying copy sets altitude, so its 3000 wins too.
TEST(ZAV_AutopilotCommand, MergeTakesEachFieldFromWhoeverSetItLast) {
  ZAV_AutopilotCommand mainWindow;
  mainWindow.ZAV_SetDefaults();
  ZAV_AutopilotCommand flying = mainWindow;

  flying.ZAV_SetHeadingCommanded(90.0);       // a sequence turns
  mainWindow.ZAV_SetHeadingCommanded(180.0);  // then the user does
  flying.ZAV_SetAltitudeCommanded(3000.0);    // the sequence climbs afterwards

  ZAV_AutopilotCommand flyingAfter = flying;
  EXPECT_TRUE(flyingAfter.ZAV_Merge(mainWindow));
  EXPECT_EQ(flyingAfter.ZAV_HeadingCommanded().ZAV_GetTheValue(), 180.0);
  // The winning stamp is copied with the value rather than renewed, which is what lets the two
  // merged copies compare equal.
  EXPECT_EQ(flyingAfter.ZAV_HeadingCommanded().ZAV_GetStamp(), mainWindow.ZAV_HeadingCommanded().ZAV_GetStamp());
  EXPECT_EQ(flyingAfter.ZAV_AltitudeCommanded().ZAV_GetTheValue(), 3000.0);

  ZAV_AutopilotCommand mainAfter = mainWindow;
  EXPECT_TRUE(mainAfter.ZAV_Merge(flying));
  EXPECT_EQ(mainAfter.ZAV_HeadingCommanded().ZAV_GetTheValue(), 180.0);
  EXPECT_EQ(mainAfter.ZAV_AltitudeCommanded().ZAV_GetTheValue(), 3000.0);
  // Both sides now agree, and merging again is idempotent.
  EXPECT_TRUE(mainAfter == flyingAfter);
  EXPECT_FALSE(mainAfter.ZAV_Merge(flyingAfter));
}

// The flying copy never set its altitude flag (stamp 0), so the altitude that gets cleared here is
// cleared by the merge keeping the pair exclusive, not by a newer altitude field.
TEST(ZAV_AutopilotCommand, ExclusivePairsStayExclusiveAcrossAMerge) {
  ZAV_AutopilotCommand mainWindow;
  ZAV_AutopilotCommand flying;
  mainWindow.ZAV_SetAltitudeIsCommanded(true);
  flying.ZAV_SetVerticalSpeedIsCommanded(true);
  mainWindow.ZAV_Merge(flying);
  EXPECT_FALSE(mainWindow.ZAV_AltitudeIsCommanded().ZAV_GetTheValue());
  EXPECT_TRUE(mainWindow.ZAV_VerticalSpeedIsCommanded().ZAV_GetTheValue());
}

// -0.2 * sqrt(35) is about -1.1832, which packs to mantissa -12 with 1 place and reads back as
// -1.2.
TEST(ZAV_AutopilotCommand, GainsAreStoredPacked) {
  ZAV_AutopilotCommand command;
  command.ZAV_SetGainValue(ZAV_CONTROLLER_BANK, 0, -0.2 * std::sqrt(35.0));
  EXPECT_EQ(command.ZAV_Gain(ZAV_CONTROLLER_BANK, 0).ZAV_GetTheValue(), ZAV_MakePackedNumber(-12, 1));
  EXPECT_DOUBLE_EQ(command.ZAV_GetGainValue(ZAV_CONTROLLER_BANK, 0), -1.2);
  // ZAV_SetGain stores an already packed number as it is, with no repacking.
  command.ZAV_SetGain(ZAV_CONTROLLER_STEERING, 1, ZAV_MakePackedNumber(99, 0));
  EXPECT_EQ(command.ZAV_GetGainValue(ZAV_CONTROLLER_STEERING, 1), 99.0);
}

// An out-of-range controller index or gain index ends the process with code 1 and a failed-check
// message that names the command's source file.
TEST(ZAV_AutopilotCommandDeathTest, GainIndexOutsideTheTableIsFatal) {
  const ZAV_AutopilotCommand command;
  constexpr const char* kCommandFile = "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.cpp";
  EXPECT_EXIT((void)command.ZAV_Gain(ZAV_NCONTROLLERS, 0), testing::ExitedWithCode(1),
              test_support::FailedCheckArray(6, 6, kCommandFile));
  EXPECT_EXIT((void)command.ZAV_Gain(0, -1), testing::ExitedWithCode(1),
              test_support::FailedCheckArray(3, -1, kCommandFile));
}

// On each step the main copy sets a newer heading and publishes it, and a separate thread merges
// it in, so every merge has something to take.
TEST(ZAV_AutopilotCommandConcurrency, PublishedCopiesMergeOnTheOtherThread) {
  ZAV_AutopilotCommand mainWindow;
  mainWindow.ZAV_SetDefaults();
  ZAV_InterlockedObject<ZAV_AutopilotCommand> fromMainWindow;
  ZAV_AutopilotCommand flying;
  for (int step = 1; step <= 200; ++step) {
    mainWindow.ZAV_SetHeadingCommanded(step);
    mainWindow.ZAV_Publish(fromMainWindow);
    // The join ensures that flying is read here only after the other thread has finished with it.
    std::thread([&] { ASSERT_TRUE(flying.ZAV_MergeFrom(fromMainWindow)); }).join();
    EXPECT_EQ(flying.ZAV_HeadingCommanded().ZAV_GetTheValue(), step);
  }
  // The first merge brought over every stamped default, and each later one brought the heading, so
  // the copies end up equal, stamps included.
  EXPECT_TRUE(flying == mainWindow);
}

}  // namespace

/*
 * Checks ZAV_HUDReaders in two ways: two pure angle helpers against fixed value tables, then
 * ZAV_FindHUD and ZAV_ReadHUD against windows on a virtual desktop that carry no HUD. The failure
 * fixture resets the desktop around each test and builds the readers on its own matcher.
 * ZAV_FindHUD reports through the int code it fills, while ZAV_ReadHUD reports by throwing
 * ZAV_ErrorType. The last test turns on the global bitmap dump and checks the single capture file
 * it writes.
 */
#include "ZAV_AutoPilot/ScreenReading/ZAV_HUDReaders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScreenReadingTestWindow.h"
#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAVLIB/ZAV_WriteBitmapFile.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "tests/Support/TempFolder.h"

namespace {

using screenreading_test::TestWindow;

struct HeadingCase {
  double coarse, fine, expected;
};

class CombineHeadingTest : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(CombineHeadingTest, RoundsCoarseMinusFineToTensAndAddsFineBack) {
  const HeadingCase& c = GetParam();
  // Each case traces the rule in the test name and wraps the result into 0..360. For example, 5 −
  // (−4) = 9 rounds to 10, and adding −4 gives 6. Likewise −3 − 4 = −7 rounds to −10, and adding 4
  // gives −6, which wraps to 354. And 0.4 − 0.5 = −0.1 rounds to 0, and adding 0.5 gives 0.5.
  EXPECT_NEAR(ZAV_HUDReaders::ZAV_CombineHeading(c.coarse, c.fine), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, CombineHeadingTest,
                         ::testing::Values(HeadingCase{123.0, 3.0, 123.0}, HeadingCase{5.0, -4.0, 6.0},
                                           HeadingCase{358.0, 4.0, 354.0}, HeadingCase{0.0, 4.0, 4.0},
                                           HeadingCase{-3.0, 4.0, 354.0}, HeadingCase{368.0, 2.0, 12.0},
                                           HeadingCase{-20.6, 0.3, 340.3}, HeadingCase{359.6, -0.5, 359.5},
                                           HeadingCase{0.4, 0.5, 0.5}));

TEST(FoldBankTest, BringsTheBankIntoHalfCircles) {
  EXPECT_DOUBLE_EQ(ZAV_HUDReaders::ZAV_FoldBank(190.0), -170.0);
  EXPECT_DOUBLE_EQ(ZAV_HUDReaders::ZAV_FoldBank(-200.0), 160.0);
  // Both ends of the half circle stay as they are: 180 is not turned into −180, nor −180 into 180.
  EXPECT_DOUBLE_EQ(ZAV_HUDReaders::ZAV_FoldBank(180.0), 180.0);
  EXPECT_DOUBLE_EQ(ZAV_HUDReaders::ZAV_FoldBank(-180.0), -180.0);
  // Here two full turns must come off: 570 − 720 = −150.
  EXPECT_DOUBLE_EQ(ZAV_HUDReaders::ZAV_FoldBank(570.0), -150.0);
  EXPECT_DOUBLE_EQ(ZAV_HUDReaders::ZAV_FoldBank(-45.0), -45.0);
}

class FindHUDFailureTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Desktop().Reset(); }
  void TearDown() override { platform::Desktop().Reset(); }

  ZAV_MatchCharacters matcher;
  // readers keeps the matcher's address, so matcher must be declared first so that it is built
  // before readers.
  ZAV_HUDReaders readers{&matcher};
  ZAV_Thread_HUD_Stuff record;
  int code = 0;
};

TEST_F(FindHUDFailureTest, WithoutAWindowHandleTheCodeIsMinusOne) {
  EXPECT_FALSE(readers.ZAV_FindHUD(0, record, code));
  EXPECT_EQ(code, -1);
}

TEST_F(FindHUDFailureTest, AHandleThatIsNoWindowIsMinusThreeAndAsksForTheWindowAgain) {
  int asked = 0;
  readers.ZAV_OnRenderWindowLost = [&asked] { ++asked; };
  EXPECT_FALSE(readers.ZAV_FindHUD(0x777, record, code));
  EXPECT_EQ(code, -3);
  EXPECT_EQ(asked, 1);
}

TEST_F(FindHUDFailureTest, AClientAreaPartlyLeftOfTheScreenIsMinusSix) {
  TestWindow window(-10, 100, 800, 620);
  window.Show();
  EXPECT_FALSE(readers.ZAV_FindHUD(window.Handle(), record, code));
  EXPECT_EQ(code, -6);
}

TEST_F(FindHUDFailureTest, AWindowWithoutHUDFailsTheSetupsThatSearch) {
  TestWindow window(100, 100, 1278, 933);
  window.Show();
  EXPECT_FALSE(readers.ZAV_FindHUD(window.Handle(), record, code));
  // Altitude, speed, inner gauge and throttle search for green; the others
  // are placed by geometry alone.
  EXPECT_EQ(code, 0x1 | 0x100 | 0x400 | 0x800);
  // A failed search leaves no client rectangle behind for later reads.
  EXPECT_FALSE(readers.ZAV_ClientRectOnScreen.ZAV_HasAValue());
}

TEST_F(FindHUDFailureTest, ReadingWithoutAHUDIsCantFindHUD) {
  TestWindow window(100, 100, 1278, 933);
  window.Show();
  try {
    readers.ZAV_ReadHUD(window.Handle(), record, [] { return 1.0; });
    FAIL() << "no error thrown";
  } catch (ZAV_ErrorType error) {
    EXPECT_EQ(static_cast<int>(error), 4);
  }
  EXPECT_FALSE(record.ZAV_HasAnything());
}

TEST_F(FindHUDFailureTest, WithSaveBitmapsOnTheWindowCaptureIsDumpedAtClientSize) {
  const test_support::TempFolder folder("ornavel-findhud-dump");
  ZAV_BitmapDumpFolder() = folder.Path().string() + "/";
  TestWindow window(100, 100, 640, 480);
  window.Show();
  ZAV_SaveBitmapsEnabled = true;
  readers.ZAV_FindHUD(window.Handle(), record, code);
  ZAV_SaveBitmapsEnabled = false;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename().string().substr(8), "_ZAV_CaptureGoogleEarthWindow.bmp");
  // The size is a 54-byte BMP header plus 24-bit rows; 640 × 3 = 1920 bytes is already a multiple
  // of four, so the rows carry no padding.
  EXPECT_EQ(std::filesystem::file_size(files[0]), 54u + 640u * 3u * 480u);
}

}  // namespace

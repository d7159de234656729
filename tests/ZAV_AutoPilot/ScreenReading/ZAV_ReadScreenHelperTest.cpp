/*
 * Exercises ZAV_ReadScreenHelper against windows drawn pixel by pixel on a virtual desktop that is
 * reset around every test. Each test draws into a TestWindow frame, shows it, configures one
 * reader through a single setup call (gauge, tape, bank or number area), and then reads by window
 * handle, or from a dumped file in the replay test. The gauge and tape tests pin down the search
 * order and the arithmetic of the result. The bank tests follow a drawn arc from four edge
 * readers. The rest cover capture sizing, on-screen marking that a second call undoes, bitmap
 * dumps through the global folder and flag, and checks that end the program.
 */
#include "ZAV_AutoPilot/ScreenReading/ZAV_ReadScreenHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ScreenReadingTestWindow.h"
#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAVLIB/ZAV_WriteBitmapFile.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_FindGreen.h"
#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "ZAV_Platform/Units/Units.h"
#include "tests/Support/FailedCheckMessage.h"
#include "tests/Support/TempFolder.h"

namespace {

using platform::POINT;
using platform::RGB;
using screenreading_test::TestWindow;

constexpr platform::COLORREF kGreen = RGB(0, 255, 0);

// A tape searching up and down from the reference point, a small number area
// about what it finds, 10 pixels per unit.
ZAV_ReadScreenHelper::ZAV_TapeSetup Tape(POINT windowOrigin, int screenLx, int screenRx, int screenTy, int screenBy,
                                         POINT refPoint, int searchLimit) {
  // screenLx..screenBy are screen coordinates, windowOrigin is the client origin on screen, and
  // refPoint lies relative to the rectangle's top-left corner.
  return {.windowOrigin = windowOrigin,
          .screenLx = screenLx,
          .screenRx = screenRx,
          .screenTy = screenTy,
          .screenBy = screenBy,
          .refPoint = refPoint,
          .pStep1 = &ZAV_Up,
          .pStep2 = &ZAV_Down,
          .searchLimit = searchLimit,
          .dlx = 0,
          .drx = 1,
          .dty = -1,
          .dby = 1,
          .numberMultiplier = 1.0,
          .pixelsPerStep = 10,
          .scale = 1.0};
}

class ReadScreenHelperTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Desktop().Reset(); }
  void TearDown() override { platform::Desktop().Reset(); }

  ZAV_MatchCharacters matcher;
};

// A one-column gauge 21 rows high at x = 10, end marks at rows 0 and 20, the
// midpoint at row 10.
struct GaugeCase {
  const char* name;
  int markRow;  // -1: no marker between the ends
  // Whether rows 0 and 20 are green, which gives the two searches something to stop on.
  bool endMarks;
  bool expectRead;
  double expected;
};

class GaugeTest : public ReadScreenHelperTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(GaugeTest, ReadsTheSignedPositionOfTheNearerMark) {
  const GaugeCase& c = GetParam();
  TestWindow window(100, 100, 40, 40);
  // Frame rows 5 and 25 are gauge rows 0 and 20, because the gauge's top and bottom are set to 5
  // and 25 below.
  if (c.endMarks) {
    window.Frame().SetPixel(10, 5, kGreen);
    window.Frame().SetPixel(10, 25, kGreen);
  }
  if (c.markRow >= 0) window.Frame().SetPixel(10, 5 + c.markRow, kGreen);
  window.Show();
  ZAV_ReadScreenHelper reader(&matcher);
  // The last two arguments scale and shift the fraction: every expected value except the midpoint
  // case is fraction × 1000 + 77.
  reader.ZAV_SetGauge(10, 10, 5, 25, &ZAV_Up, &ZAV_Down, 10, 1, 1000.0, 77.0);
  double value = -1.0;
  EXPECT_EQ(reader.ZAV_ReadGauge(value, window.Handle()), c.expectRead);
  if (c.expectRead) {
    EXPECT_NEAR(value, c.expected, 1e-9);
  } else {
    // A failed read leaves the output untouched.
    EXPECT_EQ(value, -1.0);
  }
}

// The cases fix the formula. With d1 the distance found upward and d2 the distance found downward,
// d1 < d2 gives −d1 / (d1 + d2), and otherwise the result is d2 / (d1 + d2). MarkBelow has d1 = 10
// and d2 = 4, so it gives 4 / 14. The midpoint case expects a bare 0.0, without the scale and
// shift.
INSTANTIATE_TEST_SUITE_P(Cases, GaugeTest,
                         ::testing::Values(
                             // The midpoint pixel itself green: 0.0 whatever the offset.
                             GaugeCase{"MarkOnTheMidpoint", 10, true, true, 0.0},
                             // 3 above the midpoint, the bottom end 10 below: -3 / 13.
                             GaugeCase{"MarkAbove", 7, true, true, -3.0 / 13.0 * 1000.0 + 77.0},
                             // 4 below, the top end 10 above: 4 / 14.
                             GaugeCase{"MarkBelow", 14, true, true, 4.0 / 14.0 * 1000.0 + 77.0},
                             // No marker: both ends 10 away, d1 >= d2 gives +0.5.
                             GaugeCase{"NoMarker", -1, true, true, 0.5 * 1000.0 + 77.0},
                             // Nothing green up the column: the search runs off the capture.
                             GaugeCase{"NoMarks", -1, false, false, 0.0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ReadScreenHelperTest, GaugeWithMarksThreeAboveAndSevenBelowReadsMinusThreeTenths) {
  TestWindow window(0, 0, 20, 20);
  window.Frame().SetPixel(4, 4, kGreen);
  window.Frame().SetPixel(4, 14, kGreen);
  window.Show();
  ZAV_ReadScreenHelper reader(&matcher);
  // Rows 0..14, midpoint 7: d1 = 3, d2 = 7.
  reader.ZAV_SetGauge(4, 4, 0, 14, &ZAV_Up, &ZAV_Down, 8, 1, 1.0, 0.0);
  double value = 0.0;
  ASSERT_TRUE(reader.ZAV_ReadGauge(value, window.Handle()));
  // d1 < d2, so the value is −3 / (3 + 7), scaled by 1 and shifted by 0.
  EXPECT_NEAR(value, -0.3, 1e-12);
}

// The alternating search of the tape reader: which green point it reaches
// first. Number reading is not involved; the point is kept before it.
struct SearchCase {
  const char* name;
  int limit;
  std::vector<int> greenOffsets;  // rows relative to the reference point
  bool expectFound;
  int expectedOffset;
};

class TapeSearchTest : public ReadScreenHelperTest, public ::testing::WithParamInterface<SearchCase> {};

// Together the cases give the search order: the start, then down 1, up 1, down 2, up 2 and so on
// up to the limit, then a final step down to limit + 1. At limit 0 only down 1 follows the start.
TEST_P(TapeSearchTest, TestsStartThenSecondThenFirstDirectionOutward) {
  const SearchCase& c = GetParam();
  TestWindow window(50, 60, 60, 60);
  // RGB(0, 64, 0) is the dimmest green the search accepts, as the next test shows; each offset is
  // drawn at client row 30 + offset.
  for (int offset : c.greenOffsets) window.Frame().SetPixel(20, 30 + offset, RGB(0, 64, 0));
  window.Show();
  ZAV_ReadScreenHelper reader(&matcher);
  // Rectangle x 10..30, y 10..50 of the client; reference (10, 20) in it.
  reader.ZAV_SetTape(Tape(POINT{50, 60}, 60, 80, 70, 110, POINT{10, 20}, c.limit));
  double value = 0.0;
  reader.ZAV_ReadTape(value, window.Handle());
  ASSERT_EQ(reader.ZAV_PointWherePureGreenWasFound.ZAV_HasAValue(), c.expectFound);
  if (c.expectFound) {
    EXPECT_EQ(reader.ZAV_PointWherePureGreenWasFound.ZAV_GetTheValue(), (POINT{10, 20 + c.expectedOffset}));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TapeSearchTest,
                         ::testing::Values(SearchCase{"StartItself", 3, {0, 1, -1}, true, 0},
                                           SearchCase{"SecondDirectionBeforeFirst", 3, {1, -1}, true, 1},
                                           SearchCase{"NearerFirstDirectionBeforeFartherSecond", 3, {-1, 2}, true, -1},
                                           SearchCase{"LimitZeroTestsOneStepDown", 0, {1}, true, 1},
                                           SearchCase{"LimitZeroDoesNotTestUp", 0, {-1}, false, 0},
                                           SearchCase{"LastPassTestsOneMoreDown", 2, {3}, true, 3},
                                           SearchCase{"LastPassStopsAtLimitUp", 2, {-2}, true, -2},
                                           SearchCase{"BeyondTheLimitUpIsNotSeen", 2, {-3}, false, 0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ReadScreenHelperTest, TapeSearchIgnoresGreensThatAreNotGreenEnough) {
  TestWindow window(0, 0, 40, 40);
  window.Frame().SetPixel(10, 19, RGB(0, 63, 0));   // too dark
  window.Frame().SetPixel(10, 21, RGB(1, 255, 0));  // some red
  window.Frame().SetPixel(10, 18, RGB(0, 255, 1));  // some blue
  window.Frame().SetPixel(10, 23, RGB(0, 64, 0));
  window.Show();
  ZAV_ReadScreenHelper reader(&matcher);
  // Rows 18, 19 and 21 lie nearer than 23 but are rejected: green 63 is too dark, and any red or
  // blue rules a pixel out. Row 23 is offset +3, within the limit of 5.
  reader.ZAV_SetTape(Tape(POINT{0, 0}, 0, 30, 0, 39, POINT{10, 20}, 5));
  double value = 0.0;
  reader.ZAV_ReadTape(value, window.Handle());
  ASSERT_TRUE(reader.ZAV_PointWherePureGreenWasFound.ZAV_HasAValue());
  EXPECT_EQ(reader.ZAV_PointWherePureGreenWasFound.ZAV_GetTheValue(), (POINT{10, 23}));
}

// A pure green arc about (cx, cy): the ring of pixels whose distance from the
// centre lies within half the thickness of the radius, between two angles
// (degrees, counter-clockwise, y up).
void DrawArc(platform::Bitmap& bitmap, double cx, double cy, double radius, double thickness, double from, double to) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const double dx = x - cx;
      const double dy = cy - y;
      if (std::abs(std::hypot(dx, dy) - radius) > thickness / 2.0) continue;
      double angle = std::atan2(dy, dx) * 180.0 / platform::kPi;
      while (angle < from) angle += 360.0;
      // Shifting the angle into from..from + 360 lets arcs that cross the ±180 seam be tested with
      // a single comparison.
      if (angle <= to) bitmap.SetPixel(x, y, kGreen);
    }
  }
}

class BankWalkerTest : public ReadScreenHelperTest, public ::testing::WithParamInterface<double> {};

// The four readers on an attitude square of the 1278 x 933 reference at its
// own size, as the HUD setup places them; the first one that reads gives
// the bank.
TEST_P(BankWalkerTest, SomeReaderFollowsTheArcToItsEnd) {
  const double bank = GetParam();
  TestWindow window(0, 0, 1278, 933);
  // The arc spans 120° centred on 90 + bank degrees, so a change of bank turns it about the
  // square's centre.
  DrawArc(window.Frame(), 639.0, 466.0, 186.5, 1.5, 30.0 + bank, 150.0 + bank);
  window.Show();
  struct Reader {
    int lx, rx, ty, by;
    POINT start, end;
    const ZAV_BankPatternTable* table;
  };
  // Each start–end segment is 10 pixels long and straddles the circle of radius 186.5. For
  // example, 639 − 186.5 = 452.5 lies between x 448 and 458, 639 + 186.5 = 825.5 between 821 and
  // 831, 466 − 186.5 = 279.5 between y 275 and 285, and 466 + 186.5 = 652.5 between 648 and 658.
  const Reader readers[] = {{448, 555, 297, 635, {448, 466}, {458, 466}, &ZAV_BankPatternLeft},
                            {724, 831, 297, 635, {831, 466}, {821, 466}, &ZAV_BankPatternRight},
                            {470, 808, 275, 382, {639, 275}, {639, 285}, &ZAV_BankPatternTop},
                            {470, 808, 551, 658, {639, 658}, {639, 648}, &ZAV_BankPatternBottom}};
  bool read = false;
  double value = 0.0;
  for (const Reader& r : readers) {
    ZAV_ReadScreenHelper reader(&matcher);
    reader.ZAV_SetBank(POINT{639, 466}, r.lx, r.rx, r.ty, r.by, r.start, &ZAV_Right, r.end);
    if (reader.ZAV_ReadBank(value, window.Handle(), *r.table)) {
      read = true;
      break;
    }
  }
  ASSERT_TRUE(read);
  // Wrapping the difference into −180..180 means a bank of −180 read as 180 gives an error of 0.
  double error = value - bank;
  while (error > 180.0) error -= 360.0;
  while (error < -180.0) error += 360.0;
  EXPECT_LT(std::abs(error), 1.0) << "read " << value;
}

// The values cover every quadrant, both sides of the ±180 seam, and points near multiples of 30
// and 90.
INSTANTIATE_TEST_SUITE_P(AcrossTheCircle, BankWalkerTest,
                         ::testing::Values(-180.0, -170.0, -150.5, -135.0, -120.0, -95.0, -60.0, -45.3, -30.0, -10.0,
                                           0.0, 2.5, 29.9, 30.0, 45.0, 60.0, 87.0, 90.0, 93.0, 120.0, 150.0, 179.0));

TEST_F(ReadScreenHelperTest, BankReaderFailsWhenTheLineIsNotBetweenStartAndEnd) {
  TestWindow window(0, 0, 200, 200);
  window.Frame().SetPixel(100, 30, kGreen);  // just past the search's end
  window.Show();
  ZAV_ReadScreenHelper reader(&matcher);
  reader.ZAV_SetBank(POINT{100, 100}, 20, 180, 10, 60, POINT{100, 10}, &ZAV_Down, POINT{100, 30});
  double value = 123.0;
  EXPECT_FALSE(reader.ZAV_ReadBank(value, window.Handle(), ZAV_BankPatternTop));
  // A failed bank read leaves the output untouched.
  EXPECT_EQ(value, 123.0);
}

TEST_F(ReadScreenHelperTest, BankReaderMarksItsProbesInTheCapture) {
  TestWindow window(0, 0, 1278, 933);
  DrawArc(window.Frame(), 639.0, 466.0, 186.5, 1.5, 30.0, 150.0);
  window.Show();
  ZAV_ReadScreenHelper reader(&matcher);
  reader.ZAV_SetBank(POINT{639, 466}, 470, 808, 275, 382, POINT{639, 275}, &ZAV_Down, POINT{639, 285});
  double value = 0.0;
  ASSERT_TRUE(reader.ZAV_ReadBank(value, window.Handle(), ZAV_BankPatternTop));
  // Probed green pixels read back as their complement, magenta.
  int marked = 0;
  // The count runs over the reader's own capture, whose size ZAV_CaptureWidth and
  // ZAV_CaptureHeight give after the read.
  for (int y = 0; y < reader.ZAV_CaptureHeight.ZAV_GetTheValue(); ++y) {
    for (int x = 0; x < reader.ZAV_CaptureWidth.ZAV_GetTheValue(); ++x) {
      if (reader.ZAV_GetCDC().GetPixel(x, y) == RGB(255, 0, 255)) ++marked;
    }
  }
  EXPECT_GT(marked, 0);
}

TEST_F(ReadScreenHelperTest, RenderWindowGoneDuringABankReadingIsBadGERenderWindow) {
  ZAV_ReadScreenHelper reader(&matcher);
  reader.ZAV_SetBank(POINT{100, 100}, 20, 180, 10, 60, POINT{100, 10}, &ZAV_Down, POINT{100, 30});
  TestWindow window(0, 0, 200, 200);
  window.Show();
  double value = 0.0;
  // The first read runs on the live window; only the read after Close must throw, with error value
  // 1.
  reader.ZAV_ReadBank(value, window.Handle(), ZAV_BankPatternTop);
  window.Close();
  try {
    reader.ZAV_ReadBank(value, window.Handle(), ZAV_BankPatternTop);
    FAIL() << "no error thrown";
  } catch (ZAV_ErrorType error) {
    EXPECT_EQ(static_cast<int>(error), 1);
  }
}

TEST_F(ReadScreenHelperTest, CaptureFollowsANewSetupOfAnotherSize) {
  TestWindow window(30, 40, 100, 80);
  for (int x = 0; x < 100; ++x) {
    // Each pixel encodes its own position, with red = x and green = y, so a captured pixel shows
    // which client pixel it came from.
    for (int y = 0; y < 80; ++y)
      window.Frame().SetPixel(x, y, RGB(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7));
  }
  window.Show();
  ZAV_ReadScreenHelper reader(&matcher);
  // This sets the number area to x 10..19, y 20..24 in client coordinates. That gives a 10 × 5
  // capture whose (0, 0) is client (10, 20) and whose (9, 4) is client (19, 24).
  reader.ZAV_SetNumberArea(10, 19, 20, 24);
  ASSERT_TRUE(reader.ZAV_PrepareGoogleEarthVars(window.Handle()));
  EXPECT_EQ(reader.ZAV_GetCDC().GetPixel(0, 0), RGB(10, 20, 7));
  EXPECT_EQ(reader.ZAV_GetCDC().GetPixel(9, 4), RGB(19, 24, 7));
  // Column 10 lies outside the 10-pixel-wide capture.
  EXPECT_EQ(reader.ZAV_GetCDC().GetPixel(10, 4), platform::CLR_INVALID);

  // A 40 × 20 area: the clip box shows the capture resized instead of kept at 10 × 5.
  reader.ZAV_SetNumberArea(50, 89, 60, 79);
  ASSERT_TRUE(reader.ZAV_PrepareGoogleEarthVars(window.Handle()));
  platform::RECT clip;
  reader.ZAV_GetCDC().GetClipBox(&clip);
  EXPECT_EQ(clip, (platform::RECT{0, 0, 40, 20}));
  EXPECT_EQ(reader.ZAV_GetCDC().GetPixel(39, 19), RGB(89, 79, 7));
}

TEST_F(ReadScreenHelperTest, ShowAreaWithoutFlashTwiceLeavesTheWindowAsItWas) {
  TestWindow window(0, 0, 50, 50);
  window.Frame().SetPixel(12, 13, kGreen);
  window.Show();
  ZAV_ReadScreenHelper reader(&matcher);
  reader.ZAV_SetNumberArea(10, 20, 10, 20);
  // ShowArea inverts the inclusive area 10..20 on screen. Green becomes magenta, (20, 20) becomes
  // the complement of the background, and (9, 13), outside the area, is untouched.
  reader.ZAV_ShowArea(window.Handle(), false);
  EXPECT_EQ(window.OnScreen(12, 13), RGB(255, 0, 255));
  EXPECT_EQ(window.OnScreen(9, 13), RGB(20, 30, 60));
  EXPECT_EQ(window.OnScreen(20, 20), RGB(255 - 20, 255 - 30, 255 - 60));
  // Inverting a second time restores the original pixels.
  reader.ZAV_ShowArea(window.Handle(), false);
  EXPECT_EQ(window.OnScreen(12, 13), kGreen);
  EXPECT_EQ(window.OnScreen(20, 20), RGB(20, 30, 60));
}

TEST_F(ReadScreenHelperTest, ShowPointMarksADiscOfRadiusTenAndUndoesItself) {
  TestWindow window(0, 0, 60, 60, RGB(0, 0, 0));
  window.Show();
  // ShowPoint is static and marks the screen itself; on black the disc reads as RGB(128, 128,
  // 128).
  ZAV_ReadScreenHelper::ZAV_ShowPoint(window.Handle(), 30, 30);
  int marked = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) marked += window.OnScreen(x, y) == RGB(128, 128, 128) ? 1 : 0;
  }
  EXPECT_EQ(marked, 313);  // (dx, dy) in -9..9 with dx^2 + dy^2 < 101
  // (9, 4) gives 81 + 16 = 97, inside the disc; (9, 5) gives 106, outside it.
  EXPECT_EQ(window.OnScreen(30 + 9, 30 + 4), RGB(128, 128, 128));
  EXPECT_EQ(window.OnScreen(30 + 9, 30 + 5), RGB(0, 0, 0));
  // A second call at the same point restores black.
  ZAV_ReadScreenHelper::ZAV_ShowPoint(window.Handle(), 30, 30);
  EXPECT_EQ(window.OnScreen(30, 30), RGB(0, 0, 0));
}

TEST_F(ReadScreenHelperTest, ReplayOfADumpedBankCaptureReadsTheSameAngle) {
  const test_support::TempFolder folder("ornavel-replay");
  ZAV_BitmapDumpFolder() = folder.Path().string() + "/";
  TestWindow window(0, 0, 1278, 933);
  DrawArc(window.Frame(), 639.0, 466.0, 186.5, 1.5, 40.0, 160.0);
  window.Show();
  ZAV_ReadScreenHelper reader(&matcher);
  reader.ZAV_SetBank(POINT{639, 466}, 470, 808, 275, 382, POINT{639, 275}, &ZAV_Down, POINT{639, 285});
  ASSERT_TRUE(reader.ZAV_PrepareGoogleEarthVars(window.Handle()));
  // This dumps the prepared capture under the label replay, so the directory scan below finds just
  // this file.
  ASSERT_TRUE(ZAV_WriteBitmapFile(&reader.ZAV_GetCDC(), reader.ZAV_CaptureWidth.ZAV_GetTheValue(),
                                  reader.ZAV_CaptureHeight.ZAV_GetTheValue(), "replay"));
  double live = 0.0;
  ASSERT_TRUE(reader.ZAV_ReadBank(live, window.Handle(), ZAV_BankPatternTop));
  std::string file;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) file = entry.path().string();
  double replayed = 0.0;
  // The file overload reads the dumped bitmap and must reach exactly the live angle; a missing
  // file returns false.
  ASSERT_TRUE(reader.ZAV_ReadBank(replayed, file, ZAV_BankPatternTop));
  EXPECT_EQ(replayed, live);
  EXPECT_FALSE(reader.ZAV_ReadBank(replayed, (folder / "missing.bmp").string(), ZAV_BankPatternTop));
}

TEST_F(ReadScreenHelperTest, WithSaveBitmapsOnABankReadingDumpsItsCaptureAndItsTrace) {
  const test_support::TempFolder folder("ornavel-dump");
  ZAV_BitmapDumpFolder() = folder.Path().string() + "/";
  TestWindow window(0, 0, 1278, 933);
  DrawArc(window.Frame(), 639.0, 466.0, 186.5, 1.5, 30.0, 150.0);
  window.Show();
  ZAV_ReadScreenHelper reader(&matcher);
  reader.ZAV_SetBank(POINT{639, 466}, 470, 808, 275, 382, POINT{639, 275}, &ZAV_Down, POINT{639, 285});
  ZAV_SaveBitmapsEnabled = true;
  double value = 0.0;
  const bool read = reader.ZAV_ReadBank(value, window.Handle(), ZAV_BankPatternTop);
  ZAV_SaveBitmapsEnabled = false;
  ASSERT_TRUE(read);
  std::vector<std::string> labels;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    // The first eight characters of each name are a prefix dropped before comparing. Directory
    // order is unspecified, which is why the labels are sorted.
    labels.push_back(entry.path().filename().string().substr(8));
  }
  std::sort(labels.begin(), labels.end());
  EXPECT_EQ(labels, (std::vector<std::string>{"_ZAV_ReadScreenHelper.bmp",
                                              "_ZAV_ReadScreenHelper_ZAV_PrepareGoogleEarthVars.bmp"}));
}

using ReadScreenHelperDeathTest = ReadScreenHelperTest;

// A failed check in the reader's own source.
std::string ReaderCheckFailed(const char* expression) {
  // Builds the death message expected when a check in the reader's source file fails.
  return test_support::FailedCheck(expression, "ZAV_AutoPilot/ScreenReading/ZAV_ReadScreenHelper.cpp");
}

TEST_F(ReadScreenHelperDeathTest, BrokenInvariantsEndTheProgram) {
  TestWindow window(0, 0, 50, 50);
  window.Show();
  // A zero window handle fails the handle check while the capture is being prepared.
  EXPECT_DEATH(
      {
        ZAV_ReadScreenHelper reader(&matcher);
        reader.ZAV_SetNumberArea(0, 9, 0, 9);
        reader.ZAV_PrepareGoogleEarthVars(0);
      },
      ReaderCheckFailed("GoogleEarth_RenderHwnd != 0"));
  // Setting dlx to 2 against drx 1 breaks their order, which the tape read checks.
  EXPECT_DEATH(
      {
        ZAV_ReadScreenHelper reader(&matcher);
        ZAV_ReadScreenHelper::ZAV_TapeSetup setup = Tape(POINT{0, 0}, 0, 9, 0, 9, POINT{5, 5}, 3);
        setup.dlx = 2;  // beyond drx
        reader.ZAV_SetTape(setup);
        double value = 0.0;
        reader.ZAV_ReadTape(value, window.Handle());
      },
      ReaderCheckFailed("ZAV_dlx.ZAV_GetTheValue() <= ZAV_drx.ZAV_GetTheValue()"));
  // Reading a gauge that was never set touches an empty value, which fails inside the value
  // wrapper, not the reader.
  EXPECT_DEATH(
      {
        ZAV_ReadScreenHelper reader(&matcher);
        double value = 0.0;
        reader.ZAV_ReadGauge(value, window.Handle());
      },
      test_support::FailedCheck("ZAV_HasAValueFlag", "ZAVLIB/ZAV_Diagnostic_Type.h"));
  // Up and down swapped: the mark found "above" lies below.
  window.Frame().SetPixel(5, 30, kGreen);
  window.Frame().SetPixel(5, 5, kGreen);
  window.Show();
  EXPECT_DEATH(
      {
        ZAV_ReadScreenHelper reader(&matcher);
        reader.ZAV_SetGauge(5, 5, 0, 40, &ZAV_Down, &ZAV_Up, 20, 1, 1.0, 0.0);
        double value = 0.0;
        reader.ZAV_ReadGauge(value, window.Handle());
      },
      ReaderCheckFailed("d1 >= 0"));
}

}  // namespace

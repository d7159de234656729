/*
 * Exercises the pixel searches that walk a line from a start point in fixed steps. Bounded
 * searches test the start and stop before the end point, which must lie on the line.
 * Stepping-first searches step before they test and run until they leave the bitmap. The Green
 * variants stop on the first pure green pixel, and the NotGreen variants stop on the first pixel
 * that is not pure green. Out coordinates are written only on success and may be omitted.
 */
#include "ZAV_AutoPilot/ScreenReading/ZAV_FindGreen.h"

#include <gtest/gtest.h>

#include <string>

#include "ZAV_Platform/Graphics/CBitmap.h"
#include "ZAV_Platform/Graphics/CDC.h"
#include "tests/Support/FailedCheckMessage.h"

namespace {

using platform::RGB;

// A row of 10 pixels: 0..2 dark, 3..5 pure green, 6 nearly green, 7..9 dark.
class FindGreenTest : public ::testing::Test {
 protected:
  // A memory context with a 10x1 bitmap gives the searches a fixed row to walk.
  void SetUp() override {
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 10, 1));
    // The previous bitmap is kept so TearDown can select it back before deleting this one.
    old = dc.SelectObject(&bitmap);
    for (int x = 3; x <= 5; ++x) dc.SetPixel(x, 0, ZAV_PureGreen);
    dc.SetPixel(6, 0, RGB(0, 254, 0));
  }
  void TearDown() override {
    dc.SelectObject(old);
    bitmap.DeleteObject();
    dc.DeleteDC();
  }

  platform::CDC dc;
  platform::CBitmap bitmap;
  platform::CBitmap* old = nullptr;
};

enum class Variant { ToGreenBounded, PastGreenBounded, ToGreenSteppingFirst, PastGreenSteppingFirst };

struct SearchCase {
  const char* name;
  Variant variant;
  int start, step, end;
  bool expectFound;
  int expectedX;
};

class FindGreenCases : public FindGreenTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(FindGreenCases, StopWhereTheTableSays) {
  const SearchCase& c = GetParam();
  // -99 is off the row, so a write on failure would show.
  int x = -99;
  int y = -99;
  bool found = false;
  switch (c.variant) {
    case Variant::ToGreenBounded:
      found = ZAV_FindGreen(&dc, c.start, 0, c.step, 0, c.end, 0, &x, &y);
      break;
    case Variant::PastGreenBounded:
      found = ZAV_FindNotGreen(&dc, c.start, 0, c.step, 0, c.end, 0, &x, &y);
      break;
    case Variant::ToGreenSteppingFirst:
      found = ZAV_FindGreenSteppingFirst(&dc, c.start, 0, c.step, 0, &x, &y);
      break;
    case Variant::PastGreenSteppingFirst:
      found = ZAV_FindNotGreenSteppingFirst(&dc, c.start, 0, c.step, 0, &x, &y);
      break;
  }
  ASSERT_EQ(found, c.expectFound);
  if (found) {
    EXPECT_EQ(x, c.expectedX);
    EXPECT_EQ(y, 0);
  } else {
    EXPECT_EQ(x, -99);  // nothing written on failure
  }
}

// Traces on the row: a bounded search from 0 to 3 fails because the end point 3 is never tested,
// and stepping first from 5 tests 6 through 9 and leaves the bitmap. A NotGreen search from -5
// fails instead of reporting its off-bitmap start, so leaving the bitmap ends the search rather
// than counting as "not green".
INSTANTIATE_TEST_SUITE_P(
    Cases, FindGreenCases,
    ::testing::Values(SearchCase{"BoundedTestsTheStart", Variant::ToGreenBounded, 3, 1, 9, true, 3},
                      SearchCase{"BoundedFindsGreenAhead", Variant::ToGreenBounded, 0, 1, 9, true, 3},
                      SearchCase{"BoundedLeftward", Variant::ToGreenBounded, 9, -1, 0, true, 5},
                      SearchCase{"BoundedStopsBeforeTheEnd", Variant::ToGreenBounded, 0, 1, 3, false, 0},
                      SearchCase{"BoundedStartAtEndFails", Variant::ToGreenBounded, 4, 1, 4, false, 0},
                      SearchCase{"BoundedNearlyGreenIsNotGreen", Variant::ToGreenBounded, 6, 1, 9, false, 0},
                      SearchCase{"PastBoundedFindsTheFarEdge", Variant::PastGreenBounded, 3, 1, 9, true, 6},
                      SearchCase{"PastBoundedOnDarkStopsAtOnce", Variant::PastGreenBounded, 1, 1, 9, true, 1},
                      SearchCase{"PastBoundedEndInsideTheGreen", Variant::PastGreenBounded, 3, 1, 5, false, 0},
                      SearchCase{"SteppingFirstDoesNotTestTheStart", Variant::ToGreenSteppingFirst, 5, 1, 0, false, 0},
                      SearchCase{"SteppingFirstFindsTheNearEdge", Variant::ToGreenSteppingFirst, 0, 1, 0, true, 3},
                      SearchCase{"SteppingFirstLeftward", Variant::ToGreenSteppingFirst, 8, -1, 0, true, 5},
                      SearchCase{"SteppingFirstFailsOffTheBitmap", Variant::ToGreenSteppingFirst, 7, 1, 0, false, 0},
                      SearchCase{"PastSteppingFirst", Variant::PastGreenSteppingFirst, 2, 1, 0, true, 6},
                      SearchCase{"PastSteppingFirstFromInside", Variant::PastGreenSteppingFirst, 4, -1, 0, true, 2},
                      SearchCase{"PastSteppingFirstFailsOffTheBitmap", Variant::PastGreenSteppingFirst, -5, -1, 0,
                                 false, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The y output is null here, and the second call passes no outputs at all.
TEST_F(FindGreenTest, OutCoordinatesMayBeOmitted) {
  int x = 0;
  EXPECT_TRUE(ZAV_FindGreen(&dc, 0, 0, 1, 0, 9, 0, &x, nullptr));
  EXPECT_EQ(x, 3);
  EXPECT_TRUE(ZAV_FindNotGreenSteppingFirst(&dc, 3, 0, 1, 0));
}

// The search treats only RGB(0,255,0) as green. "Green enough" needs red and blue at zero and
// green of at least 64.
TEST(ZAV_GreenTest, PureGreenAndGreenEnough) {
  EXPECT_TRUE(ZAV_IsPureGreen(RGB(0, 255, 0)));
  EXPECT_FALSE(ZAV_IsPureGreen(RGB(0, 254, 0)));
  EXPECT_FALSE(ZAV_IsPureGreen(platform::CLR_INVALID));
  EXPECT_TRUE(ZAV_IsGreenEnough(RGB(0, 64, 0)));
  EXPECT_TRUE(ZAV_IsGreenEnough(RGB(0, 200, 0)));
  EXPECT_FALSE(ZAV_IsGreenEnough(RGB(0, 63, 0)));
  EXPECT_FALSE(ZAV_IsGreenEnough(RGB(1, 255, 0)));
  EXPECT_FALSE(ZAV_IsGreenEnough(RGB(0, 255, 1)));
  EXPECT_FALSE(ZAV_IsGreenEnough(platform::CLR_INVALID));
}

// Stepping by 2 from 0 visits 8 and then 10, so it never lands on 9. Stepping from 5 toward larger
// x moves away from 0. Both fail the on-the-line check.
TEST_F(FindGreenTest, BoundedSearchWhoseEndIsOffTheLineIsABrokenInvariant) {
  const std::string endOffTheLine = test_support::FailedCheck("EndIsOnTheLine(x, y, stepX, stepY, endX, endY)",
                                                              "ZAV_AutoPilot/ScreenReading/ZAV_FindGreen.cpp");
  EXPECT_DEATH(ZAV_FindGreen(&dc, 0, 0, 2, 0, 9, 0), endOffTheLine);
  EXPECT_DEATH(ZAV_FindGreen(&dc, 5, 0, 1, 0, 0, 0), endOffTheLine);
}

}  // namespace

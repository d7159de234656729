/*
 * Checks ZAV_ScalePoint, which maps a point laid out for a reference size into a client rectangle.
 * The offset from the reference centre is scaled by the client's smaller side over the reference's
 * smaller side, truncated toward zero, and added to the client centre. The cases cover identity,
 * halving, a moved window, and wide and tall windows.
 */
#include "ZAV_AutoPilot/ScreenReading/ZAV_ScalePoint.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::POINT;
using platform::RECT;

struct ScaleCase {
  const char* name;
  // Client rectangle in screen coordinates; its centre moves with it.
  RECT client;
  int referenceWidth, referenceHeight;
  POINT in;
  POINT expected;
};

class ZAV_ScalePointTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ZAV_ScalePointTest, ScalesAboutTheCentreByTheSmallerSides) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(ZAV_ScalePoint(c.client, c.referenceWidth, c.referenceHeight, c.in.x, c.in.y), c.expected);
}

// Centres use integer halves, so a 639 × 466 client has its centre at (319, 233).
INSTANTIATE_TEST_SUITE_P(
    Cases, ZAV_ScalePointTest,
    ::testing::Values(
        ScaleCase{"ReferenceSizeIsIdentity", {0, 0, 1278, 933}, 1278, 933, {453, 280}, {453, 280}},
        ScaleCase{"HalfSizeCentre", {0, 0, 639, 466}, 1278, 933, {639, 466}, {319, 233}},
        // (453 - 639) x 466 = -86676, / 933 = -92.9 -> -92 (toward zero).
        ScaleCase{"NegativeOffsetsTruncateTowardZero", {0, 0, 639, 466}, 1278, 933, {453, 280}, {227, 141}},
        // Moved on screen: the centre moves with it.
        ScaleCase{"OffsetWindow", {100, 50, 1378, 983}, 1278, 933, {453, 280}, {553, 330}},
        // 1920 x 1080: s = 1080, d = 620; (609 - 399) x 1080 / 620 = 365.8 -> 365.
        ScaleCase{"WideWindowScalesByHeight", {0, 0, 1920, 1080}, 798, 620, {609, 215}, {960 + 365, 540 - 165}},
        // A tall window: the smaller side is the width.
        ScaleCase{"TallWindowScalesByWidth", {0, 0, 620, 1000}, 798, 620, {399, 310}, {310, 500}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace

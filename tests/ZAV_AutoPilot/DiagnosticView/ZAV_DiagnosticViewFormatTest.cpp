// The diagnostic view's texts.

#include "ZAV_AutoPilot/DiagnosticView/ZAV_DiagnosticViewFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Commanded values print without fixed decimals or trailing zeros, and -0.0 prints as 0.
TEST(ZAV_DiagnosticViewFormatTest, CommandedValuesReadAsTypedAndNeverAsMinusZero) {
  EXPECT_EQ(ZAV_FormatCommanded(-500), "-500");
  EXPECT_EQ(ZAV_FormatCommanded(0.1), "0.1");
  EXPECT_EQ(ZAV_FormatCommanded(-0.0), "0");
  EXPECT_EQ(ZAV_FormatCommanded(12345678.5), "12345678.5");
}

// The whole text must be one finite number: surrounding spaces are allowed, while trailing
// characters, a lone sign, inf, nan and out-of-range values such as 1e999 give nullopt.
TEST(ZAV_DiagnosticViewFormatTest, OnlyAWholeFiniteNumberIsACommandedValue) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"500", 500.0},        {" -12.5 ", -12.5},     {"1e3", 1000.0},         {"", std::nullopt},
               {"-", std::nullopt},   {"1-2", std::nullopt},  {"12abc", std::nullopt}, {"inf", std::nullopt},
               {"nan", std::nullopt}, {"1e999", std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(ZAV_ParseCommanded(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ZAV_DiagnosticViewFormatTest, MeasuredValuesAndCoordinatesHaveTheirWidthsOrQuestionMarks) {
  EXPECT_EQ(ZAV_FormatMeasured(true, -3.04), "   -3.0");
  EXPECT_EQ(ZAV_FormatMeasured(false, 7), "???");
  EXPECT_EQ(ZAV_FormatCoordinate(true, 51.4775), "51.477500");
  EXPECT_EQ(ZAV_FormatCoordinate(false, 51.4775), "???");
}

TEST(ZAV_DiagnosticViewFormatTest, MessagesAndPixelReportsAsTheInfoBoxShowsThem) {
  EXPECT_EQ(ZAV_FormatInfoMessage({23, 0, 9}, "Can't find HUD"), "23:00:09 Can't find HUD");
  // Each line of the report ends in CR LF: the colour in hex, then the client point and the screen
  // point.
  EXPECT_EQ(ZAV_FormatPixelReport(0x00FF00FFu, {-3, 4}, {1200, 700}),
            "0x00FF00FF\r\nClient (-3,4)\r\nScreen (1200,700)\r\n");
}

}  // namespace

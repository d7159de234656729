/*
 * Checks ReadNumberText and NumberOption. Numbers are read only when written in full, and each
 * refusal has an exact message. Whole numbers, ranges with inclusive or exclusive ends, and the
 * help text that states a range are all covered.
 */
#include "app/CommandLine/NumberOption.h"

#include <gtest/gtest.h>

#include <string>

namespace ornavel {
namespace {

TEST(NumberOptionTest, ReadsNumbersAsWrittenAndSaysWhatIsWrongWithTheRest) {
  struct Case {
    const char* text;
    bool whole;
    const char* problem;  // empty: read
    double value;
  };
  // Whole accepts 1e3 and 12.0 because their values are whole. A leading space, hex or a doubled
  // sign is not a number, while nan, inf and 1e400 (too big for a double) are refused as not
  // finite.
  const Case cases[] = {
      {"12", true, "", 12},
      {"+7", true, "", 7},
      {"-3.5", false, "", -3.5},
      {"1e3", true, "", 1000},
      {"12.0", true, "", 12},
      {"abc", false, "\"abc\" is not a number", 0},
      {"", false, "\"\" is not a number", 0},
      {"12abc", true, "\"12abc\" is not a number", 0},
      {" 12", true, "\" 12\" is not a number", 0},
      {"0x10", true, "\"0x10\" is not a number", 0},
      {"+-1", false, "\"+-1\" is not a number", 0},
      {"12.5", true, "\"12.5\" is not a whole number", 0},
      {"nan", false, "\"nan\" is not a finite number", 0},
      {"inf", false, "\"inf\" is not a finite number", 0},
      {"-Infinity", false, "\"-Infinity\" is not a finite number", 0},
      {"1e400", false, "\"1e400\" is not a finite number", 0},
  };
  for (const Case& c : cases) {
    double value = 0.0;
    EXPECT_EQ(ReadNumberText(c.text, c.whole, value), c.problem) << c.text;
    // Every refusal leaves the value at its starting 0.
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(NumberOptionTest, RangeIsCheckedAtBothEndsAndSaidAsTheHelpSaysIt) {
  const NumberOption<int> width{"--width", "Width", 659, 2360};
  // AboveLow makes the low end exclusive, which the texts say as "more than 0".
  const NumberOption<double> minutes = NumberOption<double>{"--minutes", "Minutes", 0.0, 600.0}.AboveLow();
  const NumberOption<double> free{"--north", "North"};
  EXPECT_EQ(width.HelpText(), "Width; 659 to 2360");
  EXPECT_EQ(minutes.HelpText(), "Minutes; more than 0, at most 600");
  EXPECT_EQ(free.HelpText(), "North");
  // Within replaces the range, and the range text follows it.
  EXPECT_EQ(width.Within(659, 16384).RangeText(), "659 to 16384");

  struct Case {
    const char* text;
    const char* problem;
  };
  int w = 0;
  for (const Case& c :
       {Case{"659", ""}, Case{"2360", ""}, Case{"658", "658 is out of range (659 to 2360)"},
        Case{"2361", "2361 is out of range (659 to 2360)"}, Case{"3e9", "3e9 is out of range (659 to 2360)"}}) {
    // 3e9 is refused for range, and the message repeats the text as written.
    EXPECT_EQ(width.Parse(c.text, w), c.problem) << c.text;
  }
  // The refusals after 2360 left w as the last accepted value.
  EXPECT_EQ(w, 2360);
  double m = 0.0;
  for (const Case& c : {Case{"0.01", ""}, Case{"600", ""}, Case{"0", "0 is out of range (more than 0, at most 600)"},
                        Case{"-0", "-0 is out of range (more than 0, at most 600)"}}) {
    EXPECT_EQ(minutes.Parse(c.text, m), c.problem) << c.text;
  }
  EXPECT_EQ(m, 600.0);
  double north = 0.0;
  // With no range given, any finite value is taken.
  EXPECT_EQ(free.Parse("-1e300", north), "");
  EXPECT_EQ(north, -1e300);
}

}  // namespace
}  // namespace ornavel

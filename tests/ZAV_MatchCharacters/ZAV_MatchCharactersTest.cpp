/*
 * Checks the template matcher: each template holds a sample count and per-pixel brightness sums,
 * and a match gives every answer the squared difference between that template's mean and the
 * target, summed over the pixels. Scores follow from each answer's error and the largest error of
 * the match, errors must equal a plain pixel-by-pixel sum bit for bit for any number of answers,
 * and a template changed after a match counts in the next one. Templates also round-trip through
 * the serialised resource bytes, and misuse ends the program with a failed check naming the
 * expression.
 */
#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/Support/FailedCheckMessage.h"

namespace {

using test_support::FailedCheck;

constexpr const char* kMatcherFile = "ZAV_MatchCharacters/ZAV_MatchCharacters.cpp";

// Copies a list into a new array of the same length.
ZAV_Array<double> Doubles(std::initializer_list<double> values) {
  ZAV_Array<double> array;
  array.ZAV_Allocate(static_cast<int>(values.size()));
  int n = 0;
  for (double v : values) {
    array[n++] = v;
  }
  return array;
}

// Copies an array's elements out so they can be compared as a whole.
std::vector<double> Elements(const ZAV_Array<double>& array) {
  std::vector<double> elements;
  for (int i = 0; i < array.ZAV_GetNElements(); ++i) {
    elements.push_back(array[i]);
  }
  return elements;
}

// Two templates of three pixels: means (1, 2, 3) from two samples, and all zero.
void MakeTwoTemplates(ZAV_MatchCharacters& matcher) {
  matcher.ZAV_Allocate(3, 2);
  matcher.ZAV_GetTemplate(0).NSamples = 2;
  matcher.ZAV_GetTemplate(0).pSumOfBrightnesses[0] = 2.0;
  matcher.ZAV_GetTemplate(0).pSumOfBrightnesses[1] = 4.0;
  matcher.ZAV_GetTemplate(0).pSumOfBrightnesses[2] = 6.0;
  // A count of 1 makes template 1's mean equal its zero sums.
  matcher.ZAV_GetTemplate(1).NSamples = 1;
}

}  // namespace

TEST(ZAV_MatchCharactersTest, AllocatedTemplatesAreEmpty) {
  ZAV_MatchCharacters matcher;
  EXPECT_FALSE(matcher.ZAV_IsLoaded());
  matcher.ZAV_Allocate(323, 15);
  // Allocation alone counts as loaded.
  EXPECT_TRUE(matcher.ZAV_IsLoaded());
  EXPECT_EQ(matcher.ZAV_GetNPixels(), 323);
  EXPECT_EQ(matcher.ZAV_GetNAnswers(), 15);
  for (int a = 0; a < 15; ++a) {
    EXPECT_EQ(matcher.ZAV_GetTemplate(a).NSamples, 0u);
    EXPECT_EQ(Elements(matcher.ZAV_GetTemplate(a).pSumOfBrightnesses), std::vector<double>(323, 0.0));
  }
}

TEST(ZAV_MatchCharactersTest, MatchComparesWithTheMeanOfTheSamples) {
  ZAV_MatchCharacters matcher;
  MakeTwoTemplates(matcher);
  matcher.ZAV_Match(Doubles({1.0, 2.0, 3.0}));
  EXPECT_EQ(matcher.ZAV_GetTotalSquareError(0), 0.0);
  // Template 1's mean is all zero, so its error is 1 + 4 + 9 = 14.
  EXPECT_EQ(matcher.ZAV_GetTotalSquareError(1), 14.0);
  EXPECT_EQ(matcher.ZAV_GetMaxTotalSquareError(), 14.0);
  // Scores fit 1 - error / largest error: 1 for the exact template and 0 for the one with the
  // largest error.
  EXPECT_EQ(matcher.ZAV_GetScore(0), 1.0);
  EXPECT_EQ(matcher.ZAV_GetScore(1), 0.0);

  matcher.ZAV_Match(Doubles({0.0, 1.0, 0.0}));
  EXPECT_EQ(matcher.ZAV_GetTotalSquareError(0), 1.0 + 1.0 + 9.0);
  EXPECT_EQ(matcher.ZAV_GetTotalSquareError(1), 1.0);
  // The errors are now 11 and 1, so the largest is 11 and template 1 scores 1 - 1/11.
  EXPECT_DOUBLE_EQ(matcher.ZAV_GetScore(1), 1.0 - 1.0 / 11.0);
}

// The errors one answer at a time, pixel by pixel: the plain form a match
// must equal to the last bit.
std::vector<double> PlainErrors(const ZAV_MatchCharacters& matcher, const ZAV_Array<double>& target) {
  std::vector<double> errors;
  for (int a = 0; a < matcher.ZAV_GetNAnswers(); ++a) {
    const ZAV_MatchCharacters::ZAV_Template& answer = matcher.ZAV_GetTemplate(a);
    double error = 0.0;
    for (int i = 0; i < matcher.ZAV_GetNPixels(); ++i) {
      // Each pixel divides its sum by the count afresh, and the squares are added in pixel order;
      // a match must round to exactly this.
      const double difference = answer.pSumOfBrightnesses[i] / answer.NSamples - target[i];
      error += difference * difference;
    }
    errors.push_back(error);
  }
  return errors;
}

TEST(ZAV_MatchCharactersTest, EveryAnswerCountGivesTheErrorsOfOneAnswerAtATime) {
  // Fewer, as many as and more answers than a match takes side by side, with
  // sums that round differently in every order of adding.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> brightness(0.0, 255.999);
  for (const int nAnswers : {1, 2, 15, 16, 17, 33}) {
    SCOPED_TRACE(nAnswers);
    constexpr int kPixels = 323;
    ZAV_MatchCharacters matcher;
    matcher.ZAV_Allocate(kPixels, nAnswers);
    for (int a = 0; a < nAnswers; ++a) {
      // Counts cycle from 1 to 7, and each sum is that count times a brightness, so every mean
      // lies in the brightness range.
      matcher.ZAV_GetTemplate(a).NSamples = static_cast<std::uint32_t>(1 + a % 7);
      for (int i = 0; i < kPixels; ++i) {
        matcher.ZAV_GetTemplate(a).pSumOfBrightnesses[i] = brightness(random) * (1 + a % 7);
      }
    }
    ZAV_Array<double> target;
    target.ZAV_Allocate(kPixels);
    for (int i = 0; i < kPixels; ++i) {
      target[i] = brightness(random);
    }
    matcher.ZAV_Match(target);
    const std::vector<double> plain = PlainErrors(matcher, target);
    double largest = 0.0;
    for (int a = 0; a < nAnswers; ++a) {
      // Exact equality: any other order of adding, or a mean computed another way, could round
      // differently.
      EXPECT_EQ(matcher.ZAV_GetTotalSquareError(a), plain[static_cast<std::size_t>(a)]) << a;
      largest = std::max(largest, plain[static_cast<std::size_t>(a)]);
    }
    EXPECT_EQ(matcher.ZAV_GetMaxTotalSquareError(), largest);
  }
}

TEST(ZAV_MatchCharactersTest, ATemplateChangedAfterAMatchCountsInTheNext) {
  // The way templates are made: samples added through the template itself,
  // with matches in between.
  ZAV_MatchCharacters matcher;
  MakeTwoTemplates(matcher);
  // A reference into the matcher, so changes made through it reach the next match.
  ZAV_MatchCharacters::ZAV_Template& first = matcher.ZAV_GetTemplate(0);
  matcher.ZAV_Match(Doubles({1.0, 2.0, 3.0}));
  EXPECT_EQ(matcher.ZAV_GetTotalSquareError(0), 0.0);

  first.pSumOfBrightnesses[2] = 8.0;  // mean 4 in the last pixel
  matcher.ZAV_Match(Doubles({1.0, 2.0, 3.0}));
  // A mean of 4 against 3 in the last pixel gives an error of 1.
  EXPECT_EQ(matcher.ZAV_GetTotalSquareError(0), 1.0);

  ++first.NSamples;  // means (2/3, 4/3, 8/3)
  matcher.ZAV_Match(Doubles({1.0, 2.0, 3.0}));
  EXPECT_EQ(matcher.ZAV_GetTotalSquareError(0), PlainErrors(matcher, Doubles({1.0, 2.0, 3.0}))[0]);
  // The differences 1/3, 2/3 and 1/3 square to 1/9 + 4/9 + 1/9 = 6/9.
  EXPECT_NEAR(matcher.ZAV_GetTotalSquareError(0), 6.0 / 9.0, 1e-12);
}

TEST(ZAV_MatchCharactersTest, TemplatesSurviveTheResourceFormat) {
  ZAV_MatchCharacters matcher;
  MakeTwoTemplates(matcher);
  const std::vector<unsigned char> bytes = matcher.ZAV_Serialise();
  // Eight header bytes, then for each template a 4-byte count and 8 bytes per pixel: 8 + 2 * 28 =
  // 64. Bytes 8 to 11 are the first template's count, 2.
  ASSERT_EQ(bytes.size(), 8u + 2u * (4u + 3u * 8u));
  // Little-endian header: pixels per template, then templates.
  EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 12),
            (std::vector<unsigned char>{3, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0}));

  ZAV_MatchCharacters loaded;
  loaded.ZAV_LoadBitmaps(bytes);
  ASSERT_EQ(loaded.ZAV_GetNAnswers(), 2);
  EXPECT_EQ(loaded.ZAV_GetTemplate(0).NSamples, 2u);
  EXPECT_EQ(Elements(loaded.ZAV_GetTemplate(0).pSumOfBrightnesses), (std::vector<double>{2.0, 4.0, 6.0}));
  EXPECT_EQ(loaded.ZAV_GetTemplate(1).NSamples, 1u);
  // Loading and then serialising gives back the same bytes.
  EXPECT_EQ(loaded.ZAV_Serialise(), bytes);
}

TEST(ZAV_MatchCharactersDeathTest, BrokenUseEndsTheProgram) {
  {
    ZAV_MatchCharacters matcher;
    matcher.ZAV_Allocate(3, 2);
    // A second allocation on one matcher is refused.
    EXPECT_DEATH(matcher.ZAV_Allocate(3, 2), FailedCheck("!ZAV_Allocated", kMatcherFile));
  }
  {
    ZAV_MatchCharacters matcher;
    MakeTwoTemplates(matcher);
    // A 2-element target against 3-pixel templates fails in the array's own bounds check.
    EXPECT_DEATH(matcher.ZAV_Match(Doubles({1.0, 2.0})),
                 FailedCheck("ElementN >= 0 && ElementN < ZAV_NElements", "ZAVLIB/ZAV_Array.h"));
    // Only answers 0 and 1 exist.
    EXPECT_DEATH(matcher.ZAV_GetScore(2), FailedCheck("answerN >= 0 && answerN < ZAV_NAnswers", kMatcherFile));
  }
  {
    ZAV_MatchCharacters matcher;
    MakeTwoTemplates(matcher);
    std::vector<unsigned char> bytes = matcher.ZAV_Serialise();
    // Dropping the last byte leaves 63 bytes, where two 3-pixel templates need 64.
    bytes.pop_back();
    ZAV_MatchCharacters truncated;
    EXPECT_DEATH(truncated.ZAV_LoadBitmaps(bytes),
                 FailedCheck("resource.size() == 8 + nAnswers * recordBytes", kMatcherFile));
  }
}

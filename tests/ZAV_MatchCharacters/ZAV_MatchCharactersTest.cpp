#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ZAVLIB/FailedCheckMessage.h"

namespace {

using zavlib_test::FailedCheck;

constexpr const char* kMatcherFile = "ZAV_MatchCharacters/ZAV_MatchCharacters.cpp";

ZAV_Array<double> Doubles(std::initializer_list<double> values) {
  ZAV_Array<double> array;
  array.ZAV_Allocate(static_cast<int>(values.size()));
  int n = 0;
  for (double v : values) {
    array[n++] = v;
  }
  return array;
}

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
  matcher.ZAV_GetTemplate(1).NSamples = 1;
}

}  // namespace

TEST(ZAV_MatchCharactersTest, AllocatedTemplatesAreEmpty) {
  ZAV_MatchCharacters matcher;
  EXPECT_FALSE(matcher.ZAV_IsLoaded());
  matcher.ZAV_Allocate(323, 15);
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
  EXPECT_EQ(matcher.ZAV_GetTotalSquareError(1), 14.0);
  EXPECT_EQ(matcher.ZAV_GetMaxTotalSquareError(), 14.0);
  EXPECT_EQ(matcher.ZAV_GetScore(0), 1.0);
  EXPECT_EQ(matcher.ZAV_GetScore(1), 0.0);

  matcher.ZAV_Match(Doubles({0.0, 1.0, 0.0}));
  EXPECT_EQ(matcher.ZAV_GetTotalSquareError(0), 1.0 + 1.0 + 9.0);
  EXPECT_EQ(matcher.ZAV_GetTotalSquareError(1), 1.0);
  EXPECT_DOUBLE_EQ(matcher.ZAV_GetScore(1), 1.0 - 1.0 / 11.0);
}

TEST(ZAV_MatchCharactersTest, TemplatesSurviveTheResourceFormat) {
  ZAV_MatchCharacters matcher;
  MakeTwoTemplates(matcher);
  const std::vector<unsigned char> bytes = matcher.ZAV_Serialise();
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
  EXPECT_EQ(loaded.ZAV_Serialise(), bytes);
}

TEST(ZAV_MatchCharactersDeathTest, BrokenUseEndsTheProgram) {
  {
    ZAV_MatchCharacters matcher;
    matcher.ZAV_Allocate(3, 2);
    EXPECT_DEATH(matcher.ZAV_Allocate(3, 2), FailedCheck("!ZAV_Allocated", kMatcherFile));
  }
  {
    ZAV_MatchCharacters matcher;
    MakeTwoTemplates(matcher);
    EXPECT_DEATH(matcher.ZAV_Match(Doubles({1.0, 2.0})),
                 FailedCheck("ElementN >= 0 && ElementN < ZAV_NElements", "ZAVLIB/ZAV_Array.h"));
    EXPECT_DEATH(matcher.ZAV_GetScore(2), FailedCheck("answerN >= 0 && answerN < ZAV_NAnswers", kMatcherFile));
  }
  {
    ZAV_MatchCharacters matcher;
    MakeTwoTemplates(matcher);
    std::vector<unsigned char> bytes = matcher.ZAV_Serialise();
    bytes.pop_back();
    ZAV_MatchCharacters truncated;
    EXPECT_DEATH(truncated.ZAV_LoadBitmaps(bytes),
                 FailedCheck("resource.size() == 8 + nAnswers * recordBytes", kMatcherFile));
  }
}

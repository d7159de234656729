// The shipped templates (resource 151) against the simulator's HUD font.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZAV_MatchCharacters/ZAV_AreaForOCR.h"
#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"
#include "ZAV_MatchCharacters/ZAV_ProgramResource.h"
#include "tools/TemplateGeneration.h"

namespace {

// The program's own templates, loaded as the HUD thread loads them.
class TemplateResourceTest : public ::testing::Test {
 protected:
  void SetUp() override { matcher_.ZAV_LoadBitmaps(); }

  // What a reader's 69 x 21 area showing the text reads.
  bool Read(const std::string& text, int& value, platform::COLORREF background = platform::RGB(96, 150, 216)) {
    ZAV_AreaForOCR area(&matcher_);
    templates::ShowText(area, {69, 21}, text, 1, background);
    return area.ZAV_ReadNumber(value);
  }

  ZAV_MatchCharacters matcher_;
};

TEST_F(TemplateResourceTest, TheProgramCarriesFifteenTemplatesOf17By19) {
  EXPECT_EQ(ZAV_FindResource(151, "binary").size(), 38828u);
  EXPECT_TRUE(ZAV_FindResource(151, "text").empty());
  EXPECT_TRUE(ZAV_FindResource(152, "binary").empty());
  ASSERT_TRUE(matcher_.ZAV_IsLoaded());
  EXPECT_EQ(matcher_.ZAV_GetNPixels(), 323);
  EXPECT_EQ(matcher_.ZAV_GetNAnswers(), 15);
  for (int answerN = 0; answerN < 15; ++answerN) {
    EXPECT_GT(matcher_.ZAV_GetTemplate(answerN).NSamples, 0u) << answerN;
  }
}

// If this fails, the HUD font or the generation has changed: run
// "ornavel_tool templates" from the source folder and commit the new file.
TEST_F(TemplateResourceTest, EqualsAFreshGenerationByteForByte) {
  templates::GenerationReport report;
  const std::vector<unsigned char> fresh = templates::GenerateTemplateResource(&report);
  EXPECT_TRUE(report.refusedSamples.empty()) << report.refusedSamples.front();
  const auto shipped = ZAV_FindResource(151, "binary");
  ASSERT_EQ(fresh.size(), shipped.size());
  EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), shipped.begin()));
}

TEST_F(TemplateResourceTest, ReadsEveryHudNumberAtEverySizeAndBackground) {
  const templates::Accuracy accuracy = templates::MeasureAccuracy(matcher_);
  EXPECT_GT(accuracy.nReadings, 10000);
  EXPECT_EQ(accuracy.nCorrect, accuracy.nReadings) << "first wrong: " << accuracy.wrong.front();
}

TEST_F(TemplateResourceTest, OnlyWholeNumbersOrOneCompassLetterAreValid) {
  struct Case {
    const char* text;
    bool valid;
    int value;
  };
  const Case cases[] = {
      {"-12", true, -12}, {"S", true, 18},  {"E", true, 9},       {"W", true, 27},  {"N", true, 0},
      {"0", true, 0},     {"-5", true, -5}, {"1250", true, 1250}, {"3S", false, 0}, {"1N", false, 0},
      {"NE", false, 0},   {"-", false, 0},  {"-N", true, 0},
  };
  for (const Case& c : cases) {
    int value = 4711;
    EXPECT_EQ(Read(c.text, value), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

}  // namespace

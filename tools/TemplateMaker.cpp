/*
 * Builds character templates by adding up balanced samples. The constructor sizes the store at one
 * template box of pixels for each of the 15 answers. AnswerOf maps a character to its answer
 * index. AddSamples cuts an area into character boxes and balances each one. Only when every box
 * succeeds does it add each sample's pixels to its character's sum and count.
 */
#include "tools/TemplateMaker.h"

#include <string>
#include <vector>

#include "ZAVLIB/ZAV_Array.h"

TemplateMaker::TemplateMaker() {
  templates_.ZAV_Allocate(ZAV_MatchCharacters::ZAV_TemplateExtentX * ZAV_MatchCharacters::ZAV_TemplateExtentY,
                          kNAnswers);
}

int TemplateMaker::AnswerOf(char character) {
  // For example, '7' maps to 1 + 7 = 8.
  if (character >= '0' && character <= '9') {
    return 1 + (character - '0');
  }
  const std::string others = "-ENSW";
  const auto at = others.find(character);
  if (at == std::string::npos) {
    return -1;
  }
  // '-' sits at index 0 and maps to 0; the letters map to 10 plus their index, so 'S' at index 3
  // maps to 13.
  return at == 0 ? 0 : 10 + static_cast<int>(at);
}

bool TemplateMaker::AddSamples(const ZAV_AreaForOCR& area, std::string_view text) {
  std::vector<ZAV_AreaForOCR::ZAV_CharacterBox> boxes;
  if (!area.ZAV_FindCharacters(boxes) || boxes.size() != text.size()) {
    return false;
  }
  const int nPixels = templates_.ZAV_GetNPixels();
  std::vector<ZAV_Array<double>> samples(boxes.size());
  // All characters are checked and balanced before any sum changes, so a failure partway through
  // leaves the templates untouched.
  for (std::size_t n = 0; n < boxes.size(); ++n) {
    if (AnswerOf(text[n]) < 0) {
      return false;
    }
    samples[n].ZAV_Allocate(nPixels);
    if (!area.ZAV_BalanceCharacter(boxes[n], samples[n])) {
      return false;
    }
  }
  for (std::size_t n = 0; n < boxes.size(); ++n) {
    ZAV_MatchCharacters::ZAV_Template& answer = templates_.ZAV_GetTemplate(AnswerOf(text[n]));
    ++answer.NSamples;
    for (int i = 0; i < nPixels; ++i) {
      answer.pSumOfBrightnesses[i] += samples[n][i];
    }
  }
  return true;
}

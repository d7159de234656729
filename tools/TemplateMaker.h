#pragma once
// Makes the character templates (resource 151) from samples: areas showing
// a known text are cut exactly as ZAV_ReadNumber cuts them, and every
// balanced character is added to the template of its character.

#include <string_view>

#include "ZAV_MatchCharacters/ZAV_AreaForOCR.h"
#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"

class TemplateMaker {
 public:
  static constexpr int kNAnswers = 15;

  TemplateMaker();

  // The template of a character: '-' 0, '0' .. '9' 1 .. 10, 'E' 11, 'N' 12,
  // 'S' 13, 'W' 14; -1 for any other.
  static int AnswerOf(char character);

  // Adds one sample per character of `text`. False, adding nothing, when the
  // area does not cut into exactly those characters or one does not fit the
  // template box.
  bool AddSamples(const ZAV_AreaForOCR& area, std::string_view text);

  const ZAV_MatchCharacters& Templates() const { return templates_; }

 private:
  ZAV_MatchCharacters templates_;
};

/*
 * Holds a rectangle of green-ness values copied from a device context and reads the HUD number in
 * it. ZAV_FindCharacters finds the band of rows with text and cuts it into boxes at blank columns.
 * ZAV_BalanceCharacter centres each box in the template size, and ZAV_RecogniseCharacter takes the
 * nearest template from the shared matcher. ZAV_SetSize must come before ZAV_ReadFromCDC, whose
 * rectangle has to match that size.
 */
#include "ZAV_MatchCharacters/ZAV_AreaForOCR.h"

#include <algorithm>
#include <utility>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_MatchCharacters/ZAV_BalanceBitmap.h"
#include "ZAV_Platform/Graphics/CDC.h"

namespace {

// A row with a pixel above this starts or ends the text band (so 26 or more).
constexpr double kBandThreshold = 25.5;
// A column is ink when a pixel of the band reaches this.
constexpr int kInkThreshold = 128;

// The matcher must hold exactly this many templates, in the AnswerN order decoded in
// ZAV_RecogniseCharacter.
constexpr int kNAnswers = 15;

}  // namespace

ZAV_AreaForOCR::ZAV_AreaForOCR(ZAV_MatchCharacters* pMatchCharacters) : ZAV_pMatchCharacters(pMatchCharacters) {}

void ZAV_AreaForOCR::ZAV_SetSize(int width, int height) {
  ZAV_CHECK(width >= 0);
  ZAV_CHECK(height >= 0);
  ZAV_Width = width;
  ZAV_Height = height;
  ZAV_NInputs = width * height;
  ZAV_pPixels = ZAV_Array<unsigned char>();
  ZAV_pPixels.ZAV_Allocate(ZAV_NInputs);
}

// Channels are taken from the low byte up as red, green, blue; for 0x208040 that is r 64, g 128, b
// 32, giving 128 - 96 = 32.
int ZAV_AreaForOCR::ZAV_GreenNess(unsigned int colour) {
  const int r = static_cast<int>(colour & 0xFF);
  const int g = static_cast<int>((colour >> 8) & 0xFF);
  const int b = static_cast<int>((colour >> 16) & 0xFF);
  return std::max(0, g - (r + b));
}

void ZAV_AreaForOCR::ZAV_ReadFromCDC(const platform::CDC* pCDC, int lx, int rx, int ty, int by) {
  ZAV_CHECK(rx - lx + 1 == ZAV_Width);
  ZAV_CHECK(by - ty + 1 == ZAV_Height);
  ZAV_pCDC = pCDC;
  for (int x = lx; x <= rx; ++x) {
    for (int y = ty; y <= by; ++y) {
      // Values stay within 0 .. 255, so the unsigned char store in ZAV_SetPixel keeps them whole.
      ZAV_SetPixel(x - lx, y - ty, ZAV_GreenNess(pCDC->GetPixel(x, y)));
    }
  }
}

int ZAV_AreaForOCR::ZAV_Index(int x, int y) const {
  ZAV_CHECK(x >= 0 && x < ZAV_Width);
  ZAV_CHECK(y >= 0 && y < ZAV_Height);
  const int index = x + y * ZAV_Width;
  ZAV_CHECK(index >= 0 && index < ZAV_NInputs);
  return index;
}

int ZAV_AreaForOCR::ZAV_GetPixel(int x, int y) const { return ZAV_pPixels[ZAV_Index(x, y)]; }

void ZAV_AreaForOCR::ZAV_SetPixel(int x, int y, int value) {
  ZAV_pPixels[ZAV_Index(x, y)] = static_cast<unsigned char>(value);
}

bool ZAV_AreaForOCR::ZAV_FindCharacters(std::vector<ZAV_CharacterBox>& boxes) const {
  boxes.clear();
  // The text band: from the first to the last row holding a pixel above the threshold.
  auto rowHasText = [this](int y) {
    for (int x = 0; x < ZAV_Width; ++x) {
      if (ZAV_GetPixel(x, y) > kBandThreshold) {
        return true;
      }
    }
    return false;
  };
  int top = 0;
  while (top < ZAV_Height && !rowHasText(top)) {
    ++top;
  }
  if (top == ZAV_Height) {
    return false;
  }
  // The scan down from the top already found a text row, so this scan up stops at or below it and
  // bottom is never less than top.
  int bottom = ZAV_Height - 1;
  while (!rowHasText(bottom)) {
    --bottom;
  }

  auto columnIsInk = [&](int x) {
    for (int y = top; y <= bottom; ++y) {
      if (ZAV_GetPixel(x, y) >= kInkThreshold) {
        return true;
      }
    }
    return false;
  };
  // Runs of ink columns between blank ones; the column past the right edge counts as blank.
  int lastBlank = -1;
  // With width 5 and ink in columns 1, 2 and 4, the blanks at 0 and 3 and the edge at 5 give boxes
  // 1..2 and 4..4; two blanks in a row add nothing.
  for (int x = 0; x <= ZAV_Width; ++x) {
    if (x < ZAV_Width && columnIsInk(x)) {
      continue;
    }
    if (x != lastBlank + 1) {
      boxes.push_back({lastBlank + 1, x - 1, top, bottom});
    }
    lastBlank = x;
  }
  return true;
}

bool ZAV_AreaForOCR::ZAV_ReadNumber(int& value) {
  std::vector<ZAV_CharacterBox> boxes;
  if (!ZAV_FindCharacters(boxes)) {
    return false;
  }
  int number = 0;
  bool minus = false;
  int nDigits = 0;
  int nLetters = 0;
  bool failed = false;
  for (const ZAV_CharacterBox& box : boxes) {
    int digit = 0;
    int kind = 0;
    if (!ZAV_RecogniseCharacter(box.lx, box.rx, box.ty, box.by, digit, kind)) {
      failed = true;
      break;
    }
    if (kind == ZAV_Digit) {
      // Digits are read left to right as decimal: 1 then 2 makes 12, and a minus anywhere makes it
      // -12.
      number = number * 10 + digit;
      ++nDigits;
    } else if (kind == ZAV_Minus) {
      minus = true;
    } else {
      constexpr int kLetterValues[] = {9, 0, 18, 27};  // E, N, S, W, in tens of degrees
      // A letter replaces whatever number was built so far; the test at the end rejects any mix of
      // letters and digits and more than one letter.
      number = kLetterValues[kind - ZAV_East];
      ++nLetters;
    }
  }
  value = minus ? -number : number;
  // value is written even when the result is false, and a lone minus sign with no digits gives
  // false.
  return !failed && ((nLetters == 1 && nDigits == 0) || (nLetters == 0 && nDigits >= 1));
}

bool ZAV_AreaForOCR::ZAV_BalanceCharacter(const ZAV_CharacterBox& box, ZAV_Array<double>& target) const {
  // The character's pixels, bottom row first.
  const int width = box.rx - box.lx + 1;
  const int height = box.by - box.ty + 1;
  ZAV_Array<unsigned char> source;
  source.ZAV_Allocate(width * height);
  int n = 0;
  // Rows are copied bottom first, the layout ZAV_BalanceBitmap reads.
  for (int y = box.by; y >= box.ty; --y) {
    for (int x = box.lx; x <= box.rx; ++x) {
      source[n++] = static_cast<unsigned char>(ZAV_GetPixel(x, y));
    }
  }
  ZAV_BalanceBitmap balance;
  return balance.ZAV_Balance(width, height, source, ZAV_MatchCharacters::ZAV_TemplateExtentX,
                             ZAV_MatchCharacters::ZAV_TemplateExtentY, target);
}

bool ZAV_AreaForOCR::ZAV_RecogniseCharacter(int lx, int rx, int ty, int by, int& digit, int& kind) {
  ZAV_Array<double> target;
  target.ZAV_Allocate(ZAV_MatchCharacters::ZAV_TemplateExtentX * ZAV_MatchCharacters::ZAV_TemplateExtentY);
  if (!ZAV_BalanceCharacter({lx, rx, ty, by}, target)) {
    return false;
  }

  // The recogniser cannot run without all its templates.
  ZAV_CHECK(ZAV_pMatchCharacters->ZAV_GetNAnswers() == kNAnswers);
  ZAV_pMatchCharacters->ZAV_Match(target);
  std::pair<int, double> answers[kNAnswers];
  for (int answerN = 0; answerN < kNAnswers; ++answerN) {
    // Storing 1 - score, which equals the error divided by the largest error, makes the smallest
    // entry the closest template.
    answers[answerN] = {answerN, 1.0 - ZAV_pMatchCharacters->ZAV_GetScore(answerN)};
  }
  // No rejection threshold: the nearest template always wins.
  const int answerN = std::min_element(std::begin(answers), std::end(answers), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                      })->first;
  if (answerN == 0) {
    kind = ZAV_Minus;
  } else if (answerN <= 10) {
    kind = ZAV_Digit;
    digit = answerN - 1;
  } else {
    // AnswerN 11 .. 14 map in order onto ZAV_East .. ZAV_West; 13 gives ZAV_East + 2, which is
    // ZAV_South.
    kind = ZAV_East + (answerN - 11);
  }
  return true;
}

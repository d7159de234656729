#pragma once
// A rectangle of green-ness values read from a device context, and the
// reading of the one green HUD number it shows: find the text band, cut it
// into characters at blank columns, recognise each against the templates and
// put the number together.
//
// Pixels are stored top row first here: (x, y) is element x + y x width.

#include <vector>

#include "ZAVLIB/ZAV_Array.h"
#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"

namespace platform {
class CDC;
}

class ZAV_AreaForOCR {
 public:
  // What a recognised character does to the number.
  enum ZAV_CharacterKind { ZAV_Digit = 0, ZAV_Minus = 1, ZAV_East = 2, ZAV_North = 3, ZAV_South = 4, ZAV_West = 5 };

  // The matcher is shared and not owned; it must outlive the area.
  explicit ZAV_AreaForOCR(ZAV_MatchCharacters* pMatchCharacters);
  ZAV_AreaForOCR(const ZAV_AreaForOCR&) = delete;
  ZAV_AreaForOCR& operator=(const ZAV_AreaForOCR&) = delete;

  // Discards the old pixels; the new ones are undefined until read.
  void ZAV_SetSize(int width, int height);
  // Reads columns lx..rx and rows ty..by (inclusive), which must match the size.
  void ZAV_ReadFromCDC(const platform::CDC* pCDC, int lx, int rx, int ty, int by);

  int ZAV_GetPixel(int x, int y) const;
  void ZAV_SetPixel(int x, int y, int value);
  int ZAV_GetWidth() const { return ZAV_Width; }
  int ZAV_GetHeight() const { return ZAV_Height; }
  const platform::CDC* ZAV_GetCDC() const { return ZAV_pCDC; }

  // True when the area held one valid number (digits with an optional minus
  // sign, or a single compass letter); the value is then in value.
  bool ZAV_ReadNumber(int& value);

  // Recognises the character in columns lx..rx, rows ty..by. False when it
  // does not fit the template box after centring.
  bool ZAV_RecogniseCharacter(int lx, int rx, int ty, int by, int& digit, int& kind);

  // The cutting and balancing the reader does, for whoever makes templates
  // from samples: the characters left to right, each over the whole text
  // band (false when the area has no text band), and one character balanced
  // into a 17 x 19 image (false when it does not fit).
  struct ZAV_CharacterBox {
    int lx = 0;
    int rx = 0;
    int ty = 0;
    int by = 0;
    friend bool operator==(const ZAV_CharacterBox&, const ZAV_CharacterBox&) = default;
  };
  bool ZAV_FindCharacters(std::vector<ZAV_CharacterBox>& boxes) const;
  // target: 17 x 19 = 323 elements.
  bool ZAV_BalanceCharacter(const ZAV_CharacterBox& box, ZAV_Array<double>& target) const;

  // max(0, G - (R + B)): pure green gives 255, white and grey give 0.
  static int ZAV_GreenNess(unsigned int colour);

 private:
  int ZAV_Index(int x, int y) const;

  int ZAV_Width = 0;
  int ZAV_Height = 0;
  int ZAV_NInputs = 0;
  ZAV_Array<unsigned char> ZAV_pPixels;
  const platform::CDC* ZAV_pCDC = nullptr;
  ZAV_MatchCharacters* ZAV_pMatchCharacters = nullptr;
};

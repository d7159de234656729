#pragma once
// Moves one character image so that its centre of brightness lies at the
// centre of a fixed box (17 x 19 in this program), with sub-pixel (bilinear)
// placement, and stretches the result to 0 .. 255.999. A balanced image can
// then be compared pixel by pixel with the templates, wherever the character
// sat in its cut-out.
//
// Images are stored row-major with the bottom row first, while coordinates
// count x to the right and y downward: the element of (x, y) in a W x H image
// is W x (H - 1 - y) + x.

#include "ZAVLIB/ZAV_Array.h"

class ZAV_BalanceBitmap {
 public:
  // False, with the target untouched, when the centred character (plus the
  // column and row the spreading needs) does not fit the target, or the
  // source has no brightness at all.
  bool ZAV_Balance(int sourceExtentX, int sourceExtentY, const ZAV_Array<unsigned char>& source, int targetExtentX,
                   int targetExtentY, ZAV_Array<double>& target);

 private:
  int ZAV_SourceExtentX = 0;
  int ZAV_SourceExtentY = 0;
  const ZAV_Array<unsigned char>* pSource = nullptr;
  int ZAV_TargetExtentX = 0;
  int ZAV_TargetExtentY = 0;
  ZAV_Array<double>* pTarget = nullptr;
  int ZAV_SourceNPixels = 0;
  int ZAV_TargetNPixels = 0;

  double ZAV_CentreX = 0.0;
  double ZAV_CentreY = 0.0;
  double ZAV_OffsetX = 0.0;
  double ZAV_OffsetY = 0.0;
  int ZAV_WholeOffsetX = 0;
  int ZAV_WholeOffsetY = 0;
  double ZAV_FractionX = 0.0;
  double ZAV_FractionY = 0.0;
};

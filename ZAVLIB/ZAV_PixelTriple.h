#pragma once
// One pixel of a bitmap dump: red, green, blue, one byte each.

#include "ZAV_Platform/Core/Types.h"

struct ZAV_PixelTriple {
  unsigned char ZAV_Red = 0;
  unsigned char ZAV_Green = 0;
  unsigned char ZAV_Blue = 0;

  static ZAV_PixelTriple ZAV_FromColour(platform::COLORREF colour) {
    return {platform::GetRValue(colour), platform::GetGValue(colour), platform::GetBValue(colour)};
  }
  platform::COLORREF ZAV_ToColour() const { return platform::RGB(ZAV_Red, ZAV_Green, ZAV_Blue); }
};

static_assert(sizeof(ZAV_PixelTriple) == 3);

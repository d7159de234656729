#pragma once
// Straight-line pixel searches on a device context, used by the HUD setup on a
// full-window capture and by the bank reader on its own capture. Every test
// is for pure green (0, 255, 0); the invalid colour read outside a surface is
// never green. Any out coordinate may be null.

#include "ZAV_Platform/Core/Types.h"

namespace platform {
class CDC;
}

inline constexpr platform::COLORREF ZAV_PureGreen = platform::RGB(0, 255, 0);

constexpr bool ZAV_IsPureGreen(platform::COLORREF colour) { return colour == ZAV_PureGreen; }

// R = 0, B = 0 and G >= 64: the tape reader's looser test.
constexpr bool ZAV_IsGreenEnough(platform::COLORREF colour) {
  return platform::GetRValue(colour) == 0 && platform::GetBValue(colour) == 0 && colour != platform::CLR_INVALID &&
         platform::GetGValue(colour) >= 64;
}

// Test, then step, until pure green; fails on reaching (endX, endY), which is
// not tested. The end must lie on the search line at or after the start.
bool ZAV_FindGreen(const platform::CDC* pCDC, int x, int y, int stepX, int stepY, int endX, int endY,
                   int* pFoundX = nullptr, int* pFoundY = nullptr);
// Test, then step, until not pure green; fails on reaching the end.
bool ZAV_FindNotGreen(const platform::CDC* pCDC, int x, int y, int stepX, int stepY, int endX, int endY,
                      int* pFoundX = nullptr, int* pFoundY = nullptr);
// Step, then test, until pure green; fails on the invalid colour.
bool ZAV_FindGreenSteppingFirst(const platform::CDC* pCDC, int x, int y, int stepX, int stepY, int* pFoundX = nullptr,
                                int* pFoundY = nullptr);
// Step, then test, until not pure green; fails on the invalid colour.
bool ZAV_FindNotGreenSteppingFirst(const platform::CDC* pCDC, int x, int y, int stepX, int stepY,
                                   int* pFoundX = nullptr, int* pFoundY = nullptr);

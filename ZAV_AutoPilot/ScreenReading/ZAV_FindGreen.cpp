/*
 * Walks a device context pixel by pixel along a fixed integer step, looking for the first pixel
 * that is, or is not, pure green. Two engines do the walking. The bounded one tests before it
 * steps and stops at a given end point. The unbounded one steps before it tests and stops when
 * GetPixel returns CLR_INVALID outside the surface. The four exported functions only pick an
 * engine and the colour wanted, and found coordinates are written only on success.
 */
#include "ZAV_AutoPilot/ScreenReading/ZAV_FindGreen.h"

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_Platform/Graphics/CDC.h"

namespace {

// A bounded search must reach its end, or it would never stop: the end lies
// a whole number of steps (zero or more) from the start.
bool EndIsOnTheLine(int x, int y, int stepX, int stepY, int endX, int endY) {
  // Each moving axis must give the same whole step count n. For example, start (0, 0), step (2, 0)
  // and end (10, 0) give n = 5, while end (9, 0) fails on the remainder. A zero step on an axis
  // allows no movement on it, an end behind the start gives n < 0 and fails, and with both steps
  // zero n stays -1, so the answer is false.
  const int dx = endX - x;
  const int dy = endY - y;
  int n = -1;
  if (stepX != 0) {
    if (dx % stepX != 0) return false;
    n = dx / stepX;
  } else if (dx != 0) {
    return false;
  }
  if (stepY != 0) {
    if (dy % stepY != 0) return false;
    if (n >= 0 && dy / stepY != n) return false;
    n = dy / stepY;
  } else if (dy != 0) {
    return false;
  }
  return n >= 0;
}

bool Bounded(bool wantGreen, const platform::CDC* pCDC, int x, int y, int stepX, int stepY, int endX, int endY,
             int* pFoundX, int* pFoundY) {
  ZAV_CHECK(pCDC != nullptr);
  ZAV_CHECK(stepX != 0 || stepY != 0);
  ZAV_CHECK(EndIsOnTheLine(x, y, stepX, stepY, endX, endY));
  for (;;) {
    // The end is compared before its pixel is read, so a start equal to the end fails without any
    // test. The precondition above is what makes this exact-equality stop reachable.
    if (x == endX && y == endY) return false;
    if (ZAV_IsPureGreen(pCDC->GetPixel(x, y)) == wantGreen) break;
    x += stepX;
    y += stepY;
  }
  if (pFoundX != nullptr) *pFoundX = x;
  if (pFoundY != nullptr) *pFoundY = y;
  return true;
}

bool SteppingFirst(bool wantGreen, const platform::CDC* pCDC, int x, int y, int stepX, int stepY, int* pFoundX,
                   int* pFoundY) {
  ZAV_CHECK(pCDC != nullptr);
  ZAV_CHECK(stepX != 0 || stepY != 0);
  for (;;) {
    // The start pixel is never tested: the first read is one step away.
    x += stepX;
    y += stepY;
    const platform::COLORREF colour = pCDC->GetPixel(x, y);
    // This test must come before the colour match. Pure green never equals CLR_INVALID, so the
    // not-green search would otherwise report the first pixel outside the surface as found.
    if (colour == platform::CLR_INVALID) return false;
    if (ZAV_IsPureGreen(colour) == wantGreen) break;
  }
  if (pFoundX != nullptr) *pFoundX = x;
  if (pFoundY != nullptr) *pFoundY = y;
  return true;
}

}  // namespace

bool ZAV_FindGreen(const platform::CDC* pCDC, int x, int y, int stepX, int stepY, int endX, int endY, int* pFoundX,
                   int* pFoundY) {
  return Bounded(true, pCDC, x, y, stepX, stepY, endX, endY, pFoundX, pFoundY);
}

bool ZAV_FindNotGreen(const platform::CDC* pCDC, int x, int y, int stepX, int stepY, int endX, int endY, int* pFoundX,
                      int* pFoundY) {
  return Bounded(false, pCDC, x, y, stepX, stepY, endX, endY, pFoundX, pFoundY);
}

bool ZAV_FindGreenSteppingFirst(const platform::CDC* pCDC, int x, int y, int stepX, int stepY, int* pFoundX,
                                int* pFoundY) {
  return SteppingFirst(true, pCDC, x, y, stepX, stepY, pFoundX, pFoundY);
}

bool ZAV_FindNotGreenSteppingFirst(const platform::CDC* pCDC, int x, int y, int stepX, int stepY, int* pFoundX,
                                   int* pFoundY) {
  return SteppingFirst(false, pCDC, x, y, stepX, stepY, pFoundX, pFoundY);
}

/*
 * Each ZAV_ReadScreenHelper owns a memory DC holding a bitmap the size of one rectangle of the
 * render window's client area. At each read it copies that rectangle in, or loads a saved bitmap
 * file instead, and derives a value from the copy. The Set methods fix the rectangle in client
 * coordinates, the search steps and the conversion constants, then call ZAV_Init, which builds the
 * DC and bitmap only on its first call; ZAV_CaptureSizeIsRight rebuilds them when the size no
 * longer matches. Tapes find a label near a reference point and add its offset, gauges locate the
 * marks either side of the midpoint, bank readers walk the attitude line with a pattern table, and
 * number areas read the whole copy.
 */
#include "ZAV_AutoPilot/ScreenReading/ZAV_ReadScreenHelper.h"

#include <cmath>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAVLIB/ZAV_ReadBitmapFile.h"
#include "ZAVLIB/ZAV_WriteBitmapFile.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_AutoReleaseCDC.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_FindGreen.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_RenderWindow.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Graphics/Gdi.h"
#include "ZAV_Platform/Units/Units.h"

using platform::CDC;
using platform::COLORREF;
using platform::HWND;
using platform::POINT;

namespace {

POINT operator+(POINT a, POINT b) { return POINT{a.x + b.x, a.y + b.y}; }
POINT& operator+=(POINT& a, POINT b) {
  a.x += b.x;
  a.y += b.y;
  return a;
}
POINT operator-(POINT a, POINT b) { return POINT{a.x - b.x, a.y - b.y}; }

// The (x, y) pair at index i of a pattern.
POINT At(const int* pPattern, int i) { return POINT{pPattern[2 * i], pPattern[2 * i + 1]}; }

}  // namespace

// Pattern tables: start step; walker 1 (step; probes 1-6; result; fail step),
// sign, offset; walker 2 the same. The offsets turn the end's angle about the
// pivot into the bank: each end of the arc sits 30 degrees off the horizontal
// in level flight.
const ZAV_BankPatternTable ZAV_BankPatternTop = {
    0,  1,                                                                   //
    -1, 0, 0, 0, 0, 1, 0, -1, -1, -1, 0, -2, -1, -2, 1,  -1, 0, 1, 1, -150,  //
    1,  0, 0, 0, 0, 1, 0, -1, 1,  -1, 0, -2, 1,  -2, -1, -1, 0, 1, 1, -30};
// Each walker takes 20 entries: step at 0-1, probes at 2-13, result at 14-15, fail step at 16-17,
// sign at 18 and offset at 19. Walker 1 therefore starts at table index 2 and walker 2 at 22.
const ZAV_BankPatternTable ZAV_BankPatternBottom = {
    0,  -1,                                                               //
    1,  0,  0, 0, 0, -1, 0, 1, 1,  1, 0, 2, 1,  2, -1, 1, 0, -1, 1, 210,  //
    -1, 0,  0, 0, 0, -1, 0, 1, -1, 1, 0, 2, -1, 2, 1,  1, 0, -1, 1, -30};
const ZAV_BankPatternTable ZAV_BankPatternLeft = {
    1, 0,                                                                   //
    0, -1, 0, 0, 1, 0, -1, 0, -1, -1, -2, 0, -2, -1, -1, 1,  1, 0, 1, -30,  //
    0, 1,  0, 0, 1, 0, -1, 0, -1, 1,  -2, 0, -2, 1,  -1, -1, 1, 0, 1, 210};
const ZAV_BankPatternTable ZAV_BankPatternRight = {
    -1, 0,                                                                //
    0,  1,  0, 0, -1, 0, 1, 0, 1, 1,  2, 0, 2, 1,  1, -1, -1, 0, 1, -30,  //
    0,  -1, 0, 0, -1, 0, 1, 0, 1, -1, 2, 0, 2, -1, 1, 1,  -1, 0, 1, -150};

ZAV_ReadScreenHelper::ZAV_ReadScreenHelper(ZAV_MatchCharacters* pMatchCharacters) : ZAV_Area(pMatchCharacters) {
  // InitCalled starts false, so the destructor frees nothing for a helper that was never set up.
  ZAV_InitCalled.ZAV_Set(false);
}

ZAV_ReadScreenHelper::~ZAV_ReadScreenHelper() {
  if (ZAV_InitCalled.ZAV_GetTheValue()) ZAV_FreeCapture();
}

void ZAV_ReadScreenHelper::ZAV_SetRectangle(int lx, int rx, int ty, int by) {
  ZAV_lx.ZAV_Set(lx);
  ZAV_rx.ZAV_Set(rx);
  ZAV_ty.ZAV_Set(ty);
  ZAV_by.ZAV_Set(by);
  // Bounds are inclusive, so lx 10 and rx 20 give a width of 11. Only the stored size changes
  // here; the bitmap follows at the first ZAV_Init or when ZAV_CaptureSizeIsRight rebuilds it.
  ZAV_CaptureWidth.ZAV_Set(rx - lx + 1);
  ZAV_CaptureHeight.ZAV_Set(by - ty + 1);
}

void ZAV_ReadScreenHelper::ZAV_SetNumberArea(int lx, int rx, int ty, int by) {
  ZAV_SetRectangle(lx, rx, ty, by);
  ZAV_Init();
}

void ZAV_ReadScreenHelper::ZAV_SetGauge(int lx, int rx, int ty, int by, const POINT* pStep1, const POINT* pStep2,
                                        int searchLimit, int pixelsPerStep, double scale, double offset) {
  ZAV_SetRectangle(lx, rx, ty, by);
  ZAV_pStep1 = pStep1;
  ZAV_pStep2 = pStep2;
  ZAV_SearchLimit.ZAV_Set(searchLimit);
  ZAV_PixelsPerStep.ZAV_Set(pixelsPerStep);
  ZAV_Scale.ZAV_Set(scale);
  ZAV_Offset.ZAV_Set(offset);
  ZAV_Init();
}

void ZAV_ReadScreenHelper::ZAV_SetTape(const ZAV_TapeSetup& setup) {
  ZAV_ScreenLx.ZAV_Set(setup.screenLx);
  ZAV_ScreenRx.ZAV_Set(setup.screenRx);
  ZAV_ScreenTy.ZAV_Set(setup.screenTy);
  ZAV_ScreenBy.ZAV_Set(setup.screenBy);
  const POINT origin = setup.windowOrigin;
  // The rectangle is kept in client coordinates, with the screen values stored alongside.
  ZAV_SetRectangle(setup.screenLx - origin.x, setup.screenRx - origin.x, setup.screenTy - origin.y,
                   setup.screenBy - origin.y);
  ZAV_RefPoint.ZAV_Set(setup.refPoint);
  ZAV_pStep1 = setup.pStep1;
  ZAV_pStep2 = setup.pStep2;
  ZAV_SearchLimit.ZAV_Set(setup.searchLimit);
  ZAV_dlx.ZAV_Set(setup.dlx);
  ZAV_drx.ZAV_Set(setup.drx);
  ZAV_dty.ZAV_Set(setup.dty);
  ZAV_dby.ZAV_Set(setup.dby);
  ZAV_NumberMultiplier.ZAV_Set(setup.numberMultiplier);
  ZAV_PixelsPerStep.ZAV_Set(setup.pixelsPerStep);
  ZAV_Scale.ZAV_Set(setup.scale);
  ZAV_Init();
}

void ZAV_ReadScreenHelper::ZAV_SetBank(POINT pivot, int lx, int rx, int ty, int by, POINT searchStart,
                                       const POINT* pDirection, POINT searchEnd) {
  ZAV_SetRectangle(lx, rx, ty, by);
  // Pivot and search ends are shifted by the rectangle's top-left so that they index the captured
  // copy.
  const POINT origin{lx, ty};
  ZAV_Pivot.ZAV_Set(pivot - origin);
  ZAV_SearchStart.ZAV_Set(searchStart - origin);
  ZAV_SearchEnd.ZAV_Set(searchEnd - origin);
  ZAV_pStep1 = pDirection;
  ZAV_Init();
}

void ZAV_ReadScreenHelper::ZAV_Init() {
  // Returns at once after the first call, so a later setup with a new size keeps the old bitmap
  // until ZAV_CaptureSizeIsRight finds the mismatch.
  if (ZAV_InitCalled.ZAV_GetTheValue()) return;
  ZAV_InitCalled.ZAV_Set(true);
  const HWND desktop = platform::GetDesktopWindow();
  CDC* pDesktopCDC = nullptr;
  ZAV_AutoReleaseCDC autoRelease(&pDesktopCDC, &desktop);
  pDesktopCDC = platform::GetDC(desktop);
  ZAV_CHECK(ZAV_DesktopCompatibleCDC.CreateCompatibleDC(nullptr));
  // The bitmap is made from the desktop DC because a bitmap compatible with a fresh memory DC
  // would be monochrome.
  ZAV_CaptureBitmap.CreateCompatibleBitmap(pDesktopCDC, ZAV_CaptureWidth.ZAV_GetTheValue(),
                                           ZAV_CaptureHeight.ZAV_GetTheValue());
  // The DC's original bitmap is kept so that ZAV_FreeCapture can put it back.
  ZAV_OldBitmap = ZAV_DesktopCompatibleCDC.SelectObject(&ZAV_CaptureBitmap);
}

void ZAV_ReadScreenHelper::ZAV_FreeCapture() {
  // Putting the old bitmap back first is what lets the capture bitmap be deleted.
  ZAV_DesktopCompatibleCDC.SelectObject(ZAV_OldBitmap);
  ZAV_CaptureBitmap.DeleteObject();
  ZAV_DesktopCompatibleCDC.DeleteDC();
  ZAV_OldBitmap = nullptr;
}

void ZAV_ReadScreenHelper::ZAV_ReInit() {
  ZAV_CHECK(ZAV_InitCalled.ZAV_GetTheValue());
  ZAV_FreeCapture();
  // Clearing the flag makes ZAV_Init build again with the current size.
  ZAV_InitCalled.ZAV_Set(false);
  ZAV_Init();
}

bool ZAV_ReadScreenHelper::ZAV_CaptureSizeIsRight() {
  // The memory DC's clip box is compared with the stored capture size. On the first mismatch the
  // DC and bitmap are rebuilt once and checked again; a second mismatch gives false.
  const platform::RECT expected{0, 0, ZAV_CaptureWidth.ZAV_GetTheValue(), ZAV_CaptureHeight.ZAV_GetTheValue()};
  for (int attempt = 0; attempt < 2; ++attempt) {
    platform::RECT clip;
    ZAV_DesktopCompatibleCDC.GetClipBox(&clip);
    if (clip == expected) return true;
    if (attempt == 0) ZAV_ReInit();
  }
  return false;
}

bool ZAV_ReadScreenHelper::ZAV_PrepareGoogleEarthVars(HWND GoogleEarth_RenderHwnd) {
  ZAV_CHECK(GoogleEarth_RenderHwnd != 0);
  const int sourceX = ZAV_lx.ZAV_GetTheValue();
  const int sourceY = ZAV_ty.ZAV_GetTheValue();
  CDC* pWindowCDC = nullptr;
  // A DC from GetDC on the window uses client coordinates, as the stored rectangle does, so the
  // copy is taken from (lx, ty).
  ZAV_AutoReleaseCDC autoRelease(&pWindowCDC, &GoogleEarth_RenderHwnd);
  pWindowCDC = platform::GetDC(GoogleEarth_RenderHwnd);
  // A window closed under us is the outside world, not a broken invariant.
  if (pWindowCDC == nullptr && !ZAV_IsRenderWindow(GoogleEarth_RenderHwnd)) throw ZAV_ERROR_BAD_GE_RENDER_WINDOW;
  ZAV_CHECK(pWindowCDC != nullptr);
  // A size mismatch that a rebuild cannot cure throws rather than returning false.
  if (!ZAV_CaptureSizeIsRight()) throw ZAV_ERROR_BAD_GE_WINDOW;
  if (!ZAV_DesktopCompatibleCDC.BitBlt(0, 0, ZAV_CaptureWidth.ZAV_GetTheValue(), ZAV_CaptureHeight.ZAV_GetTheValue(),
                                       pWindowCDC, sourceX, sourceY, platform::SRCCOPY)) {
    // A failed copy counts as no reading.
    return false;
  }
  ZAV_SaveCapture("ZAV_ReadScreenHelper_ZAV_PrepareGoogleEarthVars");
  return true;
}

void ZAV_ReadScreenHelper::ZAV_SaveCapture(const char* label) {
  if (ZAV_SaveBitmapsEnabled.load()) {
    ZAV_WriteBitmapFile(&ZAV_DesktopCompatibleCDC, ZAV_CaptureWidth.ZAV_GetTheValue(),
                        ZAV_CaptureHeight.ZAV_GetTheValue(), label);
  }
}

bool ZAV_ReadScreenHelper::ZAV_LoadReplay(const std::string& fileName) {
  // The saved bitmap is loaded into the DC in place of a window copy, so the readers that work on
  // the copy run on it unchanged.
  if (!ZAV_CaptureSizeIsRight()) return false;
  return ZAV_ReadBitmapFile(ZAV_CaptureWidth.ZAV_GetTheValue(), ZAV_CaptureHeight.ZAV_GetTheValue(),
                            &ZAV_DesktopCompatibleCDC, fileName.c_str());
}

bool ZAV_ReadScreenHelper::ZAV_ReadNumberFromCapture(double& value) {
  const int width = ZAV_CaptureWidth.ZAV_GetTheValue();
  const int height = ZAV_CaptureHeight.ZAV_GetTheValue();
  // The character area is resized to the whole capture on every read.
  ZAV_Area.ZAV_SetSize(width, height);
  ZAV_Area.ZAV_ReadFromCDC(&ZAV_DesktopCompatibleCDC, 0, width - 1, 0, height - 1);
  int number = 0;
  if (!ZAV_Area.ZAV_ReadNumber(number)) return false;
  value = static_cast<double>(number);
  return true;
}

bool ZAV_ReadScreenHelper::ZAV_ReadWholeAreaNumber(double& value, HWND GoogleEarth_RenderHwnd) {
  if (!ZAV_PrepareGoogleEarthVars(GoogleEarth_RenderHwnd)) return false;
  return ZAV_ReadNumberFromCapture(value);
}

bool ZAV_ReadScreenHelper::ZAV_ReadWholeAreaNumber(double& value, const std::string& fileName) {
  if (!ZAV_LoadReplay(fileName)) return false;
  return ZAV_ReadNumberFromCapture(value);
}

bool ZAV_ReadScreenHelper::ZAV_ReadTape(double& value, HWND GoogleEarth_RenderHwnd) {
  ZAV_CHECK(ZAV_dlx.ZAV_GetTheValue() <= ZAV_drx.ZAV_GetTheValue());
  ZAV_CHECK(ZAV_dty.ZAV_GetTheValue() <= ZAV_dby.ZAV_GetTheValue());
  if (!ZAV_PrepareGoogleEarthVars(GoogleEarth_RenderHwnd)) return false;
  return ZAV_ReadTapeFromCapture(value);
}

bool ZAV_ReadScreenHelper::ZAV_ReadTape(double& value, const std::string& fileName) {
  ZAV_CHECK(ZAV_dlx.ZAV_GetTheValue() <= ZAV_drx.ZAV_GetTheValue());
  ZAV_CHECK(ZAV_dty.ZAV_GetTheValue() <= ZAV_dby.ZAV_GetTheValue());
  if (!ZAV_LoadReplay(fileName)) return false;
  return ZAV_ReadTapeFromCapture(value);
}

bool ZAV_ReadScreenHelper::ZAV_ReadTapeFromCapture(double& value) {
  ZAV_CHECK(ZAV_pStep1 != nullptr && ZAV_pStep2 != nullptr);
  const POINT ref = ZAV_RefPoint.ZAV_GetTheValue();
  const int limit = ZAV_SearchLimit.ZAV_GetTheValue();
  // Alternate between the two directions, nearest first: start, start + s2,
  // start + s1, start + 2 s2, ...
  POINT a = ref;
  POINT b = ref;
  bool found = false;
  POINT point;
  // With limit L, the search tests from ref itself up to L steps out along pStep1, and from 1 to L
  // + 1 steps out along pStep2. It uses the looser ZAV_IsGreenEnough test.
  for (int pass = 0; pass <= limit; ++pass) {
    if (ZAV_IsGreenEnough(ZAV_DesktopCompatibleCDC.GetPixel(a.x, a.y))) {
      point = a;
      found = true;
      break;
    }
    a += *ZAV_pStep1;
    b += *ZAV_pStep2;
    if (ZAV_IsGreenEnough(ZAV_DesktopCompatibleCDC.GetPixel(b.x, b.y))) {
      point = b;
      found = true;
      break;
    }
  }
  if (!found) return false;
  ZAV_PointWherePureGreenWasFound.ZAV_Set(point);

  const int dlx = ZAV_dlx.ZAV_GetTheValue();
  const int drx = ZAV_drx.ZAV_GetTheValue();
  const int dty = ZAV_dty.ZAV_GetTheValue();
  const int dby = ZAV_dby.ZAV_GetTheValue();
  ZAV_Area.ZAV_SetSize(drx - dlx + 1, dby - dty + 1);
  ZAV_Area.ZAV_ReadFromCDC(&ZAV_DesktopCompatibleCDC, point.x + dlx, point.x + drx, point.y + dty, point.y + dby);
  int number = 0;
  if (!ZAV_Area.ZAV_ReadNumber(number)) return false;
  // The steps run along one axis, so this sum is the signed distance from ref. For example, number
  // 1200 found at pixels = -12, with 60 pixels per step and scale 100, gives 1200 + (-12 / 60) *
  // 100 = 1180.
  const int pixels = (point.x - ref.x) + (point.y - ref.y);
  value = number * ZAV_NumberMultiplier.ZAV_GetTheValue() +
          (static_cast<double>(pixels) / ZAV_PixelsPerStep.ZAV_GetTheValue()) * ZAV_Scale.ZAV_GetTheValue();
  return true;
}

bool ZAV_ReadScreenHelper::ZAV_ReadGauge(double& value, HWND GoogleEarth_RenderHwnd) {
  if (!ZAV_PrepareGoogleEarthVars(GoogleEarth_RenderHwnd)) return false;
  ZAV_CHECK(ZAV_pStep1 != nullptr && ZAV_pStep2 != nullptr);
  // The midpoint of the capture; for the one-column gauges its x is 0.
  const POINT m{ZAV_CaptureWidth.ZAV_GetTheValue() / 2, ZAV_CaptureHeight.ZAV_GetTheValue() / 2};
  POINT found[2];
  const POINT* steps[2] = {ZAV_pStep1, ZAV_pStep2};
  for (int i = 0; i < 2; ++i) {
    // The midpoint itself is tested first.
    POINT p = m - *steps[i];
    for (;;) {
      p += *steps[i];
      const COLORREF colour = ZAV_DesktopCompatibleCDC.GetPixel(p.x, p.y);
      if (ZAV_IsPureGreen(colour)) break;
      // The green test comes first, so a mark on the last pixel is still found. CLR_INVALID
      // outside the bitmap ends the read with no value.
      if (colour == platform::CLR_INVALID) return false;
    }
    found[i] = p;
  }
  const int d1 = (m.x - found[0].x) + (m.y - found[0].y);
  const int d2 = (found[1].x - m.x) + (found[1].y - m.y);
  ZAV_CHECK(d1 >= 0);
  ZAV_CHECK(d2 >= 0);
  // When both marks are at the midpoint, the reading is 0.0 whatever the scale and offset.
  if (d1 + d2 == 0) {
    value = 0.0;
    return true;
  }
  // The signed position of the nearer mark, -0.5 .. 0.5.
  const double sum = d1 + d2;
  // For example, d1 = 6 and d2 = 4 put the nearer mark at fraction 0.4. With the inner gauge's
  // scale of 3109 that reads about 1243.6. Equal distances give +0.5.
  const double fraction = d1 >= d2 ? d2 / sum : -d1 / sum;
  value = fraction * ZAV_Scale.ZAV_GetTheValue() + ZAV_Offset.ZAV_GetTheValue();
  return true;
}

bool ZAV_ReadScreenHelper::ZAV_ReadBank(double& value, HWND GoogleEarth_RenderHwnd, const ZAV_BankPatternTable& table) {
  if (!ZAV_PrepareGoogleEarthVars(GoogleEarth_RenderHwnd)) return false;
  ZAV_CHECK(GoogleEarth_RenderHwnd != 0);
  // The window is checked again after the copy, and a handle that is no longer the render window
  // throws.
  if (!ZAV_IsRenderWindow(GoogleEarth_RenderHwnd)) throw ZAV_ERROR_BAD_GE_RENDER_WINDOW;
  return ZAV_ReadBankFromCapture(value, table);
}

bool ZAV_ReadScreenHelper::ZAV_ReadBank(double& value, const std::string& fileName, const ZAV_BankPatternTable& table) {
  if (!ZAV_LoadReplay(fileName)) return false;
  return ZAV_ReadBankFromCapture(value, table);
}

bool ZAV_ReadScreenHelper::ZAV_Probe(POINT at) {
  const COLORREF colour = ZAV_DesktopCompatibleCDC.GetPixel(at.x, at.y);
  // Mark the probe, so that later probes of the walk see it (and the dump
  // shows the path). Outside the bitmap nothing is written.
  ZAV_DesktopCompatibleCDC.SetPixel(at.x, at.y, colour ^ 0xFFFFFFu);
  // The result uses the colour from before the marking. A probed pure green pixel becomes (255, 0,
  // 255), so neither walker counts it as line again.
  return ZAV_IsPureGreen(colour);
}

bool ZAV_ReadScreenHelper::ZAV_FollowLine(const int* pPattern, POINT& p, POINT& result) {
  // Pattern pairs: 0 is the step, 1-6 the probes relative to the new position, 7 the result offset
  // and 8 the fail step. p persists between calls, so each call continues the walker from where
  // its last turn stopped.
  const POINT step = At(pPattern, 0);
  const POINT resultOffset = At(pPattern, 7);
  const POINT failStep = At(pPattern, 8);
  for (;;) {
    p += step;
    if (ZAV_Probe(p + At(pPattern, 1)) || ZAV_Probe(p + At(pPattern, 2))) {
      // The line has come into the walker's way: move through it.
      do {
        p += failStep;
      } while (ZAV_IsPureGreen(ZAV_DesktopCompatibleCDC.GetPixel(p.x, p.y)));
      return false;
    }
    // Any green among probes 3-6 means the line still runs alongside, so the walker takes another
    // step. Because || stops at the first green probe, the remaining probes of that step are
    // neither read nor marked. Only when all six probes are clear is the end taken, at p plus the
    // result offset.
    if (ZAV_Probe(p + At(pPattern, 3)) || ZAV_Probe(p + At(pPattern, 4)) || ZAV_Probe(p + At(pPattern, 5))) continue;
    if (ZAV_Probe(p + At(pPattern, 6))) continue;
    result = p + resultOffset;
    return true;
  }
}

bool ZAV_ReadScreenHelper::ZAV_ReadBankFromCapture(double& value, const ZAV_BankPatternTable& table) {
  const CDC* pCDC = &ZAV_DesktopCompatibleCDC;
  const POINT start = ZAV_SearchStart.ZAV_GetTheValue();
  const POINT end = ZAV_SearchEnd.ZAV_GetTheValue();
  const POINT startStep{table[0], table[1]};
  POINT line;
  // The first search finds the line going inward from the band's outer edge, and the second passes
  // through its thickness. Both walkers then start on the first non-green pixel beyond it. Either
  // search fails if it reaches the search end first.
  if (!ZAV_FindGreen(pCDC, start.x, start.y, startStep.x, startStep.y, end.x, end.y, &line.x, &line.y)) return false;
  POINT edge;
  if (!ZAV_FindNotGreen(pCDC, line.x, line.y, startStep.x, startStep.y, end.x, end.y, &edge.x, &edge.y)) return false;

  const int* walkers[2] = {table.data() + 2, table.data() + 22};
  POINT positions[2] = {edge, edge};
  POINT lineEnd;
  int winner = 0;
  // The walkers take turns until one of them reaches an end of the line.
  for (;; winner = 1 - winner) {
    // When the loop ends, winner is the walker that found the end, and its sign and offset are
    // used.
    if (ZAV_FollowLine(walkers[winner], positions[winner], lineEnd)) break;
  }
  const int sign = walkers[winner][18];
  const int offset = walkers[winner][19];
  const POINT pivot = ZAV_Pivot.ZAV_GetTheValue();
  // Screen y grows downward, so pivot.y - lineEnd.y makes angles run counter-clockwise. For
  // example, in the top table walker 1 steps left with offset -150, so an end found at 150 degrees
  // reads 150 - 150 = 0. Walker 2 at 30 degrees reads 30 - 30 = 0.
  const double angle = std::atan2(static_cast<double>(pivot.y - lineEnd.y), static_cast<double>(lineEnd.x - pivot.x)) *
                       platform::kDegreesPerRadianTwelvePlaces;
  value = sign * angle + offset;
  // The dump is written only after a successful reading and shows the probe marks.
  ZAV_SaveCapture("ZAV_ReadScreenHelper");
  return true;
}

void ZAV_ReadScreenHelper::ZAV_ShowArea(HWND GoogleEarth_RenderHwnd, bool flash) {
  ZAV_CHECK(GoogleEarth_RenderHwnd != 0);
  CDC* pWindowCDC = nullptr;
  ZAV_AutoReleaseCDC autoRelease(&pWindowCDC, &GoogleEarth_RenderHwnd);
  pWindowCDC = platform::GetDC(GoogleEarth_RenderHwnd);
  if (pWindowCDC == nullptr) return;
  const int lx = ZAV_lx.ZAV_GetTheValue();
  const int rx = ZAV_rx.ZAV_GetTheValue();
  const int ty = ZAV_ty.ZAV_GetTheValue();
  const int by = ZAV_by.ZAV_GetTheValue();
  // Each pass inverts every pixel of the rectangle in the window itself. With flash, the second
  // pass 500 ms later inverts them back.
  for (int pass = 0; pass < (flash ? 2 : 1); ++pass) {
    if (pass == 1) platform::Sleep(500);
    for (int x = lx; x <= rx; ++x) {
      for (int y = ty; y <= by; ++y) pWindowCDC->SetPixel(x, y, pWindowCDC->GetPixel(x, y) ^ 0xFFFFFFu);
    }
  }
}

void ZAV_ReadScreenHelper::ZAV_ShowPoint(HWND GoogleEarth_RenderHwnd, int x, int y) {
  ZAV_CHECK(GoogleEarth_RenderHwnd != 0);
  CDC* pWindowCDC = nullptr;
  ZAV_AutoReleaseCDC autoRelease(&pWindowCDC, &GoogleEarth_RenderHwnd);
  pWindowCDC = platform::GetDC(GoogleEarth_RenderHwnd);
  if (pWindowCDC == nullptr) return;
  for (int dx = -9; dx <= 9; ++dx) {
    for (int dy = -9; dy <= 9; ++dy) {
      // Within the ±9 square, only points with dx² + dy² below 101 change, which drops corners
      // such as (9, 9). XOR with 0x808080 flips the top bit of each channel, so a second call
      // restores the pixels.
      if (dx * dx + dy * dy < 101) {
        pWindowCDC->SetPixel(x + dx, y + dy, pWindowCDC->GetPixel(x + dx, y + dy) ^ 0x808080u);
      }
    }
  }
}

#pragma once
// One reader of one HUD instrument: a small off-screen copy of one rectangle
// of the render window, refreshed by every reading, and the four ways of
// turning it into a number (whole-area number, tape, gauge, bank line).
//
// A reader starts without geometry and can read only after one of the
// setups. Readings return false and leave the output alone when the screen
// does not give a value; broken invariants are fatal checks; a render window
// that has gone wrong is thrown as a ZAV_ErrorType (0 "Bad GE window",
// 1 "Bad GE render window").

#include <array>
#include <string>

#include "ZAVLIB/ZAV_Diagnostic_Type.h"
#include "ZAV_MatchCharacters/ZAV_AreaForOCR.h"
#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Graphics/CBitmap.h"
#include "ZAV_Platform/Graphics/CDC.h"

class ZAV_MatchCharacters;

// Search directions, x to the right and y downward.
inline constexpr platform::POINT ZAV_Up{0, -1};
inline constexpr platform::POINT ZAV_Down{0, 1};
inline constexpr platform::POINT ZAV_Left{-1, 0};
inline constexpr platform::POINT ZAV_Right{1, 0};

// A bank reader's pattern table, as (x, y) pairs: the start step (2); walker 1:
// step, six probe offsets, result offset, fail step (18), sign and offset (2);
// walker 2 the same (18 + 2).
using ZAV_BankPatternTable = std::array<int, 42>;

extern const ZAV_BankPatternTable ZAV_BankPatternTop;
extern const ZAV_BankPatternTable ZAV_BankPatternBottom;
extern const ZAV_BankPatternTable ZAV_BankPatternLeft;
extern const ZAV_BankPatternTable ZAV_BankPatternRight;

class ZAV_ReadScreenHelper {
 public:
  explicit ZAV_ReadScreenHelper(ZAV_MatchCharacters* pMatchCharacters);
  ~ZAV_ReadScreenHelper();
  ZAV_ReadScreenHelper(const ZAV_ReadScreenHelper&) = delete;
  ZAV_ReadScreenHelper& operator=(const ZAV_ReadScreenHelper&) = delete;

  // Setups. Rectangles are inclusive and relative to the render window's
  // client area unless said otherwise.
  void ZAV_SetNumberArea(int lx, int rx, int ty, int by);
  void ZAV_SetGauge(int lx, int rx, int ty, int by, const platform::POINT* pStep1, const platform::POINT* pStep2,
                    int searchLimit, int pixelsPerStep, double scale, double offset);
  // A tape reader's layout. The reading searches from refPoint for a green
  // enough pixel, alternating between the two steps, reads the number in an
  // area about it and gives
  //   number x numberMultiplier + (pixels from refPoint / pixelsPerStep) x scale.
  struct ZAV_TapeSetup {
    platform::POINT windowOrigin{};  // the client area's top-left on screen
    // The capture rectangle, inclusive, in screen coordinates.
    int screenLx = 0;
    int screenRx = 0;
    int screenTy = 0;
    int screenBy = 0;
    platform::POINT refPoint{};  // where the search starts, relative to the rectangle
    // The search tests refPoint, then refPoint + step 2, refPoint + step 1,
    // refPoint + 2 x step 2, ...: searchLimit + 1 passes.
    const platform::POINT* pStep1 = nullptr;
    const platform::POINT* pStep2 = nullptr;
    int searchLimit = 0;
    // The number area about the pixel found, as inclusive offsets from it.
    int dlx = 0;
    int drx = 0;
    int dty = 0;
    int dby = 0;
    double numberMultiplier = 1.0;  // value of one unit of the number read
    int pixelsPerStep = 1;          // pixels from refPoint per scale step
    double scale = 0.0;             // value of one scale step
  };
  void ZAV_SetTape(const ZAV_TapeSetup& setup);
  // The three points window-relative; stored relative to the rectangle. The
  // direction is kept but the reading does not use it.
  void ZAV_SetBank(platform::POINT pivot, int lx, int rx, int ty, int by, platform::POINT searchStart,
                   const platform::POINT* pDirection, platform::POINT searchEnd);

  void ZAV_Init();
  void ZAV_ReInit();

  // Copies the rectangle of the render window into the memory context.
  bool ZAV_PrepareGoogleEarthVars(platform::HWND GoogleEarth_RenderHwnd);

  bool ZAV_ReadWholeAreaNumber(double& value, platform::HWND GoogleEarth_RenderHwnd);
  bool ZAV_ReadTape(double& value, platform::HWND GoogleEarth_RenderHwnd);
  bool ZAV_ReadGauge(double& value, platform::HWND GoogleEarth_RenderHwnd);
  bool ZAV_ReadBank(double& value, platform::HWND GoogleEarth_RenderHwnd, const ZAV_BankPatternTable& table);

  // Replay: the same readings on a saved bitmap of this reader's capture size.
  bool ZAV_ReadWholeAreaNumber(double& value, const std::string& fileName);
  bool ZAV_ReadTape(double& value, const std::string& fileName);
  bool ZAV_ReadBank(double& value, const std::string& fileName, const ZAV_BankPatternTable& table);

  // Complements the capture rectangle on the window; with flash, restores it
  // after 500 ms.
  void ZAV_ShowArea(platform::HWND GoogleEarth_RenderHwnd, bool flash);
  // Marks a disc of radius 10 about (x, y) on the window (XOR 0x808080).
  static void ZAV_ShowPoint(platform::HWND GoogleEarth_RenderHwnd, int x, int y);

  // The memory context holding the last capture (for tests and dumps).
  platform::CDC& ZAV_GetCDC() { return ZAV_DesktopCompatibleCDC; }

  // Geometry, each without a value until a setup gives it one.
  ZAV_Diagnostic_Type<int> ZAV_lx, ZAV_rx, ZAV_ty, ZAV_by;
  ZAV_Diagnostic_Type<int> ZAV_ScreenLx, ZAV_ScreenRx, ZAV_ScreenTy, ZAV_ScreenBy;
  ZAV_Diagnostic_Type<platform::POINT> ZAV_SearchStart, ZAV_SearchEnd;
  ZAV_Diagnostic_Type<platform::POINT> ZAV_Pivot;
  ZAV_Diagnostic_Type<platform::POINT> ZAV_RefPoint;
  const platform::POINT* ZAV_pStep1 = nullptr;
  const platform::POINT* ZAV_pStep2 = nullptr;
  ZAV_Diagnostic_Type<int> ZAV_SearchLimit;
  ZAV_Diagnostic_Type<int> ZAV_dlx, ZAV_drx, ZAV_dty, ZAV_dby;
  ZAV_Diagnostic_Type<double> ZAV_NumberMultiplier;
  ZAV_Diagnostic_Type<int> ZAV_PixelsPerStep;
  ZAV_Diagnostic_Type<double> ZAV_Scale;
  ZAV_Diagnostic_Type<double> ZAV_Offset;
  ZAV_Diagnostic_Type<int> ZAV_CaptureWidth, ZAV_CaptureHeight;
  ZAV_Diagnostic_Type<bool> ZAV_InitCalled;
  ZAV_Diagnostic_Type<platform::POINT> ZAV_PointWherePureGreenWasFound;

 private:
  void ZAV_SetRectangle(int lx, int rx, int ty, int by);
  void ZAV_FreeCapture();
  // Makes the memory context's bitmap the capture size, re-creating it once.
  bool ZAV_CaptureSizeIsRight();
  bool ZAV_LoadReplay(const std::string& fileName);
  bool ZAV_ReadNumberFromCapture(double& value);
  bool ZAV_ReadTapeFromCapture(double& value);
  bool ZAV_ReadBankFromCapture(double& value, const ZAV_BankPatternTable& table);
  // One call of a walker: true with the line's end in result.
  bool ZAV_FollowLine(const int* pPattern, platform::POINT& p, platform::POINT& result);
  bool ZAV_Probe(platform::POINT at);
  void ZAV_SaveCapture(const char* label);

  platform::CDC ZAV_DesktopCompatibleCDC;
  platform::CBitmap ZAV_CaptureBitmap;
  platform::CBitmap* ZAV_OldBitmap = nullptr;
  ZAV_AreaForOCR ZAV_Area;
};

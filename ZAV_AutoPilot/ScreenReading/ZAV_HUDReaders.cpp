/*
 * Finds the HUD in a copy of the render window's client area, sets up one ZAV_ReadScreenHelper per
 * instrument, and reads them all each cycle. ZAV_FindHUD copies the client area from the desktop
 * into a screen-sized memory bitmap, and ZAV_RunSetups runs every setup on that copy. Positions
 * are measured in one of two reference window sizes and scaled to the current client rectangle;
 * the tape and gauge setups also search the copy for green lines and marks. ZAV_ReadHUD redoes the
 * setup whenever the client rectangle on screen differs from the one stored at the last success.
 * Each reader then captures its own small rectangle, and the results go into the record.
 */
#include "ZAV_AutoPilot/ScreenReading/ZAV_HUDReaders.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAVLIB/ZAV_WriteBitmapFile.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_AutoReleaseCDC.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_FindGreen.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_RenderWindow.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_ScalePoint.h"
#include "ZAV_Platform/Graphics/CBitmap.h"
#include "ZAV_Platform/Graphics/CDC.h"
#include "ZAV_Platform/Graphics/Gdi.h"

using platform::CDC;
using platform::HWND;
using platform::POINT;
using platform::RECT;

namespace {

// HUD positions as measured in the smaller reference window.
constexpr int kSmallWidth = 798;
constexpr int kSmallHeight = 620;
// These are search starting points: the setups walk from them to the instruments' green lines.
// Each must lie on a row that crosses its line, with no other green between it and the line.
constexpr POINT kAltitudeTapeStart{609, 215};
constexpr POINT kSpeedTapeStart{186, 215};
constexpr POINT kHeadingFineFrom{374, 100};
constexpr POINT kHeadingFineTo{424, 100};
constexpr POINT kHeadingTapeFrom{357, 114};
constexpr POINT kHeadingTapeTo{441, 114};
constexpr POINT kInnerGaugeStart{188, 464};
constexpr POINT kThrottleGaugeStart{95, 464};
constexpr POINT kVerticalSpeedCentre{615, 106};
constexpr POINT kHUDCentre{399, 310};

// The attitude square, measured in the larger reference window: corners
// (453, 280) and (826, 653), centre (639, 466), bands 97 deep and 329 long,
// 5 pixels of margin.
constexpr int kLargeWidth = 1278;
constexpr int kLargeHeight = 933;
// The pivot of every bank band; ZAV_ReadBankFromCapture measures the line end's angle about this
// point after scaling.
constexpr POINT kAttitudeCentre{639, 466};

// Describes one attitude band in large-reference coordinates: its inclusive capture rectangle
// lx..rx by ty..by, a search start on the square's outer edge with an end 10 pixels inward along
// pDirection, and the pattern table its walkers follow.
struct BankLayout {
  int lx, rx, ty, by;
  POINT searchStart;
  POINT searchEnd;
  const POINT* pDirection;
  const ZAV_BankPatternTable* pTable;
};

// Each band reaches from the square's side inward by the depth, along the
// side by half the length either way of the centre, widened by the margin.
const BankLayout& BankLayoutOf(ZAV_HUDReaders::ZAV_Reader reader) {
  // Top band: x runs from 639 - 164 - 5 = 470 to 639 + 164 + 5 = 808, and y from 280 - 5 = 275 to
  // 280 + 97 + 5 = 382. Left is the same turned: x from 453 - 5 = 448 to 453 + 97 + 5 = 555, and y
  // from 466 - 164 - 5 = 297 to 635.
  static const BankLayout top{470, 808, 275, 382, {639, 275}, {639, 285}, &ZAV_Down, &ZAV_BankPatternTop};
  static const BankLayout bottom{470, 808, 551, 658, {639, 658}, {639, 648}, &ZAV_Up, &ZAV_BankPatternBottom};
  static const BankLayout left{448, 555, 297, 635, {448, 466}, {458, 466}, &ZAV_Right, &ZAV_BankPatternLeft};
  static const BankLayout right{724, 831, 297, 635, {831, 466}, {821, 466}, &ZAV_Left, &ZAV_BankPatternRight};
  // The default branch accepts only the right band, and ZAV_CHECK rejects any other reader passed
  // in.
  switch (reader) {
    case ZAV_HUDReaders::ZAV_BankTopReader:
      return top;
    case ZAV_HUDReaders::ZAV_BankBottomReader:
      return bottom;
    case ZAV_HUDReaders::ZAV_BankLeftReader:
      return left;
    default:
      ZAV_CHECK(reader == ZAV_HUDReaders::ZAV_BankRightReader);
      return right;
  }
}

// Converts both corners of the client rectangle to screen coordinates. Returns false if the window
// query or either conversion fails, leaving onScreen unchanged.
bool ClientRectOnScreen(HWND window, RECT& onScreen) {
  RECT client;
  if (!platform::GetClientRect(window, &client)) return false;
  POINT topLeft{client.left, client.top};
  POINT bottomRight{client.right, client.bottom};
  if (!platform::ClientToScreen(window, &topLeft) || !platform::ClientToScreen(window, &bottomRight)) return false;
  onScreen = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  return true;
}

// The client's top-left on screen. ZAV_SetupTape adds it and ZAV_SetTape takes it off again.
POINT ClientOrigin(const RECT& client) { return POINT{client.left, client.top}; }

// A reference point scaled into the window, client-relative.
POINT ScaledSmall(const RECT& client, POINT p) {
  // Subtracting the client's top-left from ZAV_ScalePoint's result gives a point relative to the
  // client area. Both the full-window copy and each reader's window DC use these coordinates.
  const POINT s = ZAV_ScalePoint(client, kSmallWidth, kSmallHeight, p.x, p.y);
  return POINT{s.x - client.left, s.y - client.top};
}
POINT ScaledLarge(const RECT& client, POINT p) {
  const POINT s = ZAV_ScalePoint(client, kLargeWidth, kLargeHeight, p.x, p.y);
  return POINT{s.x - client.left, s.y - client.top};
}

// The setup's searches step before they test and fail on the invalid colour.
bool UntilGreen(const CDC* pCDC, POINT from, POINT step, POINT& found) {
  return ZAV_FindGreenSteppingFirst(pCDC, from.x, from.y, step.x, step.y, &found.x, &found.y);
}
// Steps off a green run and returns the first non-green pixel past it.
bool WhileGreen(const CDC* pCDC, POINT from, POINT step, POINT& found) {
  return ZAV_FindNotGreenSteppingFirst(pCDC, from.x, from.y, step.x, step.y, &found.x, &found.y);
}

}  // namespace

// Signs: +1 points right. The altitude tape's line lies right of its start with marks on its
// right; speed mirrors this. secondColumn has the opposite sign to tickDirection, which puts the
// pointer column on the other side of the line.
struct ZAV_HUDReaders::ZAV_TapeLayout {
  POINT start;        // in the small reference window
  int direction;      // from the start toward the tape's line
  int tickDirection;  // the side of the line the marks stand on
  int marks;          // mark intervals in one scale step
  int inset;          // the column that crosses the marks, from the line
  int secondColumn;   // the column that crosses the pointer, per 1278 of width
  double scale;       // value of one scale step
};

ZAV_HUDReaders::ZAV_HUDReaders(ZAV_MatchCharacters* pMatchCharacters) {
  // Creates one helper per enum entry, the spare included, all sharing the one character matcher.
  for (auto& reader : ZAV_Readers) reader = std::make_unique<ZAV_ReadScreenHelper>(pMatchCharacters);
}

bool ZAV_HUDReaders::ZAV_CaptureGoogleEarthWindow(HWND window, CDC* pMemoryCDC, RECT& clientRectOnScreen) {
  // Copying from the desktop DC at the client's screen position takes whatever is shown there, so
  // anything lying over the render window is copied too.
  const HWND desktop = platform::GetDesktopWindow();
  CDC* pDesktopCDC = nullptr;
  // Declared before GetDC, so the context is released on every return below, failures included.
  ZAV_AutoReleaseCDC autoRelease(&pDesktopCDC, &desktop);
  pDesktopCDC = platform::GetDC(desktop);
  if (pDesktopCDC == nullptr) return false;
  if (!ClientRectOnScreen(window, clientRectOnScreen)) return false;
  const POINT topLeft{clientRectOnScreen.left, clientRectOnScreen.top};
  const int width = clientRectOnScreen.Width();
  const int height = clientRectOnScreen.Height();
  if (!pMemoryCDC->BitBlt(0, 0, width, height, pDesktopCDC, topLeft.x, topLeft.y, platform::SRCCOPY)) return false;
  // The dump is written only while the shared option is on.
  if (ZAV_SaveBitmapsEnabled.load()) ZAV_WriteBitmapFile(pMemoryCDC, width, height, "ZAV_CaptureGoogleEarthWindow");
  return true;
}

bool ZAV_HUDReaders::ZAV_FindHUD(HWND GoogleEarth_RenderHwnd, ZAV_Thread_HUD_Stuff& record, int& resultCode) {
  const HWND desktop = platform::GetDesktopWindow();
  CDC* pDesktopCDC = nullptr;
  ZAV_AutoReleaseCDC autoRelease(&pDesktopCDC, &desktop);
  pDesktopCDC = platform::GetDC(desktop);
  ZAV_CHECK(pDesktopCDC != nullptr);
  bool found = false;
  // Each stage sets its own negative code before it runs, so a failure leaves the code of the last
  // stage reached.
  resultCode = -1;
  RECT client;
  if (GoogleEarth_RenderHwnd != 0) {
    resultCode = -2;
    if (!ZAV_IsRenderWindow(GoogleEarth_RenderHwnd)) {
      resultCode = -3;
      if (ZAV_OnRenderWindowLost) ZAV_OnRenderWindowLost();
    } else {
      resultCode = -4;
      // The screen-sized bitmap only when there is a window to capture: the
      // thread asks with every command record until the window is set.
      CDC memoryCDC;
      // The memory bitmap covers the whole desktop at its device resolution, so a client rectangle
      // that lies fully on screen fits at (0, 0).
      ZAV_CHECK(memoryCDC.CreateCompatibleDC(nullptr));
      platform::CBitmap screenBitmap;
      screenBitmap.CreateCompatibleBitmap(pDesktopCDC, pDesktopCDC->GetDeviceCaps(platform::HORZRES),
                                          pDesktopCDC->GetDeviceCaps(platform::VERTRES));
      platform::CBitmap* pOldBitmap = memoryCDC.SelectObject(&screenBitmap);
      resultCode = -5;
      if (ZAV_CaptureGoogleEarthWindow(GoogleEarth_RenderHwnd, &memoryCDC, client)) {
        resultCode = -6;
        // A negative coordinate means the client area reaches past the screen's left or top edge,
        // and the setups are not run.
        if (client.left >= 0 && client.top >= 0 && client.right >= 0 && client.bottom >= 0) {
          resultCode = -7;
          // ZAV_RunSetups resets the code to 0 and ORs in one bit per failed setup, so only a code
          // of 0 counts as found.
          ZAV_RunSetups(&memoryCDC, client, record, resultCode);
          found = resultCode == 0;
          if (found) ZAV_ClientRectOnScreen.ZAV_Set(client);
        }
      }
      // The original bitmap goes back into the context before the screen bitmap is deleted,
      // because GDI cannot delete a bitmap that is still selected into a DC.
      memoryCDC.SelectObject(pOldBitmap);
      screenBitmap.DeleteObject();
      memoryCDC.DeleteDC();
    }
  }
  // A failed setup may have moved some readers; the next cycle sets all of
  // them up again even if the window returns to where it was.
  if (!found) ZAV_ClientRectOnScreen = ZAV_Diagnostic_Type<RECT>();
  return found;
}

void ZAV_HUDReaders::ZAV_RunSetups(const CDC* pCDC, const RECT& client, ZAV_Thread_HUD_Stuff& record, int& resultCode) {
  // Altitude: five mark intervals per 100, label column 5 pixels right of the line, pointer column
  // 9 per 1278 of width to its left. Speed mirrors this with two intervals per 10.
  static const ZAV_TapeLayout altitude{kAltitudeTapeStart, +1, +1, 5, +5, -9, 100.0};
  static const ZAV_TapeLayout speed{kSpeedTapeStart, -1, -1, 2, -5, +9, 10.0};
  resultCode = 0;
  // Every setup runs, whatever the others gave.
  if (!ZAV_SetupTape(ZAV_AltitudeReader, altitude, pCDC, client)) resultCode |= 0x1;
  if (!ZAV_SetupBank(ZAV_BankTopReader, client)) resultCode |= 0x4;
  if (!ZAV_SetupBank(ZAV_BankLeftReader, client)) resultCode |= 0x8;
  if (!ZAV_SetupBank(ZAV_BankRightReader, client)) resultCode |= 0x10;
  if (!ZAV_SetupBank(ZAV_BankBottomReader, client)) resultCode |= 0x20;
  if (!ZAV_SetupHeadingTape(client)) resultCode |= 0x40;
  if (!ZAV_SetupHeadingFine(client)) resultCode |= 0x80;
  if (!ZAV_SetupTape(ZAV_SpeedReader, speed, pCDC, client)) resultCode |= 0x100;
  // The inner gauge must run before the throttle gauge, which takes its end rows from ZAV_GaugeTop
  // and ZAV_GaugeBottom. Those are set only when the inner gauge succeeds and nothing here clears
  // them, so after an inner-gauge failure the throttle uses rows from an earlier successful setup,
  // if there was one.
  if (!ZAV_SetupInnerGauge(pCDC, client)) resultCode |= 0x400;
  if (!ZAV_SetupThrottleGauge(pCDC, client)) resultCode |= 0x800;
  if (!ZAV_SetupVerticalSpeed(client)) resultCode |= 0x1000;
  // Stored as ZAV_ScalePoint returns it, without taking off the client's top-left as ScaledSmall
  // does.
  record.ZAV_HUDCentre = ZAV_ScalePoint(client, kSmallWidth, kSmallHeight, kHUDCentre.x, kHUDCentre.y);
}

bool ZAV_HUDReaders::ZAV_SetupTape(ZAV_Reader reader, const ZAV_TapeLayout& layout, const CDC* pCDC,
                                   const RECT& client) {
  const POINT up = ZAV_Up;
  const POINT sideways{layout.tickDirection, 0};
  // The tape's line.
  POINT edge;
  // edge is the first green pixel of the tape's vertical line, in capture coordinates.
  if (!UntilGreen(pCDC, ScaledSmall(client, layout.start), POINT{layout.direction, 0}, edge)) return false;
  // Up the column that crosses the marks: past the first mark, then mark by
  // mark, keeping the one that reaches farthest (a major mark).
  const int column = edge.x + layout.inset;
  POINT p;
  // y1 is the first row above the first mark. After the loop p is again the first row above a
  // mark, so span counts whole mark intervals. For example, intervals of 12 rows and 5 marks give
  // a span of 60.
  if (!UntilGreen(pCDC, POINT{column, edge.y}, up, p) || !WhileGreen(pCDC, p, up, p)) return false;
  const int y1 = p.y;
  POINT farthest{0, 0};
  int farthestDistance = -1;
  for (int mark = 0; mark < layout.marks; ++mark) {
    POINT green;
    if (!UntilGreen(pCDC, p, up, green) || !WhileGreen(pCDC, green, up, p)) return false;
    POINT beyond;
    // Walking along the mark away from the line finds its tip. beyond is the first pixel past the
    // tip, so the tip is one step back.
    if (!WhileGreen(pCDC, green, sideways, beyond)) return false;
    const POINT end{beyond.x - layout.tickDirection, green.y};
    const int distance = std::abs(end.x - edge.x);
    // Strictly greater keeps the first of several equally long marks.
    if (distance > farthestDistance) {
      farthestDistance = distance;
      farthest = end;
    }
  }
  const int span = std::abs(p.y - y1);
  // The pointer box: its two horizontal edges cross the second column.
  const int column2 = edge.x + (client.Width() * layout.secondColumn) / 1278;
  POINT a, b, c, d;
  // a is the box's lower edge met going up and b the first row above it; c and d do the same for
  // the upper edge.
  if (!UntilGreen(pCDC, POINT{column2, edge.y}, up, a) || !WhileGreen(pCDC, a, up, b) || !UntilGreen(pCDC, b, up, c) ||
      !WhileGreen(pCDC, c, up, d)) {
    return false;
  }
  // This is the rounded average of the four rows. For example, 301, 299, 281 and 279 give (1160 +
  // 2) / 4 = 290.
  const int pointerY = (a.y + b.y + c.y + d.y + 2) / 4;

  // The label search reaches 60 percent of a scale step either way from the pointer row. The extra
  // 10 rows on each side match dty and dby, so a label found at the search limit still lies inside
  // the capture. For example, a span of 60 gives a limit of 36 and a capture 93 rows tall.
  const int limit = span * 6 / 10;
  const int td = layout.tickDirection;
  // The capture starts one column on the line's side of the major mark's tip and runs 68 columns
  // beyond it, 70 columns in all; min and max order the ends for either tick direction. refPoint
  // then falls on column 1 for altitude and column 68 for speed, and the label area of 68 columns
  // beside it ends at column 69 or 0.
  const int lx = std::min(farthest.x - td, farthest.x + 68 * td);
  const int rx = std::max(farthest.x - td, farthest.x + 68 * td);
  const int ty = pointerY - limit - 10;
  const int by = pointerY + limit + 10;
  const POINT origin = ClientOrigin(client);
  // The rectangle is passed in screen coordinates. pixelsPerStep = span turns the found label's
  // row offset from the pointer row into a fraction of scale.
  ZAV_Readers[reader]->ZAV_SetTape({.windowOrigin = origin,
                                    .screenLx = lx + origin.x,
                                    .screenRx = rx + origin.x,
                                    .screenTy = ty + origin.y,
                                    .screenBy = by + origin.y,
                                    .refPoint = POINT{farthest.x - lx, pointerY - ty},
                                    .pStep1 = &ZAV_Up,
                                    .pStep2 = &ZAV_Down,
                                    .searchLimit = limit,
                                    .dlx = std::min(td, 68 * td),
                                    .drx = std::max(td, 68 * td),
                                    .dty = -10,
                                    .dby = 10,
                                    .numberMultiplier = 1.0,
                                    .pixelsPerStep = span,
                                    .scale = layout.scale});
  return true;
}

// Only scaling is done here, so this setup returns true every time; the bank line itself is
// searched for at read time.
bool ZAV_HUDReaders::ZAV_SetupBank(ZAV_Reader reader, const RECT& client) {
  const BankLayout& layout = BankLayoutOf(reader);
  const POINT topLeft = ScaledLarge(client, POINT{layout.lx, layout.ty});
  const POINT bottomRight = ScaledLarge(client, POINT{layout.rx, layout.by});
  ZAV_Readers[reader]->ZAV_SetBank(ScaledLarge(client, kAttitudeCentre), topLeft.x, bottomRight.x, topLeft.y,
                                   bottomRight.y, ScaledLarge(client, layout.searchStart), layout.pDirection,
                                   ScaledLarge(client, layout.searchEnd));
  return true;
}

bool ZAV_HUDReaders::ZAV_SetupHeadingTape(const RECT& client) {
  // These points keep ZAV_ScalePoint's form because ZAV_SetTape takes screen coordinates and
  // subtracts the window origin itself.
  const POINT from = ZAV_ScalePoint(client, kSmallWidth, kSmallHeight, kHeadingTapeFrom.x, kHeadingTapeFrom.y);
  const POINT to = ZAV_ScalePoint(client, kSmallWidth, kSmallHeight, kHeadingTapeTo.x, kHeadingTapeTo.y);
  const int x1 = from.x;
  const int x2 = to.x;
  // Both ends use the row of from, and the capture is 25 rows tall around it. For a width of 84
  // pixels, the search reaches 42 either way from the middle column and the label area spans 21
  // columns either side. A label 12 found 20 columns right of the middle then reads 120 + 20 / 84
  // * -41, about 110.2.
  const int y = from.y;
  // The labels are searched for two rows above the row's middle; a label
  // counts tens of degrees, a row's width -41.
  ZAV_Readers[ZAV_HeadingTapeReader]->ZAV_SetTape({.windowOrigin = ClientOrigin(client),
                                                   .screenLx = x1,
                                                   .screenRx = x2,
                                                   .screenTy = y - 12,
                                                   .screenBy = y + 12,
                                                   .refPoint = POINT{(x2 - x1) / 2, 10},
                                                   .pStep1 = &ZAV_Left,
                                                   .pStep2 = &ZAV_Right,
                                                   .searchLimit = (x2 - x1) / 2,
                                                   .dlx = (x1 - x2) / 4,
                                                   .drx = (x2 - x1) / 4,
                                                   .dty = -12,
                                                   .dby = 12,
                                                   .numberMultiplier = 10.0,
                                                   .pixelsPerStep = x2 - x1,
                                                   .scale = -41.0});
  return true;
}

// ZAV_ReadGauge turns the nearer mark's position, -0.5 .. 0.5, into -10 times that value, so this
// reader gives +5 down to -5.
bool ZAV_HUDReaders::ZAV_SetupHeadingFine(const RECT& client) {
  const POINT from = ScaledSmall(client, kHeadingFineFrom);
  const POINT to = ScaledSmall(client, kHeadingFineTo);
  ZAV_Readers[ZAV_HeadingFineReader]->ZAV_SetGauge(from.x, to.x, from.y, to.y, &ZAV_Left, &ZAV_Right,
                                                   (to.x - from.x) / 2, (to.x - from.x) * 43 / 50, -10.0, 0.0);
  return true;
}

bool ZAV_HUDReaders::ZAV_SetupInnerGauge(const CDC* pCDC, const RECT& client) {
  POINT edge, topEnd, bottomEnd;
  // edge is the first green pixel right of the start, on the gauge's vertical line. topEnd and
  // bottomEnd are the first non-green pixels past its two ends.
  if (!UntilGreen(pCDC, ScaledSmall(client, kInnerGaugeStart), ZAV_Right, edge) ||
      !WhileGreen(pCDC, edge, ZAV_Up, topEnd) || !WhileGreen(pCDC, edge, ZAV_Down, bottomEnd)) {
    return false;
  }
  // The end marks cross the column beside the line; the gauge runs from the
  // top mark's last row to the bottom mark's first.
  const int column = edge.x + 2;
  POINT p;
  // The downward search starts 5 rows above the line's top end, so the top mark is met from above.
  // p stops one row below that mark.
  if (!UntilGreen(pCDC, POINT{column, topEnd.y - 5}, ZAV_Down, p) || !WhileGreen(pCDC, p, ZAV_Down, p)) return false;
  const int top = p.y - 1;
  if (!UntilGreen(pCDC, POINT{column, bottomEnd.y + 5}, ZAV_Up, p) || !WhileGreen(pCDC, p, ZAV_Up, p)) return false;
  // For example, marks ending on row 200 and starting on row 300 give a capture 1 column wide and
  // 101 rows tall, searched 50 rows up and down from its middle.
  const int bottom = p.y + 1;
  // Gauges do not use pixels per step; one keeps the value defined.
  ZAV_Readers[ZAV_InnerGaugeReader]->ZAV_SetGauge(column, column, top, bottom, &ZAV_Up, &ZAV_Down, (bottom - top) / 2,
                                                  1, 3109.0, 0.0);
  // Kept for ZAV_SetupThrottleGauge, which runs after this setup.
  ZAV_GaugeTop.ZAV_Set(top);
  ZAV_GaugeBottom.ZAV_Set(bottom);
  return true;
}

bool ZAV_HUDReaders::ZAV_SetupThrottleGauge(const CDC* pCDC, const RECT& client) {
  // It shares the inner gauge's end rows; without them there is nothing to set up.
  if (!ZAV_GaugeTop.ZAV_HasAValue() || !ZAV_GaugeBottom.ZAV_HasAValue()) return false;
  POINT edge;
  // Only the throttle's own line is searched, and its column is two right of it, as for the inner
  // gauge. With scale -1000 and offset 500, a mark at fraction 0.4 reads 100 and one at -0.5 reads
  // 1000.
  if (!UntilGreen(pCDC, ScaledSmall(client, kThrottleGaugeStart), ZAV_Right, edge)) return false;
  const int top = ZAV_GaugeTop.ZAV_GetTheValue();
  const int bottom = ZAV_GaugeBottom.ZAV_GetTheValue();
  ZAV_Readers[ZAV_ThrottleReader]->ZAV_SetGauge(edge.x + 2, edge.x + 2, top, bottom, &ZAV_Up, &ZAV_Down,
                                                (bottom - top) / 2, 1, -1000.0, 500.0);
  return true;
}

bool ZAV_HUDReaders::ZAV_SetupVerticalSpeed(const RECT& client) {
  // A fixed area, 69 by 21 pixels around the scaled centre, is read whole as one number. Nothing
  // is searched, so this setup returns true every time.
  const POINT centre = ScaledSmall(client, kVerticalSpeedCentre);
  ZAV_Readers[ZAV_VerticalSpeedReader]->ZAV_SetNumberArea(centre.x - 34, centre.x + 34, centre.y - 10, centre.y + 10);
  return true;
}

// For example, coarse 127.8 and fine -2.5 give 10 * trunc(49.53) - 2.5 - 360 = 127.5. The added
// 360 keeps the argument of trunc positive for headings near north, so trunc acts as floor there
// too.
double ZAV_HUDReaders::ZAV_CombineHeading(double coarse, double fine) {
  // The coarse value rounded to the fine marks' multiple of 10, fine added back.
  double heading = 10.0 * std::trunc((360.0 + coarse - fine + 5.0) / 10.0) + fine - 360.0;
  while (heading >= 360.0) heading -= 360.0;
  while (heading < 0.0) heading += 360.0;
  return heading;
}

// For example, 210 becomes -150 and -200 becomes 160; exactly 180 and -180 are kept.
double ZAV_HUDReaders::ZAV_FoldBank(double bank) {
  while (bank > 180.0) bank -= 360.0;
  while (bank < -180.0) bank += 360.0;
  return bank;
}

// Tries the side bands first, then top and bottom, and keeps the first reading that succeeds. Each
// reader uses its own band's pattern table, and exceptions from a reader pass straight through.
bool ZAV_HUDReaders::ZAV_ReadBank(HWND GoogleEarth_RenderHwnd, double& bank) {
  static constexpr ZAV_Reader kOrder[] = {ZAV_BankLeftReader, ZAV_BankRightReader, ZAV_BankTopReader,
                                          ZAV_BankBottomReader};
  for (const ZAV_Reader reader : kOrder) {
    if (ZAV_Readers[reader]->ZAV_ReadBank(bank, GoogleEarth_RenderHwnd, *BankLayoutOf(reader).pTable)) return true;
  }
  return false;
}

void ZAV_HUDReaders::ZAV_ReadHUD(HWND GoogleEarth_RenderHwnd, ZAV_Thread_HUD_Stuff& record,
                                 const std::function<double()>& now) {
  RECT onScreen;
  // A window that is gone, or whose rectangle cannot be read, forces a new setup just as a moved
  // rectangle does.
  const bool haveWindow =
      ZAV_IsRenderWindow(GoogleEarth_RenderHwnd) && ClientRectOnScreen(GoogleEarth_RenderHwnd, onScreen);
  if (!haveWindow || !ZAV_ClientRectOnScreen.ZAV_HasAValue() ||
      !(onScreen == ZAV_ClientRectOnScreen.ZAV_GetTheValue())) {
    int resultCode = 0;
    // resultCode is not used. On failure ZAV_FindHUD has already cleared ZAV_ClientRectOnScreen,
    // so the next call tries the setup again.
    if (!ZAV_FindHUD(GoogleEarth_RenderHwnd, record, resultCode)) throw ZAV_ERROR_CANT_FIND_HUD;
  }

  // The time stamp is taken after any setup, so it marks the start of the readings.
  record.ZAV_MeasurementTimer = now();

  double bank = 0.0;
  if (ZAV_ReadBank(GoogleEarth_RenderHwnd, bank)) {
    record.ZAV_Measured_HUD_Bank = ZAV_FoldBank(bank);
    ZAV_CHECK(record.ZAV_Measured_HUD_Bank >= -180.0);
    ZAV_CHECK(record.ZAV_Measured_HUD_Bank <= +180.0);
    record.ZAV_HasBank = true;
  }

  double value = 0.0;
  if (ZAV_Readers[ZAV_AltitudeReader]->ZAV_ReadTape(value, GoogleEarth_RenderHwnd)) {
    record.ZAV_Measured_HUD_Altitude = value;
    record.ZAV_HasAltitude = true;
  }
  double coarse = 0.0;
  double fine = 0.0;
  const bool hasCoarse = ZAV_Readers[ZAV_HeadingTapeReader]->ZAV_ReadTape(coarse, GoogleEarth_RenderHwnd);
  const bool hasFine = ZAV_Readers[ZAV_HeadingFineReader]->ZAV_ReadGauge(fine, GoogleEarth_RenderHwnd);
  if (ZAV_Readers[ZAV_SpeedReader]->ZAV_ReadTape(value, GoogleEarth_RenderHwnd)) {
    record.ZAV_Measured_HUD_Speed = value;
    record.ZAV_HasSpeed = true;
  }
  if (ZAV_Readers[ZAV_InnerGaugeReader]->ZAV_ReadGauge(value, GoogleEarth_RenderHwnd)) {
    record.ZAV_Measured_HUD_InnerGauge = value;
    record.ZAV_HasInnerGauge = true;
  }
  if (ZAV_Readers[ZAV_ThrottleReader]->ZAV_ReadGauge(value, GoogleEarth_RenderHwnd)) {
    record.ZAV_Measured_HUD_Throttle = value;
    record.ZAV_HasThrottle = true;
  }
  if (ZAV_Readers[ZAV_VerticalSpeedReader]->ZAV_ReadWholeAreaNumber(value, GoogleEarth_RenderHwnd)) {
    record.ZAV_Measured_HUD_VerticalSpeed = value;
    record.ZAV_HasVerticalSpeed = true;
  }

  // Heading is stored only when both the coarse and the fine parts were read, each from its own
  // capture.
  if (hasCoarse && hasFine) {
    record.ZAV_Measured_HUD_Heading = ZAV_CombineHeading(coarse, fine);
    record.ZAV_HasHeading = true;
  }
}

#pragma once
// The twelve HUD readers of the HUD thread: locating the HUD in a copy of
// the render window and setting the readers up on its instruments
// (ZAV_FindHUD), and reading them into a ZAV_Thread_HUD_Stuff (ZAV_ReadHUD).
// No messages, timers or beeps: the HUD thread owns one of these and does
// the wiring.
//
// ZAV_FindHUD's result code, on failure:
//   -1 no render window handle      -3 the handle is no longer a window
//   -5 the window could not be captured   -6 the client area is partly off
//   the screen to the left or top; otherwise a mask of the setups that
//   failed: 0x1 altitude, 0x4 bank top, 0x8 bank left, 0x10 bank right,
//   0x20 bank bottom, 0x40 heading tape, 0x80 heading fine, 0x100 speed,
//   0x400 inner gauge, 0x800 throttle gauge, 0x1000 vertical speed,
//   0x2000 HUD centre. 0 on success.

#include <array>
#include <functional>
#include <memory>

#include "ZAVLIB/ZAV_Diagnostic_Type.h"
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_ReadScreenHelper.h"
#include "ZAV_Platform/Core/Types.h"

namespace platform {
class CDC;
}

class ZAV_HUDReaders {
 public:
  // The readers by role; the last is constructed but never set up or read.
  enum ZAV_Reader {
    ZAV_AltitudeReader,
    ZAV_BankTopReader,
    ZAV_BankLeftReader,
    ZAV_BankRightReader,
    ZAV_BankBottomReader,
    ZAV_HeadingTapeReader,
    ZAV_HeadingFineReader,
    ZAV_SpeedReader,
    ZAV_InnerGaugeReader,
    ZAV_ThrottleReader,
    ZAV_VerticalSpeedReader,
    ZAV_SpareReader,
    ZAV_NReaders
  };

  explicit ZAV_HUDReaders(ZAV_MatchCharacters* pMatchCharacters);

  // Locates the HUD and sets the readers up; the HUD centre goes into the
  // record. True only if all twelve setups succeeded.
  bool ZAV_FindHUD(platform::HWND GoogleEarth_RenderHwnd, ZAV_Thread_HUD_Stuff& record, int& resultCode);

  // Copies the window's client area from the screen into (0, 0) of the
  // memory context; clientRectOnScreen gets the client rectangle on screen.
  static bool ZAV_CaptureGoogleEarthWindow(platform::HWND window, platform::CDC* pMemoryCDC,
                                           platform::RECT& clientRectOnScreen);

  // One measuring cycle's readings. The caller has cleared the record's
  // flags; each reading that succeeds sets its value and flag. Sets the HUD
  // up again when the window's client rectangle has moved, and throws
  // ZAV_ErrorType 4 ("Can't find HUD") if that fails; the readers may throw
  // 0 or 1. now() gives the time stamp of the measurement.
  void ZAV_ReadHUD(platform::HWND GoogleEarth_RenderHwnd, ZAV_Thread_HUD_Stuff& record,
                   const std::function<double()>& now);

  // Coarse and fine heading into one heading in [0, 360).
  static double ZAV_CombineHeading(double coarse, double fine);
  // A bank angle brought into -180 .. 180.
  static double ZAV_FoldBank(double bank);

  ZAV_ReadScreenHelper& ZAV_GetReader(ZAV_Reader reader) { return *ZAV_Readers[reader]; }

  // Called when ZAV_FindHUD finds that the render window is gone, so that
  // the COM interface thread can look for it again.
  std::function<void()> ZAV_OnRenderWindowLost;

  // The client rectangle on screen at the last setup, without a value after
  // a setup that failed.
  ZAV_Diagnostic_Type<platform::RECT> ZAV_ClientRectOnScreen;

 private:
  struct ZAV_TapeLayout;
  bool ZAV_SetupTape(ZAV_Reader reader, const ZAV_TapeLayout& layout, const platform::CDC* pCDC,
                     const platform::RECT& client);
  bool ZAV_SetupBank(ZAV_Reader reader, const platform::RECT& client);
  bool ZAV_SetupHeadingTape(const platform::RECT& client);
  bool ZAV_SetupHeadingFine(const platform::RECT& client);
  bool ZAV_SetupInnerGauge(const platform::CDC* pCDC, const platform::RECT& client);
  bool ZAV_SetupThrottleGauge(const platform::CDC* pCDC, const platform::RECT& client);
  bool ZAV_SetupVerticalSpeed(const platform::RECT& client);
  void ZAV_RunSetups(const platform::CDC* pCDC, const platform::RECT& client, ZAV_Thread_HUD_Stuff& record,
                     int& resultCode);
  bool ZAV_ReadBank(platform::HWND GoogleEarth_RenderHwnd, double& bank);

  std::array<std::unique_ptr<ZAV_ReadScreenHelper>, ZAV_NReaders> ZAV_Readers;
  // The inner gauge's end marks, which the throttle gauge shares.
  ZAV_Diagnostic_Type<int> ZAV_GaugeTop, ZAV_GaugeBottom;
};

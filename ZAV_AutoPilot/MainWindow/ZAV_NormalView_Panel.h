#pragma once
// The compact normal-view panel the pilot flies with, apart from its
// widgets: it holds its own copy of the command record, and every change
// made on it sets that item with a fresh stamp, publishes the copy and posts
// ZAV_MSG_COMMANDS to the main window, which merges it into the one
// authoritative record and sends that on. A platform window, so that the
// main window can post to it like to any view; it lives on the main window's
// thread.
//
// Messages handled:
//   ZAV_MSG_COMMANDS         the main window's record, merged into the copy
//   ZAV_MSG_MARKER_ZONE      WPARAM the zone 0 … 3 to show
//   ZAV_MSG_OPTIONS_CHANGED  the caption of the altitude button may change
// Messages posted to the main window:
//   ZAV_MSG_COMMANDS         the panel's copy, after every change on it
//   ZAV_MSG_TOGGLE           "Circuit" pressed or released
//   ZAV_MSG_SLIDER           the transparency slider's position

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_NormalView_Panel : public platform::CWnd {
 public:
  // The entries' ranges; the heading wraps from one end to the other.
  static constexpr int ZAV_SpeedMin = 0, ZAV_SpeedMax = 99999;                         // knots
  static constexpr int ZAV_HeadingMin = 0, ZAV_HeadingMax = 360;                       // degrees
  static constexpr int ZAV_AltitudeMin = -99999, ZAV_AltitudeMax = 9999999;            // feet
  static constexpr int ZAV_VerticalSpeedMin = -999999, ZAV_VerticalSpeedMax = 999999;  // feet per minute
  // The transparency slider.
  static constexpr int ZAV_TransparencyMin = 64, ZAV_TransparencyMax = 254;

  ZAV_NormalView_Panel() = default;

  // Makes the window on the calling thread (the main window's) and names the
  // main window the panel reports to.
  bool ZAV_Create(platform::HWND mainWindow);

  // "ENGAGE": pressed flies (mode 0), released switches the autopilot off (mode 2).
  void ZAV_SetEngaged(bool pressed);
  // "SPEED", "HEADING" (clears bank held), "ALTITUDE" (clears vertical speed
  // held), "VERT SPEED" (clears altitude held).
  void ZAV_SetSpeedHeld(bool on);
  void ZAV_SetHeadingHeld(bool on);
  void ZAV_SetAltitudeHeld(bool on);
  void ZAV_SetVerticalSpeedHeld(bool on);
  // The entries: a value outside the range goes to the nearer end (the
  // heading to the other end). Gives the value taken.
  int ZAV_EnterSpeed(int knots);
  int ZAV_EnterHeading(int degrees);
  int ZAV_EnterAltitude(int feet);
  int ZAV_EnterVerticalSpeed(int feetPerMinute);
  // "Circuit" and the transparency slider report to the main window.
  void ZAV_SetCircuit(bool pressed);
  void ZAV_SetTransparency(int alpha);

  // What the panel shows.
  const ZAV_AutopilotCommand& ZAV_GetCommand() const { return ZAV_vZAV_AutopilotCommand; }
  bool ZAV_IsEngaged() const { return ZAV_vZAV_AutopilotCommand.ZAV_Mode().ZAV_GetTheValue() == ZAV_MODE_FLYING; }
  // "HEIGHT" while Ground hugging is on, else "ALTITUDE".
  static const char* ZAV_AltitudeCaption();
  int ZAV_GetMarkerZone() const { return ZAV_MarkerZone; }

  // The spinner's rule: above the maximum becomes the minimum when wrapping,
  // else the maximum; below the minimum the reverse.
  static int ZAV_BringIntoRange(int value, int min, int max, bool wrap);

 protected:
  // A message changed what the panel shows; the default does nothing.
  virtual void ZAV_Refresh(platform::UINT message);

  platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

 private:
  // Publishes the copy and tells the main window.
  void ZAV_Send();

  platform::HWND ZAV_MainWindow = 0;
  ZAV_AutopilotCommand ZAV_vZAV_AutopilotCommand;
  ZAV_InterlockedObject<ZAV_AutopilotCommand> ZAV_PublishedCommands;
  int ZAV_MarkerZone = 0;
};

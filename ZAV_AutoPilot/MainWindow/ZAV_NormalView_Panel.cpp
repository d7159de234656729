/*
 * Backs the normal-view panel's controls. Each control changes the panel's own command record,
 * publishes it in the panel's object, posts ZAV_MSG_COMMANDS to the main window and refreshes at
 * once. "Circuit" and the transparency slider instead post their own messages and leave the copy
 * as it is. WindowProc merges the main window's record back into the copy, so the panel shows
 * changes made elsewhere.
 */
#include "ZAV_AutoPilot/MainWindow/ZAV_NormalView_Panel.h"

#include <algorithm>

#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Window.h"

using platform::LPARAM;
using platform::LRESULT;
using platform::UINT;
using platform::WPARAM;

bool ZAV_NormalView_Panel::ZAV_Create(platform::HWND mainWindow) {
  ZAV_MainWindow = mainWindow;
  return Create("Normal View");
}

void ZAV_NormalView_Panel::ZAV_SetEngaged(bool pressed) {
  // "ENGAGE" works only through the record. The main window's ZAV_OnToggle does nothing for it.
  ZAV_vZAV_AutopilotCommand.ZAV_SetMode(pressed ? ZAV_MODE_FLYING : ZAV_MODE_STOPPED);
  ZAV_Send();
}

void ZAV_NormalView_Panel::ZAV_SetSpeedHeld(bool on) {
  ZAV_vZAV_AutopilotCommand.ZAV_SetSpeedIsCommanded(on);
  ZAV_Send();
}

void ZAV_NormalView_Panel::ZAV_SetHeadingHeld(bool on) {
  ZAV_vZAV_AutopilotCommand.ZAV_SetHeadingIsCommanded(on);
  ZAV_Send();
}

void ZAV_NormalView_Panel::ZAV_SetAltitudeHeld(bool on) {
  ZAV_vZAV_AutopilotCommand.ZAV_SetAltitudeIsCommanded(on);
  ZAV_Send();
}

void ZAV_NormalView_Panel::ZAV_SetVerticalSpeedHeld(bool on) {
  ZAV_vZAV_AutopilotCommand.ZAV_SetVerticalSpeedIsCommanded(on);
  ZAV_Send();
}

int ZAV_NormalView_Panel::ZAV_EnterSpeed(int knots) {
  // Speed clamps to its ends: entering 120000 takes 99999, and entering -5 takes 0.
  const int taken = ZAV_BringIntoRange(knots, ZAV_SpeedMin, ZAV_SpeedMax, false);
  ZAV_vZAV_AutopilotCommand.ZAV_SetSpeedCommanded(taken);
  ZAV_Send();
  return taken;
}

int ZAV_NormalView_Panel::ZAV_EnterHeading(int degrees) {
  // The heading wraps by one step: 361 becomes 0 and -1 becomes 360. A value of 360 itself is
  // kept.
  const int taken = ZAV_BringIntoRange(degrees, ZAV_HeadingMin, ZAV_HeadingMax, true);
  ZAV_vZAV_AutopilotCommand.ZAV_SetHeadingCommanded(taken);
  ZAV_Send();
  return taken;
}

int ZAV_NormalView_Panel::ZAV_EnterAltitude(int feet) {
  const int taken = ZAV_BringIntoRange(feet, ZAV_AltitudeMin, ZAV_AltitudeMax, false);
  ZAV_vZAV_AutopilotCommand.ZAV_SetAltitudeCommanded(taken);
  ZAV_Send();
  return taken;
}

int ZAV_NormalView_Panel::ZAV_EnterVerticalSpeed(int feetPerMinute) {
  const int taken = ZAV_BringIntoRange(feetPerMinute, ZAV_VerticalSpeedMin, ZAV_VerticalSpeedMax, false);
  ZAV_vZAV_AutopilotCommand.ZAV_SetVerticalSpeedCommanded(taken);
  ZAV_Send();
  return taken;
}

void ZAV_NormalView_Panel::ZAV_SetCircuit(bool pressed) {
  platform::PostMessage(ZAV_MainWindow, ZAV_MSG_TOGGLE, static_cast<WPARAM>(ZAV_ID_CIRCUIT), pressed ? 1 : 0);
}

void ZAV_NormalView_Panel::ZAV_SetTransparency(int alpha) {
  // The slider's value is clamped here, for example 300 to 254 and 10 to 64. The main window
  // applies whatever it is given.
  const int taken = std::clamp(alpha, ZAV_TransparencyMin, ZAV_TransparencyMax);
  platform::PostMessage(ZAV_MainWindow, ZAV_MSG_SLIDER, static_cast<WPARAM>(ZAV_ID_TRANSPARENCY), taken);
}

const char* ZAV_NormalView_Panel::ZAV_AltitudeCaption() {
  return ZAV_GroundHuggingEnabled.load() ? "HEIGHT" : "ALTITUDE";
}

int ZAV_NormalView_Panel::ZAV_BringIntoRange(int value, int min, int max, bool wrap) {
  // The result is not taken modulo the range: with wrapping, 725 becomes the minimum, not 5.
  if (value > max) {
    return wrap ? min : max;
  }
  if (value < min) {
    return wrap ? max : min;
  }
  return value;
}

void ZAV_NormalView_Panel::ZAV_Refresh(UINT /*message*/) {}

// Every message returns 0. Messages not listed return before the refresh.
LRESULT ZAV_NormalView_Panel::WindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case ZAV_MSG_COMMANDS:
      // A torn copy is dropped; the next sending brings the record again.
      if (!ZAV_vZAV_AutopilotCommand.ZAV_MergeFrom(
              *ZAV_InterlockedObject<ZAV_AutopilotCommand>::ZAV_FromWParam(wParam))) {
        return 0;
      }
      break;
    case ZAV_MSG_MARKER_ZONE:
      // The zone is kept as sent, with no range check.
      ZAV_MarkerZone = static_cast<int>(wParam);
      break;
    case ZAV_MSG_OPTIONS_CHANGED:
      // Nothing is stored here. The refresh reads ZAV_AltitudeCaption again.
      break;
    default:
      return 0;
  }
  ZAV_Refresh(message);
  return 0;
}

void ZAV_NormalView_Panel::ZAV_Send() {
  ZAV_vZAV_AutopilotCommand.ZAV_Publish(ZAV_PublishedCommands);
  platform::PostMessage(ZAV_MainWindow, ZAV_MSG_COMMANDS, ZAV_PublishedCommands.ZAV_AsWParam(), 0);
  // The panel refreshes without waiting for the main window to send the merged record back.
  ZAV_Refresh(ZAV_MSG_COMMANDS);
}

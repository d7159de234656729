/*
 * Turns the bullseye's mouse events into posted reports. A press only sets the dragging flag. Each
 * move while dragging posts its client point, and the release clears the flag and posts the final
 * point, with x in WPARAM and y in LPARAM.
 */
#include "ZAVLIB/Controls/ZAV_MouseBullseye.h"

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_Platform/Core/Window.h"

ZAV_MouseBullseye::ZAV_MouseBullseye(platform::HWND pCWndForMouseMoveMessage, platform::UINT mouseMoveMessage,
                                     platform::HWND pCWndForLButtonUpMessage, platform::UINT lButtonUpMessage)
    : ZAV_pCWndForMouseMoveMessage(pCWndForMouseMoveMessage),
      ZAV_MouseMoveMessage(mouseMoveMessage),
      ZAV_pCWndForLButtonUpMessage(pCWndForLButtonUpMessage),
      ZAV_LButtonUpMessage(lButtonUpMessage) {}

void ZAV_MouseBullseye::ZAV_OnLButtonDown() { ZAV_Dragging = true; }

void ZAV_MouseBullseye::ZAV_OnMouseMove(platform::POINT point) {
  if (!ZAV_Dragging || ZAV_pCWndForMouseMoveMessage == 0) {
    return;
  }
  ZAV_CHECK(platform::PostMessage(ZAV_pCWndForMouseMoveMessage, ZAV_MouseMoveMessage, point.x, point.y) != 0);
}

void ZAV_MouseBullseye::ZAV_OnLButtonUp(platform::POINT point) {
  if (!ZAV_Dragging) {
    return;
  }
  // The flag is cleared before the target test, so a release ends the drag even when no release
  // window is set.
  ZAV_Dragging = false;
  if (ZAV_pCWndForLButtonUpMessage == 0) {
    return;
  }
  ZAV_CHECK(platform::PostMessage(ZAV_pCWndForLButtonUpMessage, ZAV_LButtonUpMessage, point.x, point.y) != 0);
}

#pragma once
// A target to drag the mouse from: pressing on it starts a drag (the second
// icon, a cross-hair cursor); while dragging every move reports the mouse
// position with ZAV_MouseMoveMessage, and the release with
// ZAV_LButtonUpMessage (WPARAM x, LPARAM y, the bullseye's client point).

#include "ZAV_Platform/Core/Types.h"

class ZAV_MouseBullseye {
 public:
  static constexpr int ZAV_IconSize = 32;
  static constexpr int ZAV_PenWidth = 3;
  enum ZAV_Icon { ZAV_IdleIcon = 0, ZAV_DraggingIcon = 1 };

  // A window of 0: that report is not posted.
  ZAV_MouseBullseye(platform::HWND pCWndForMouseMoveMessage, platform::UINT mouseMoveMessage,
                    platform::HWND pCWndForLButtonUpMessage, platform::UINT lButtonUpMessage);

  void ZAV_OnLButtonDown();
  void ZAV_OnMouseMove(platform::POINT point);
  void ZAV_OnLButtonUp(platform::POINT point);

  bool ZAV_IsDragging() const { return ZAV_Dragging; }
  ZAV_Icon ZAV_GetIcon() const { return ZAV_Dragging ? ZAV_DraggingIcon : ZAV_IdleIcon; }

 private:
  platform::HWND ZAV_pCWndForMouseMoveMessage;
  platform::UINT ZAV_MouseMoveMessage;
  platform::HWND ZAV_pCWndForLButtonUpMessage;
  platform::UINT ZAV_LButtonUpMessage;
  bool ZAV_Dragging = false;
};

#pragma once
// A push button that stays pushed in. In toggle mode a click inverts
// IsPressed, shows it as the button's pushed look and reports it
// (WPARAM ZAV_CtrlId, LPARAM 1 pressed, 0 released); in push mode a click
// only reports to the button-pressed target (WPARAM
// ZAV_ButtonPressed_CtrlId, LPARAM 0). Setting the state from code reports
// nothing.

#include <functional>

#include "ZAVLIB/Controls/ZAV_ReportTarget.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_ToggleButton {
 public:
  // The button state's pushed bit, as the window gives it.
  static constexpr platform::UINT ZAV_BST_PUSHED = 0x0004;

  struct ZAV_Look {
    std::function<void(bool pushed)> ZAV_SetState;
    std::function<platform::UINT()> ZAV_GetState;
  };

  explicit ZAV_ToggleButton(ZAV_Look look, bool toggle = true);

  void ZAV_SetPressed(bool pressed);
  // The next click only re-applies the look.
  void ZAV_IgnoreNextClick() { ZAV_IgnoreNext = true; }
  void ZAV_OnClick();
  // After the window's own handling of mouse and focus, which may have
  // changed the look.
  void ZAV_ReapplyLook() const;

  bool ZAV_IsPressed() const { return IsPressed; }
  bool ZAV_IsToggle() const { return ZAV_Toggle; }

  ZAV_ReportTarget ZAV_PostMessagesHere;
  ZAV_ReportTarget ZAV_ButtonPressed_PostMessagesHere;

 private:
  ZAV_Look ZAV_LookShown;
  bool ZAV_Toggle;
  bool IsPressed = false;
  bool ZAV_IgnoreNext = false;
};

/*
 * Runs the click logic of a button that either reports each push or flips a pressed state. The
 * state is shown through the supplied look functions, and their absence is tolerated.
 */
#include "ZAVLIB/Controls/ZAV_ToggleButton.h"

#include <utility>

#include "ZAVLIB/ZAV_Check.h"

ZAV_ToggleButton::ZAV_ToggleButton(ZAV_Look look, bool toggle) : ZAV_LookShown(std::move(look)), ZAV_Toggle(toggle) {}

void ZAV_ToggleButton::ZAV_SetPressed(bool pressed) {
  IsPressed = pressed;
  ZAV_ReapplyLook();
}

void ZAV_ToggleButton::ZAV_OnClick() {
  if (!ZAV_Toggle) {
    ZAV_ButtonPressed_PostMessagesHere.ZAV_Post(0);
    return;
  }
  if (ZAV_IgnoreNext) {
    ZAV_IgnoreNext = false;
    ZAV_ReapplyLook();
    return;
  }
  IsPressed = !IsPressed;
  ZAV_ReapplyLook();
  // Without a state getter the state reads as 0, so the check that follows passes only while the
  // button is released.
  const platform::UINT State = ZAV_LookShown.ZAV_GetState ? ZAV_LookShown.ZAV_GetState() : 0;
  ZAV_CHECK(((State & 0x0004) != 0) == IsPressed);
  ZAV_PostMessagesHere.ZAV_Post(IsPressed ? 1 : 0);
}

void ZAV_ToggleButton::ZAV_ReapplyLook() const {
  if (ZAV_Toggle && ZAV_LookShown.ZAV_SetState) {
    ZAV_LookShown.ZAV_SetState(IsPressed);
  }
}

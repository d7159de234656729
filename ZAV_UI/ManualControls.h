#pragma once
// What a person's mouse and keys become for the simulator's render window:
// exactly the messages the autopilot posts to it. A double click is two
// button presses and releases at the client point (the stick goes to the
// point's offset from the HUD centre); a control key posts WM_KEYDOWN when
// pressed and WM_KEYUP when released, auto-repeat ignored. Keys still held
// when the view loses the keyboard are released, so that the throttle or a
// brake does not stay held with nobody holding it.

#include <functional>
#include <set>

#include "ZAV_Platform/Core/Types.h"

namespace ui {

class ManualControls {
 public:
  using Poster = std::function<bool(platform::HWND, platform::UINT, platform::WPARAM, platform::LPARAM)>;

  // Posts with platform::PostMessage unless given another poster.
  explicit ManualControls(platform::HWND renderWindow, Poster poster = {});

  // Whether the simulator takes this virtual key: Page Up / Page Down
  // (throttle), ',' and '.' (brakes and steering), 'G' (gear).
  static bool IsControlKey(platform::UINT virtualKey);

  void DoubleClick(int x, int y);
  // Other keys and auto-repeats post nothing; a release posts only for a key
  // this pressed.
  void KeyPressed(platform::UINT virtualKey, bool autoRepeat);
  void KeyReleased(platform::UINT virtualKey, bool autoRepeat);
  void ReleaseAll();

  const std::set<platform::UINT>& HeldKeys() const { return held_; }

 private:
  void Post(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);

  platform::HWND window_;
  Poster poster_;
  std::set<platform::UINT> held_;
};

}  // namespace ui

/*
 * Turns mouse and key input into messages posted to the render window. It keeps the set of control
 * keys it has pressed, so each release it posts matches a press.
 */
#include "ZAV_UI/ManualControls.h"

#include <utility>

#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Simulator/Host/RenderWindowInput.h"

namespace ui {

ManualControls::ManualControls(platform::HWND renderWindow, Poster poster)
    : window_(renderWindow), poster_(poster ? std::move(poster) : Poster(platform::PostMessage)) {}

bool ManualControls::IsControlKey(platform::UINT virtualKey) {
  switch (virtualKey) {
    case platform::VK_PRIOR:
    case platform::VK_NEXT:
    case platform::VK_OEM_COMMA:
    case platform::VK_OEM_PERIOD:
    case simulator::kVirtualKeyG:
      return true;
    default:
      return false;
  }
}

void ManualControls::DoubleClick(int x, int y) {
  // MAKELPARAM packs x into the low word and y into the high word; the same point goes with all
  // four messages.
  const platform::LPARAM at = platform::MAKELPARAM(x, y);
  for (platform::UINT message :
       {platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP, platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP}) {
    Post(message, 0, at);
  }
}

void ManualControls::KeyPressed(platform::UINT virtualKey, bool autoRepeat) {
  // insert fails for a key already held, so a second press without a release posts no second
  // WM_KEYDOWN.
  if (autoRepeat || !IsControlKey(virtualKey) || !held_.insert(virtualKey).second) {
    return;
  }
  Post(platform::WM_KEYDOWN, virtualKey, 0);
}

void ManualControls::KeyReleased(platform::UINT virtualKey, bool autoRepeat) {
  if (autoRepeat || held_.erase(virtualKey) == 0) {
    return;
  }
  Post(platform::WM_KEYUP, virtualKey, 0);
}

void ManualControls::ReleaseAll() {
  // held_ is emptied before any post, so the set is already empty while the WM_KEYUPs go out, in
  // ascending key order.
  const std::set<platform::UINT> held = std::exchange(held_, {});
  for (platform::UINT key : held) {
    Post(platform::WM_KEYUP, key, 0);
  }
}

void ManualControls::Post(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
  poster_(window_, message, wParam, lParam);
}

}  // namespace ui

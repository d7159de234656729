/*
 * Converts between client points and stick deflection about the HUD layout's centre, and turns
 * left clicks and five control keys into timed control inputs.
 */
#include "ZAV_Simulator/Host/RenderWindowInput.h"

#include <algorithm>
#include <cmath>

#include "ZAV_Simulator/Render/HudLayout.h"

namespace simulator {

StickPosition StickFromPoint(platform::POINT point, int clientWidth, int clientHeight) {
  const platform::POINT centre = HudLayout(clientWidth, clientHeight).Centre();
  // Flooring each side at 2 keeps the divisor positive: a width of 0 gives a half-width of 1.
  const double halfWidth = std::max(clientWidth, 2) / 2.0;
  const double halfHeight = std::max(clientHeight, 2) / 2.0;
  // Example: with the centre at (400, 300) in an 800 by 600 client, a click at (600, 450) gives
  // stick (0.5, 0.5). Points outside the client give deflections beyond ±1.
  return {(point.x - centre.x) / halfWidth, (point.y - centre.y) / halfHeight};
}

platform::POINT PointFromStick(StickPosition stick, int clientWidth, int clientHeight) {
  const platform::POINT centre = HudLayout(clientWidth, clientHeight).Centre();
  // Rounds to the nearest pixel, so StickFromPoint on the result gives back the stick only to
  // within a pixel's worth.
  return {centre.x + static_cast<int>(std::lround(stick.x * clientWidth / 2.0)),
          centre.y + static_cast<int>(std::lround(stick.y * clientHeight / 2.0))};
}

namespace {

// Page Up and Page Down drive the throttle, comma and period the brakes, and G the gear. Every
// other key gives nothing.
std::optional<ControlKey> KeyOf(platform::WPARAM virtualKey) {
  switch (virtualKey) {
    case platform::VK_PRIOR:
      return ControlKey::ThrottleUp;
    case platform::VK_NEXT:
      return ControlKey::ThrottleDown;
    case platform::VK_OEM_COMMA:
      return ControlKey::LeftBrake;
    case platform::VK_OEM_PERIOD:
      return ControlKey::RightBrake;
    case kVirtualKeyG:
      return ControlKey::Gear;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<ControlInput> TranslateRenderWindowMessage(platform::UINT message, platform::WPARAM wParam,
                                                         platform::LPARAM lParam, double time, int clientWidth,
                                                         int clientHeight) {
  switch (message) {
    case platform::WM_LBUTTONDOWN: {
      // A minimised window has no picture to point into: the click means nothing.
      if (clientWidth <= 0 || clientHeight <= 0) {
        return std::nullopt;
      }
      // These macros read signed coordinates, so points left of or above the client give negative
      // offsets.
      const platform::POINT point{platform::GET_X_LPARAM(lParam), platform::GET_Y_LPARAM(lParam)};
      const StickPosition stick = StickFromPoint(point, clientWidth, clientHeight);
      return ControlInput::Stick(time, stick.x, stick.y);
    }
    case platform::WM_KEYDOWN:
    case platform::WM_KEYUP: {
      const std::optional<ControlKey> key = KeyOf(wParam);
      if (!key) {
        return std::nullopt;
      }
      // The same key maps to both events, with only the direction taken from the message.
      return message == platform::WM_KEYDOWN ? ControlInput::KeyDown(time, *key) : ControlInput::KeyUp(time, *key);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace simulator

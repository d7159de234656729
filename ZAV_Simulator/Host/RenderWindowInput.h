#pragma once
// What the render window makes of the messages posted to it: a left button
// press moves the stick to the point's offset from the neutral point (the
// HUD centre; half the window's width or height is full deflection; below
// raises the nose, right rolls right), and the keys for throttle, brakes and
// steering, and gear. A click on a client area of no size (minimised) is
// nothing. Other messages are none of the simulator's business.

#include <optional>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Simulator/Model/ControlInput.h"

namespace simulator {

inline constexpr platform::UINT kVirtualKeyG = 0x47;

struct StickPosition {
  double x = 0.0;
  double y = 0.0;
};

// The client point's stick, for a client area of this size.
StickPosition StickFromPoint(platform::POINT point, int clientWidth, int clientHeight);
// The client point that gives a stick position (the inverse, rounded).
platform::POINT PointFromStick(StickPosition stick, int clientWidth, int clientHeight);

std::optional<ControlInput> TranslateRenderWindowMessage(platform::UINT message, platform::WPARAM wParam,
                                                         platform::LPARAM lParam, double time, int clientWidth,
                                                         int clientHeight);

}  // namespace simulator

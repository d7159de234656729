#pragma once
// One pilot input at a moment: the stick moved to a place, or a key pressed
// or released. The simulator takes them in time order and applies each at
// the first physics step that starts at or after its time.

#include <cstdint>

namespace simulator {

enum class ControlKey : std::uint8_t {
  ThrottleUp,    // Page Up: more power while held
  ThrottleDown,  // Page Down: less power while held
  LeftBrake,     // ',': with the other, brakes; alone, steers left
  RightBrake,    // '.'
  Gear,          // 'G': moves the gear when pressed
};
inline constexpr int kControlKeyCount = 5;

struct ControlInput {
  enum class Kind : std::uint8_t { Stick, KeyDown, KeyUp };

  double time = 0.0;  // seconds on the simulator's clock
  Kind kind = Kind::Stick;
  ControlKey key = ControlKey::Gear;
  // The stick: -1 .. 1; x > 0 rolls right, y > 0 raises the nose.
  double stickX = 0.0;
  double stickY = 0.0;

  static ControlInput Stick(double time, double x, double y) { return {time, Kind::Stick, ControlKey::Gear, x, y}; }
  static ControlInput KeyDown(double time, ControlKey key) { return {time, Kind::KeyDown, key, 0.0, 0.0}; }
  static ControlInput KeyUp(double time, ControlKey key) { return {time, Kind::KeyUp, key, 0.0, 0.0}; }
};

}  // namespace simulator

#pragma once
// What the render window shows: the instrument values of the HUD and what the
// scene needs. Feet, knots, degrees, feet per minute.

#include <optional>

namespace simulator {

// A runway seen from the aircraft: where the aircraft is relative to the
// threshold (along the runway, negative before it; across, positive right of
// the centreline), the runway's true heading and its size.
struct RunwayInView {
  double alongFt = 0.0;
  double acrossFt = 0.0;
  double headingDeg = 0.0;
  double lengthFt = 8000.0;
  double widthFt = 150.0;
};

struct HudValues {
  double altitudeFt = 0.0;
  double speedKt = 0.0;
  double headingDeg = 0.0;  // 0 .. 360
  double bankDeg = 0.0;     // right wing down positive
  double pitchDeg = 0.0;    // nose up positive
  double verticalSpeedFpm = 0.0;
  double throttle = 0.0;  // 0 .. 1000
  double elevator = 0.0;  // -1 .. 1, positive raises the nose; the inner gauge

  // Scene: the eye's height above the ground below, and the aircraft's place
  // on a local ground plane (north and east, feet) that moves the fields.
  double heightAboveGroundFt = 1000.0;
  double northFt = 0.0;
  double eastFt = 0.0;
  std::optional<RunwayInView> runway;

  // The same values brought into the ranges the picture can show: anything
  // not finite becomes 0, angles are wrapped, the rest clamped.
  HudValues Sanitised() const;
};

}  // namespace simulator

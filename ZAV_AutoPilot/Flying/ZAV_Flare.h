#pragma once
// The flare's law: below the flare's height the sink rate is brought down
// in step with the height, from the sink the aircraft had when the flare
// began to the touch-down sink at the wheels, so that it meets the runway
// gently and soon (an exponential path, no float). The height is the
// wheels' above the runway.
//
// Feet, feet per minute (negative descending).

inline constexpr double ZAV_FlareHeight = 50.0;

// The vertical speed to fly `height` feet above the runway, the flare
// having begun at `startVerticalSpeed`, toward `touchDownVerticalSpeed`.
double ZAV_FlareVerticalSpeed(double height, double startVerticalSpeed, double touchDownVerticalSpeed);

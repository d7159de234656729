#pragma once
// The flare's law: near the runway the sink rate is brought down, at a rate
// the aircraft's vertical-speed hold can follow, from the glide path's to
// the touch-down sink at the wheels, reaching it as they meet the runway.
// Taken as a steady change of the vertical speed, the sink that still leaves
// room for that change is sqrt(touch-down sink^2 + 2 x change rate x height)
// (in feet and seconds); the height is the one expected after the hold's
// lag. So the flare begins by itself, the lower the gentler the descent: a
// light aircraft's hold, slow to follow, eases the sink from about 90 feet
// on a 3-degree path, a jet's from about 150 at its faster approach; and
// there is no float: the wheels meet the runway still sinking at the
// touch-down sink.
//
// Feet, feet per minute (negative descending), seconds.

struct ZAV_FlareShape {
  double ZAV_TouchDownVerticalSpeed;  // negative
  double ZAV_ChangeRate;              // feet per minute per second the sink can be brought down at
  double ZAV_Lag;                     // seconds the vertical speed follows its target by
};

// The vertical speed to fly with the wheels `height` feet above the runway,
// sinking at `verticalSpeed` now: never below the touch-down's.
double ZAV_FlareVerticalSpeed(double height, double verticalSpeed, const ZAV_FlareShape& shape);
// The height above the runway at which the flare begins for a descent at `verticalSpeed`.
double ZAV_FlareHeight(double verticalSpeed, const ZAV_FlareShape& shape);

#pragma once
// The flying thread's arithmetic that needs no thread: where the stick's
// double click goes, how long to press the throttle, whether to brake, how
// long to steer. Stick values are whole numbers -999 ... +999; x > 0 rolls
// right, y > 0 raises the nose (the click goes below the neutral point).

#include <optional>

#include "ZAV_Platform/Core/Types.h"

// The stick after the flying step's corrections: upside down (|bank| > 90)
// pulling and pushing swap; each axis cut to -999 ... +999 and truncated.
struct ZAV_Stick {
  int ZAV_X = 0;
  int ZAV_Y = 0;
};
ZAV_Stick ZAV_CorrectStick(double stickX, double stickY, double measuredBank);

// The click for a stick: the neutral point (the HUD centre, on the screen)
// moved by the stick's share of half the window (stick Y at most 900),
// relative to the window's top left and kept inside it.
struct ZAV_StickClick {
  platform::POINT ZAV_InWindow;
  platform::POINT ZAV_OnScreen;
};
ZAV_StickClick ZAV_StickClickPoint(ZAV_Stick stick, const platform::RECT& windowRect, platform::POINT hudCentre);

// Signed milliseconds of throttle press (positive = more power), or none
// when the speed predicted 2 s ahead is close enough to the target.
std::optional<int> ZAV_ThrottlePressTime(double measuredSpeed, double previousSpeed, double targetSpeed);

// The wheel brakes hold while the target is below 1 knot and the aircraft
// still moves faster than that.
bool ZAV_BrakesWanted(double targetSpeed, double measuredSpeed);

// Signed milliseconds of steering key (positive = right), from the heading
// error taken the short way round, the press per degree and the longest press.
double ZAV_SteeringPressTime(double headingTarget, double measuredHeading, double msPerDegree, double longestMs);

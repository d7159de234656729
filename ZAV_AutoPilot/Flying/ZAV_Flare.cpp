#include "ZAV_AutoPilot/Flying/ZAV_Flare.h"

#include <algorithm>

double ZAV_FlareVerticalSpeed(double height, double startVerticalSpeed, double touchDownVerticalSpeed) {
  const double start = std::min(startVerticalSpeed, touchDownVerticalSpeed);
  const double share = std::clamp(height / ZAV_FlareHeight, 0.0, 1.0);
  return std::min(touchDownVerticalSpeed, start * share);
}

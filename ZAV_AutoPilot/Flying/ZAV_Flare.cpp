#include "ZAV_AutoPilot/Flying/ZAV_Flare.h"

#include <algorithm>
#include <cmath>

double ZAV_FlareVerticalSpeed(double height, double verticalSpeed, const ZAV_FlareShape& shape) {
  const double sink = std::max(0.0, -verticalSpeed);
  const double ahead = std::max(0.0, height - shape.ZAV_Lag * sink / 60.0);
  const double touchDown = shape.ZAV_TouchDownVerticalSpeed;
  return -std::sqrt(touchDown * touchDown + 2.0 * shape.ZAV_ChangeRate * 60.0 * ahead);
}

double ZAV_FlareHeight(double verticalSpeed, const ZAV_FlareShape& shape) {
  const double sink = std::max(0.0, -verticalSpeed);
  const double touchDown = shape.ZAV_TouchDownVerticalSpeed;
  const double room = std::max(0.0, sink * sink - touchDown * touchDown) / (2.0 * shape.ZAV_ChangeRate * 60.0);
  return room + shape.ZAV_Lag * sink / 60.0;
}

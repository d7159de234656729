#include "ZAV_AutoPilot/Flying/ZAV_FlightMath.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStickLimit = 999.0;
// The click never goes further than this from the neutral point vertically.
constexpr int kStickYClickLimit = 900;
// The speed is extrapolated over 2000 ms from readings 500 ms apart.
constexpr double kPredictionFactor = 2000.0 / 500.0;
constexpr double kSpeedSlackKnots = 0.5;
constexpr double kSpeedSlackFraction = 0.005;
constexpr double kPressMsPerKnot = 10.0;
constexpr double kStoppedKnots = 1.0;

int ZAV_CutStick(double value) { return static_cast<int>(std::trunc(std::clamp(value, -kStickLimit, kStickLimit))); }

}  // namespace

ZAV_Stick ZAV_CorrectStick(double stickX, double stickY, double measuredBank) {
  if (std::abs(measuredBank) > 90.0) {
    stickY = -stickY;
  }
  return {ZAV_CutStick(stickX), ZAV_CutStick(stickY)};
}

ZAV_StickClick ZAV_StickClickPoint(ZAV_Stick stick, const platform::RECT& windowRect, platform::POINT hudCentre) {
  const int width = windowRect.right - windowRect.left;
  const int height = windowRect.bottom - windowRect.top;
  const int stickY = std::clamp(stick.ZAV_Y, -kStickYClickLimit, kStickYClickLimit);
  const int dx = static_cast<int>(std::trunc(stick.ZAV_X / 2000.0 * width));
  const int dy = static_cast<int>(std::trunc(stickY / 2000.0 * height));
  // A window narrower than 2 pixels has no interior: its one column it is.
  const int x = std::clamp(hudCentre.x + dx - windowRect.left, 1, std::max(1, width - 1));
  const int y = std::clamp(hudCentre.y + dy - windowRect.top, 1, std::max(1, height - 1));
  return {{x, y}, {windowRect.left + x, windowRect.top + y}};
}

std::optional<int> ZAV_ThrottlePressTime(double measuredSpeed, double previousSpeed, double targetSpeed) {
  const double predicted = std::max(0.0, (measuredSpeed - previousSpeed) * kPredictionFactor + measuredSpeed);
  const double error = predicted - targetSpeed;
  if (std::abs(error) <= kSpeedSlackKnots || std::abs(error) <= targetSpeed * kSpeedSlackFraction) {
    return std::nullopt;
  }
  const int ms = std::max(1, static_cast<int>(std::trunc(std::abs(error) * kPressMsPerKnot)));
  return error > 0 ? -ms : ms;
}

bool ZAV_BrakesWanted(double targetSpeed, double measuredSpeed) {
  return targetSpeed < kStoppedKnots && measuredSpeed > kStoppedKnots;
}

double ZAV_SteeringPressTime(double headingTarget, double measuredHeading, double msPerDegree, double longestMs) {
  // Brought into -180 ... 180 in one go; a value that is no number presses nothing.
  const double error = std::remainder(headingTarget - measuredHeading, 360.0);
  if (!std::isfinite(error)) {
    return 0.0;
  }
  const double ms = error * msPerDegree;
  return std::abs(ms) > longestMs ? std::copysign(longestMs, ms) : ms;
}

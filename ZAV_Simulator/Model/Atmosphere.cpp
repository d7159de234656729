#include "ZAV_Simulator/Model/Atmosphere.h"

#include <algorithm>
#include <cmath>

namespace simulator {

namespace {
constexpr double kSeaLevelDensity = 0.0023769;   // slug/ft^3
constexpr double kSeaLevelSoundSpeed = 1116.45;  // ft/s
constexpr double kTropopauseFt = 36089.0;
}  // namespace

AtmosphereSample StandardAtmosphere(double altitudeFt) {
  // Below the sea the formula goes on smoothly; far above, the air is kept thin but not absent.
  const double h = std::clamp(altitudeFt, -5000.0, 100000.0);
  double temperatureRatio = 0.0;
  double densityRatio = 0.0;
  if (h <= kTropopauseFt) {
    temperatureRatio = 1.0 - 6.8755856e-6 * h;
    densityRatio = std::pow(temperatureRatio, 4.2558797);
  } else {
    temperatureRatio = 0.751865;
    densityRatio = 0.297076 * std::exp(-(h - kTropopauseFt) / 20805.8);
  }
  return {kSeaLevelDensity * densityRatio, densityRatio, kSeaLevelSoundSpeed * std::sqrt(temperatureRatio)};
}

}  // namespace simulator

#pragma once
// The standard atmosphere: density and the speed of sound by altitude.

namespace simulator {

struct AtmosphereSample {
  double densitySlugPerFt3 = 0.0;
  double densityRatio = 0.0;  // to sea level
  double speedOfSoundFtPerS = 0.0;
};

AtmosphereSample StandardAtmosphere(double altitudeFt);

}  // namespace simulator

#pragma once
// What the aircraft flies in: the terrain with its airports, and the wind.

#include "ZAV_Simulator/Model/Terrain.h"

namespace simulator {

// A steady wind, the same everywhere; none by default.
struct Wind {
  double fromDeg = 0.0;
  double speedKt = 0.0;
};

struct World {
  Terrain terrain = Terrain::Earth();
  Wind wind;
};

}  // namespace simulator

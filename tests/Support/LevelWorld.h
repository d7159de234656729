#pragma once
// A world flat at 500 ft with one runway, TEST 09 at 10 N 20 E: a flight or a roll there meets no
// terrain but the level ground.

#include <memory>

#include "ZAV_Simulator/Model/Runway.h"
#include "ZAV_Simulator/Model/Terrain.h"
#include "ZAV_Simulator/Model/World.h"

namespace test_support {

inline const simulator::Runway kLevelWorldRunway{"TEST 09", 10.0, 20.0, 500.0, 90.0, 10000.0, 150.0};

inline std::shared_ptr<const simulator::World> LevelWorld() {
  auto world = std::make_shared<simulator::World>();
  world->terrain = simulator::Terrain::Flat(500.0, {kLevelWorldRunway});
  return world;
}

}  // namespace test_support

#pragma once
// The simulator's whole world, its terrain and airports as the program flies them, without wind;
// made once for all the tests of a program.

#include <memory>

#include "ZAV_Simulator/Model/World.h"

namespace test_support {

inline std::shared_ptr<const simulator::World> Earth() {
  static const std::shared_ptr<const simulator::World> world = std::make_shared<simulator::World>();
  return world;
}

}  // namespace test_support

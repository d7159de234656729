#pragma once
// Watches the truth for touch-downs and the roll-outs after them: each one
// judged against the simulator's runways (where on which runway, the sink
// rate, and whether it stopped on the runway). A touch-down away from every
// runway is a crash into the terrain, whatever the simulator made of it.

#include <cstdint>
#include <vector>

#include "ZAV_Simulator/Model/Terrain.h"
#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "app/Flights/Landing.h"

namespace ornavel {

class LandingWatch {
 public:
  explicit LandingWatch(std::vector<Landing>& landings) : landings_(landings) {}

  // Slower than this on the ground is standing still.
  static constexpr double kStoppedKt = 1.0;
  static bool Stopped(const simulator::TruthSnapshot& truth) {
    return truth.onGround && truth.groundSpeedKt < kStoppedKt;
  }

  // Gives the landing that has just been completed (stopped), if any.
  const Landing* Sample(double elapsed, const simulator::TruthSnapshot& truth);

 private:
  std::vector<Landing>& landings_;
  std::uint32_t landingsSeen_ = 0;
  bool rolling_ = false;  // a landing not yet stopped
  const simulator::Runway* runway_ = nullptr;
  simulator::Runway::Offset touchdown_;
};

}  // namespace ornavel

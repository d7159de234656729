#pragma once
// One touch-down, judged from the truth (LandingWatch).

#include <optional>
#include <string>

namespace ornavel {

struct Landing {
  double elapsedS = 0.0;
  std::string runway;  // empty: off any runway
  double pastThresholdFt = 0.0;
  double fromCentrelineFt = 0.0;  // right of the centreline positive
  double sinkFpm = 0.0;
  double bankDeg = 0.0;
  double speedKt = 0.0;
  std::optional<double> rollOutFt;  // to a stop; none while still rolling
  bool stoppedOnRunway = false;
  bool crashed = false;
  // What wrecked it: the simulator's cause ("wheels up", "sink rate",
  // "bank"), or kOffTheRunway for a touch-down away from every runway.
  std::string crashCause;

  static constexpr const char* kOffTheRunway = "off the runway into terrain";
};

}  // namespace ornavel

#pragma once
// The ground track seen from above, in nautical miles east and north of the
// start, to one scale both ways: the runways near it as strips, the plan's
// waypoints marked and named, the start and each touch-down.

#include <memory>

#include "app/Flights/FlightSamples.h"

class QChart;

namespace ornavel {

class TrackChart {
 public:
  static std::unique_ptr<QChart> Make(const FlightSamples& samples);
};

}  // namespace ornavel

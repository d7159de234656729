#pragma once
// One landing's final approach: the height flown above the threshold against
// the distance to it, beside the 3 degree glide path down to the threshold.

#include <memory>

#include "app/Flights/FlightSamples.h"

class QChart;

namespace ornavel {

class ApproachChart {
 public:
  static constexpr double kGlidePathDeg = 3.0;

  // number: the landing's, from 1.
  static std::unique_ptr<QChart> Make(const Approach& approach, int number);
};

}  // namespace ornavel

#pragma once
// One quantity over the flight's time, in minutes: what the aircraft truly
// did, and the target the autopilot held (broken where it held none).

#include <QString>

#include <memory>
#include <optional>

#include "app/Flights/FlightSamples.h"

class QChart;

namespace ornavel {

class TimeChart {
 public:
  struct Quantity {
    QString title;      // "Indicated airspeed"
    QString axisTitle;  // "Airspeed (kt)"
    double (*measured)(const FlightSample&);
    std::optional<double> (*target)(const FlightSample&);
    bool circular = false;    // degrees 0 .. 360: the lines broken where they wrap
    bool withGround = false;  // the ground under the aircraft beside it (altitudes)
  };

  static std::unique_ptr<QChart> Make(const FlightSamples& samples, const Quantity& quantity);
};

}  // namespace ornavel

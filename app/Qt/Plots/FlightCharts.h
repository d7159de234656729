#pragma once
// The charts of a flight as PNG files in a folder (`--plots DIR`), drawn
// with Qt Charts on the offscreen platform: no display needed.
//   track.png                      the ground track, runways and waypoints (kTrackSize)
//   approach-1.png, approach-2.png one per landing: height against the 3 degree path
//   speed.png, altitude.png, heading.png   truth against target over time
// (kTimeSize each). Qt-free to include.

#include <string>
#include <vector>

#include "app/Flights/FlightSamples.h"

namespace ornavel {

class FlightCharts {
 public:
  static constexpr int kTrackWidth = 1000;
  static constexpr int kTrackHeight = 1000;
  static constexpr int kTimeWidth = 1200;
  static constexpr int kTimeHeight = 700;

  // Makes the folder if it is missing and makes sure a file can be written
  // in it, before a flight is flown for nothing; empty, or what is wrong.
  static std::string Prepare(const std::string& folder);

  // Writes every chart into the folder; empty, or what went wrong (the
  // charts before it stay). written, if given, gets each file's name.
  static std::string Write(const FlightSamples& samples, const std::string& folder,
                           std::vector<std::string>* written = nullptr);
};

}  // namespace ornavel

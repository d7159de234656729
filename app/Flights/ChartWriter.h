#pragma once
// Where a flight's charts (`--plots DIR`) are drawn: the Qt layer draws them;
// a build without it has no writer, and the flights never need one.

#include <string>
#include <vector>

#include "app/Flights/FlightSamples.h"

namespace ornavel {

class ChartWriter {
 public:
  virtual ~ChartWriter() = default;

  // Makes the folder if it is missing and makes sure a file can be written
  // in it, before a flight is flown for nothing; empty, or what is wrong.
  virtual std::string Prepare(const std::string& folder) const = 0;
  // Writes every chart into the folder; empty, or what went wrong (the
  // charts before it stay). written gets each file's name.
  virtual std::string Write(const FlightSamples& samples, const std::string& folder,
                            std::vector<std::string>& written) const = 0;
};

}  // namespace ornavel

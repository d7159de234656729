#pragma once
// The flights' chart writer over FlightCharts: Qt Charts, offscreen.

#include <string>
#include <vector>

#include "app/Flights/ChartWriter.h"

namespace ornavel {

class QtChartWriter : public ChartWriter {
 public:
  std::string Prepare(const std::string& folder) const override;
  std::string Write(const FlightSamples& samples, const std::string& folder,
                    std::vector<std::string>& written) const override;
};

}  // namespace ornavel

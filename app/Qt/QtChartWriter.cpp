/*
 * Implements ChartWriter by passing each call straight to FlightCharts.
 */
#include "app/Qt/QtChartWriter.h"

#include "app/Qt/Plots/FlightCharts.h"

namespace ornavel {

std::string QtChartWriter::Prepare(const std::string& folder) const { return FlightCharts::Prepare(folder); }

std::string QtChartWriter::Write(const FlightSamples& samples, const std::string& folder,
                                 std::vector<std::string>& written) const {
  // Passes the caller's list, so it receives each written file's name.
  return FlightCharts::Write(samples, folder, &written);
}

}  // namespace ornavel

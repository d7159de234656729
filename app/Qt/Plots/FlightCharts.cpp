/*
 * Writes a flight's charts as PNG files into a folder. Prepare makes the folder and proves a file
 * can be written there. Write runs Prepare again, opens an OffscreenGui, builds every chart first
 * and then saves them in order, stopping at the first failure. Only the names of the files already
 * saved are passed back.
 */
#include "app/Qt/Plots/FlightCharts.h"

#include <QChart>

#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "app/Qt/Plots/ApproachChart.h"
#include "app/Qt/Plots/ChartPicture.h"
#include "app/Qt/Plots/OffscreenGui.h"
#include "app/Qt/Plots/TimeChart.h"
#include "app/Qt/Plots/TrackChart.h"

namespace ornavel {

namespace {

// Each Quantity gives its title, axis title, truth and target readers, then the circular and
// ground flags: altitude adds the ground line and heading wraps at 360.
const TimeChart::Quantity kSpeed{"Speed", "Speed shown on the HUD (kt)",
                                 [](const FlightSample& s) { return s.speedKt; },
                                 [](const FlightSample& s) { return s.targets.speedKt; }};
const TimeChart::Quantity kAltitude{"Altitude",
                                    "Altitude (ft)",
                                    [](const FlightSample& s) { return s.altitudeFt; },
                                    [](const FlightSample& s) { return s.targets.altitudeFt; },
                                    false,
                                    true};
const TimeChart::Quantity kHeading{"Heading", "Heading (° true)", [](const FlightSample& s) { return s.headingDeg; },
                                   [](const FlightSample& s) { return s.targets.headingDeg; }, true};

}  // namespace

std::string FlightCharts::Prepare(const std::string& folder) {
  std::error_code error;
  // The error is not judged here; whether a folder exists afterwards decides, and the error only
  // adds detail to the message.
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder)) {
    return "\"" + folder + "\" is not a folder that can be made" + (error ? " (" + error.message() + ")" : "");
  }
  // Only a write shows whether one is allowed.
  const std::filesystem::path probe = std::filesystem::path(folder) / ".ornavel-plots";
  // The stream is true only if the file opened and the empty write succeeded; the probe file is
  // removed either way.
  const bool writable = static_cast<bool>(std::ofstream(probe) << "");
  std::filesystem::remove(probe, error);
  if (!writable) {
    return "no file can be written in \"" + folder + "\"";
  }
  return {};
}

std::string FlightCharts::Write(const FlightSamples& samples, const std::string& folder,
                                std::vector<std::string>* written) {
  if (std::string problem = Prepare(folder); !problem.empty()) {
    return problem;
  }
  // Declared before the chart list, so every QChart is destroyed while the application made here
  // still exists.
  OffscreenGui gui;
  if (!gui.Problem().empty()) {
    return gui.Problem();
  }
  struct Chart {
    std::string name;
    std::unique_ptr<QChart> chart;
    QSize size;
    bool map = false;
  };
  std::vector<Chart> charts;
  // Only the track chart is a map, so only it is saved with equal scales.
  charts.push_back({"track.png", TrackChart::Make(samples), {kTrackWidth, kTrackHeight}, true});
  for (std::size_t i = 0; i < samples.approaches.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    charts.push_back({"approach-" + std::to_string(number) + ".png",
                      ApproachChart::Make(samples.approaches[i], number),
                      {kTimeWidth, kTimeHeight}});
  }
  charts.push_back({"speed.png", TimeChart::Make(samples, kSpeed), {kTimeWidth, kTimeHeight}});
  charts.push_back({"altitude.png", TimeChart::Make(samples, kAltitude), {kTimeWidth, kTimeHeight}});
  charts.push_back({"heading.png", TimeChart::Make(samples, kHeading), {kTimeWidth, kTimeHeight}});
  for (Chart& chart : charts) {
    const std::string path = (std::filesystem::path(folder) / chart.name).string();
    if (std::string problem = ChartPicture::Save(*chart.chart, chart.size, path, chart.map); !problem.empty()) {
      return problem;
    }
    // Added after a successful save, so a failure leaves the names of the files actually written.
    if (written != nullptr) written->push_back(chart.name);
  }
  return {};
}

}  // namespace ornavel

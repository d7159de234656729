#include "app/Qt/Plots/TimeChart.h"

#include <QChart>
#include <QLineSeries>
#include <QPointF>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app/Qt/Plots/ChartPicture.h"

namespace ornavel {

namespace {

using Line = std::vector<QPointF>;

// Adds a point to the last of the lines, or starts a new line where the
// value jumps round the circle or follows a gap.
void Extend(std::vector<Line>& lines, QPointF point, bool circular, bool& broken) {
  if (lines.empty() || broken || (circular && std::abs(point.y() - lines.back().back().y()) > 180.0)) {
    lines.emplace_back();
  }
  lines.back().push_back(point);
  broken = false;
}

// Each line a series of the same look; only the first in the legend.
void AddLines(QChart& chart, const std::vector<Line>& lines, const QString& name, const QColor& colour, double width,
              bool dashed) {
  bool first = true;
  for (const Line& line : lines) {
    auto* series = new QLineSeries(&chart);
    series->setName(name);
    for (const QPointF& point : line) series->append(point);
    ChartPicture::AddSeries(chart, series, colour, width, dashed, first);
    first = false;
  }
}

}  // namespace

std::unique_ptr<QChart> TimeChart::Make(const FlightSamples& samples, const Quantity& quantity) {
  auto chart = std::make_unique<QChart>();
  ChartPicture::Style(*chart, quantity.title);
  QValueAxis* time = ChartPicture::AddAxis(*chart, "Time flown (min)", true);
  QValueAxis* value = ChartPicture::AddAxis(*chart, quantity.axisTitle, false);

  std::vector<Line> measured;
  std::vector<Line> targets;
  Line ground;
  bool measuredBroken = false;
  bool targetBroken = false;
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  for (const FlightSample& sample : samples.track) {
    const double minutes = sample.elapsedS / 60.0;
    const double truth = quantity.measured(sample);
    Extend(measured, {minutes, truth}, quantity.circular, measuredBroken);
    low = std::min(low, truth);
    high = std::max(high, truth);
    if (const std::optional<double> target = quantity.target(sample)) {
      Extend(targets, {minutes, *target}, quantity.circular, targetBroken);
      low = std::min(low, *target);
      high = std::max(high, *target);
    } else {
      targetBroken = true;
    }
    if (quantity.withGround) {
      ground.emplace_back(minutes, sample.groundElevationFt);
      low = std::min(low, sample.groundElevationFt);
    }
  }

  if (quantity.withGround) AddLines(*chart, {ground}, "Ground below", ChartPicture::kGround, 1.5, false);
  // The target dashed over a wider truth: where the truth sits on it, both show.
  AddLines(*chart, measured, "Flown (simulator truth)", ChartPicture::kMeasured, 3.0, false);
  AddLines(*chart, targets, "Autopilot target", ChartPicture::kTarget, 2.0, true);

  const double minutes = samples.track.empty() ? 1.0 : std::max(samples.track.back().elapsedS / 60.0, 0.1);
  time->setRange(0.0, minutes);
  time->setLabelFormat(minutes >= 5.0 ? "%.0f" : "%.1f");
  time->applyNiceNumbers();
  if (quantity.circular) {
    value->setRange(0.0, 360.0);
    value->setTickCount(9);
    value->setLabelFormat("%03.0f");
  } else {
    if (!(low <= high)) low = high = 0.0;
    const double margin = std::max((high - low) * 0.05, 1.0);
    // Nothing below zero for what can't go below it (speeds).
    value->setRange(low >= 0.0 ? std::max(low - margin, 0.0) : low - margin, high + margin);
    value->setLabelFormat("%.0f");
    value->applyNiceNumbers();
  }
  return chart;
}

}  // namespace ornavel

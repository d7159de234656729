/*
 * Builds the ground-track chart. Every runway end, track sample and waypoint goes into an Extent,
 * from which both axis ranges are set with a margin. Runways are thick two-point lines, each named
 * through a transparent marker, and the track is one line series in sample order. Waypoints, the
 * start and each touch-down are single-point scatter series. The chart is saved as a map, with
 * equal scales.
 */
#include "app/Qt/Plots/TrackChart.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Qt/Plots/ChartPicture.h"

namespace ornavel {

namespace {

// The data's extent, to set both axes from.
struct Extent {
  // Starts from infinities, so the first Add sets all four bounds.
  double west = std::numeric_limits<double>::infinity();
  double east = -std::numeric_limits<double>::infinity();
  double south = std::numeric_limits<double>::infinity();
  double north = -std::numeric_limits<double>::infinity();

  void Add(EastNorth point) {
    west = std::min(west, point.eastNm);
    east = std::max(east, point.eastNm);
    south = std::min(south, point.northNm);
    north = std::max(north, point.northNm);
  }
};

QPointF Point(EastNorth point) { return {point.eastNm, point.northNm}; }

// One marked point, named beside it; only the first of a kind in the legend.
QScatterSeries* Mark(QChart& chart, const QString& legend, const QString& label, QPointF at,
                     QScatterSeries::MarkerShape shape, const QColor& colour, double size, bool inLegend) {
  auto* mark = new QScatterSeries(&chart);
  mark->setName(legend);
  mark->setMarkerShape(shape);
  mark->setMarkerSize(size);
  mark->setColor(colour);
  mark->append(at);
  if (!label.isEmpty()) {
    // A format without "@" tokens is drawn as it stands.
    QString text = label;
    // Every '@' in the name becomes a space, so no part of the name is read as a label token.
    mark->setPointLabelsFormat(text.replace('@', ' '));
    mark->setPointLabelsVisible(true);
    mark->setPointLabelsColor(QColor(0x22, 0x22, 0x22));
    QFont font("DejaVu Sans");
    font.setPointSize(10);
    font.setBold(true);
    mark->setPointLabelsFont(font);
    mark->setPointLabelsClipping(false);
  }
  ChartPicture::AddSeries(chart, mark, colour, 1.0, false, inLegend);
  // Set after AddSeries, whose pen would otherwise colour the outline; transparent marks stay
  // wholly invisible and show only their name.
  mark->setBorderColor(colour == Qt::transparent ? colour : Qt::white);
  return mark;
}

}  // namespace

std::unique_ptr<QChart> TrackChart::Make(const FlightSamples& samples) {
  auto chart = std::make_unique<QChart>();
  ChartPicture::Style(*chart, "Ground track");
  QValueAxis* east = ChartPicture::AddAxis(*chart, "East of the start (NM)", true);
  QValueAxis* north = ChartPicture::AddAxis(*chart, "North of the start (NM)", false);
  Extent extent;
  // Seeded with a default point, so the bounds are finite even when the flight has no runways,
  // track or waypoints.
  extent.Add({});

  bool firstRunway = true;
  for (const RunwayStrip& strip : samples.runways) {
    const EastNorth from = samples.FromStart(strip.latitude, strip.longitude);
    const EastNorth to = samples.FromStart(strip.endLatitude, strip.endLongitude);
    extent.Add(from);
    extent.Add(to);
    auto* line = new QLineSeries(chart.get());
    line->setName("Runways");
    line->append(Point(from));
    line->append(Point(to));
    // Only the first runway has a legend entry; the rest share its name and look.
    ChartPicture::AddSeries(*chart, line, QColor(0x55, 0x55, 0x55), 6.0, false, firstRunway);
    // Named above its middle when it lies east-west, else above its northern
    // end, where the name stays clear of the strip.
    const bool level = std::abs(to.northNm - from.northNm) < 0.2 * std::abs(to.eastNm - from.eastNm);
    // From (0,0) to (2,0.3), 0.3 is under 0.4, so the strip is level and the name sits at
    // (1,0.15). From (0,0) to (0.5,2), the name sits at the northern end (0.5,2).
    const QPointF name = level ? (Point(from) + Point(to)) / 2.0 : Point(to.northNm > from.northNm ? to : from);
    Mark(*chart, "Runways", QString::fromStdString(strip.name), name, QScatterSeries::MarkerShapeCircle,
         Qt::transparent, 1.0, false);
    firstRunway = false;
  }

  auto* track = new QLineSeries(chart.get());
  track->setName("Flown track (simulator truth)");
  for (const FlightSample& sample : samples.track) {
    const EastNorth point = samples.FromStart(sample.latitude, sample.longitude);
    extent.Add(point);
    track->append(Point(point));
  }
  ChartPicture::AddSeries(*chart, track, ChartPicture::kMeasured, 2.0, false);

  bool firstWaypoint = true;
  for (const PlannedWaypoint& waypoint : samples.waypoints) {
    const EastNorth point = samples.FromStart(waypoint.latitude, waypoint.longitude);
    extent.Add(point);
    Mark(*chart, "Plan's waypoints", QString::fromStdString(waypoint.name), Point(point),
         QScatterSeries::MarkerShapeCircle, ChartPicture::kPlan, 14.0, firstWaypoint);
    firstWaypoint = false;
  }
  if (!samples.track.empty()) {
    // Drawn only with a track, at the chart's origin.
    Mark(*chart, "Start", {}, {}, QScatterSeries::MarkerShapeStar, Qt::black, 18.0, true);
  }
  bool firstTouchdown = true;
  for (const Approach& approach : samples.approaches) {
    // Placed at the first sample at or after the touch-down time; a touch-down later than the
    // whole track is skipped.
    const auto at = std::find_if(samples.track.begin(), samples.track.end(),
                                 [&](const FlightSample& sample) { return sample.elapsedS >= approach.touchdownS; });
    if (at == samples.track.end()) continue;
    Mark(*chart, "Touch-downs", {}, Point(samples.FromStart(at->latitude, at->longitude)),
         QScatterSeries::MarkerShapeTriangle, ChartPicture::kTarget, 14.0, firstTouchdown);
    // Cleared only after a mark is drawn, so the legend entry goes to the first touch-down
    // actually shown.
    firstTouchdown = false;
  }

  // A margin round it all, at least half a mile.
  const double margin = std::max({(extent.east - extent.west) * 0.06, (extent.north - extent.south) * 0.06, 0.5});
  // The margin is 6% of the larger span, at least 0.5 NM; spans of 10 and 4 NM give 0.6 on every
  // side.
  east->setRange(extent.west - margin, extent.east + margin);
  north->setRange(extent.south - margin, extent.north + margin);
  // Under 8 NM either way the labels get one decimal, else whole miles.
  const char* format = std::max(extent.east - extent.west, extent.north - extent.south) < 8.0 ? "%.1f" : "%.0f";
  east->setLabelFormat(format);
  north->setLabelFormat(format);
  return chart;
}

}  // namespace ornavel

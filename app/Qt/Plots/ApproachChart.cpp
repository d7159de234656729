/*
 * Builds a side view of one approach. It plots the flown samples as distance to the threshold in
 * nautical miles against height above it, draws the glide path as a straight line, and marks the
 * last sample with a triangle as touch-down. The axes are then sized to fit all three.
 */
#include "app/Qt/Plots/ApproachChart.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "ZAV_Simulator/Model/Earth.h"
#include "app/Qt/Plots/ChartPicture.h"

namespace ornavel {

namespace {

// The autopilot's glide path aims this high over the threshold.
constexpr int kCrossingFt = 50;

}  // namespace

std::unique_ptr<QChart> ApproachChart::Make(const Approach& approach, int number) {
  auto chart = std::make_unique<QChart>();
  ChartPicture::Style(*chart,
                      QString("Approach to %1 (landing %2)").arg(QString::fromStdString(approach.runway)).arg(number));
  QValueAxis* distance = ChartPicture::AddAxis(*chart, "Distance to the threshold (NM)", true);
  QValueAxis* height = ChartPicture::AddAxis(*chart, "Height above the threshold (ft)", false);
  // Flown towards the right, as seen from the side.
  distance->setReverse(true);

  // Feet of height per foot of distance. For 3°, tan ≈ 0.0524, so 10,000 ft out the path stands
  // about 50 + 524 = 574 ft.
  const double slope = std::tan(simulator::Radians(kGlidePathDeg));
  // Starting at zero keeps the threshold and the runway's height within the axes even with no
  // samples; lowestFt only goes below zero.
  double farthestFt = 0.0;
  double highestFt = 0.0;
  double lowestFt = 0.0;
  // Parented to the chart, which owns the series.
  auto* flown = new QLineSeries(chart.get());
  flown->setName("Flown (simulator truth)");
  for (const ApproachSample& sample : approach.samples) {
    flown->append(sample.toThresholdFt / simulator::kFeetPerNauticalMile, sample.aboveThresholdFt);
    farthestFt = std::max(farthestFt, sample.toThresholdFt);
    highestFt = std::max(highestFt, sample.aboveThresholdFt);
    lowestFt = std::min(lowestFt, sample.aboveThresholdFt);
  }
  auto* path = new QLineSeries(chart.get());
  path->setName(QString("%1° glide path, %2 ft over the threshold").arg(kGlidePathDeg, 0, 'f', 0).arg(kCrossingFt));
  path->append(farthestFt / simulator::kFeetPerNauticalMile, kCrossingFt + farthestFt * slope);
  // On down to the runway, where the path meets it past the threshold.
  path->append(-kCrossingFt / slope / simulator::kFeetPerNauticalMile, 0.0);
  // The path's top is included so that it is never cut off.
  highestFt = std::max(highestFt, kCrossingFt + farthestFt * slope);
  ChartPicture::AddSeries(*chart, path, ChartPicture::kTarget, 2.0, true);
  ChartPicture::AddSeries(*chart, flown, ChartPicture::kMeasured, 2.5, false);

  if (!approach.samples.empty()) {
    // The last sample is taken as touch-down. Its distance is negative past the threshold, hence
    // the label's minus sign.
    const ApproachSample& touchdown = approach.samples.back();
    auto* mark = new QScatterSeries(chart.get());
    mark->setName(QString("Touch-down, %1 ft past the threshold").arg(-touchdown.toThresholdFt, 0, 'f', 0));
    mark->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    mark->setMarkerSize(16.0);
    mark->setColor(QColor(0x22, 0x22, 0x22));
    mark->setBorderColor(Qt::white);
    mark->append(touchdown.toThresholdFt / simulator::kFeetPerNauticalMile, touchdown.aboveThresholdFt);
    chart->addSeries(mark);
    mark->attachAxis(distance);
    mark->attachAxis(height);
  }

  // Touching down short of the threshold still leaves the threshold in view. The far end is at
  // least 0.5 NM.
  const double nearestFt = approach.samples.empty() ? 0.0 : std::min(0.0, approach.samples.back().toThresholdFt);
  distance->setRange(nearestFt / simulator::kFeetPerNauticalMile,
                     std::max(farthestFt / simulator::kFeetPerNauticalMile, 0.5));
  distance->setLabelFormat("%.1f");
  distance->applyNiceNumbers();
  // Five percent headroom, at least 100 ft, and down to the lowest sample or ground level.
  height->setRange(std::min(lowestFt, 0.0), std::max(highestFt * 1.05, 100.0));
  height->setLabelFormat("%.0f");
  height->applyNiceNumbers();
  return chart;
}

}  // namespace ornavel

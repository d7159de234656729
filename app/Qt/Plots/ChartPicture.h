#pragma once
// The look every chart shares, and a chart drawn offscreen into a PNG file:
// a bold title, axes with their titles and units, the legend at the bottom,
// on white.

#include <QColor>
#include <QSize>
#include <QString>

#include <string>

class QChart;
class QValueAxis;
class QXYSeries;

namespace ornavel {

class ChartPicture {
 public:
  // The colours of the measured truth, the targets, the ground and the plan.
  static const QColor kMeasured;
  static const QColor kTarget;
  static const QColor kGround;
  static const QColor kPlan;

  // A chart with the shared look and this title.
  static void Style(QChart& chart, const QString& title);
  // A value axis with its title ("Altitude (ft)"), on the chart's bottom or left.
  static QValueAxis* AddAxis(QChart& chart, const QString& title, bool horizontal);
  // The series on the chart and on both its axes; drawn with a pen of this
  // colour and width (dashed for a target), in the legend unless hidden.
  static void AddSeries(QChart& chart, QXYSeries* series, const QColor& colour, double width, bool dashed,
                        bool inLegend = true);
  // Laid out at this size, drawn and saved as PNG; empty, or what went wrong.
  // With equal scales (a map), an axis is widened about its middle so that a
  // unit is as long across as up.
  static std::string Save(QChart& chart, QSize size, const std::string& path, bool equalScales = false);
};

}  // namespace ornavel

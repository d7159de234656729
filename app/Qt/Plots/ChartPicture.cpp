/*
 * Gives every chart the same look and draws a finished chart into a PNG without showing it. Style,
 * AddAxis and AddSeries are called while a chart is built, and its axes go on before its series.
 * Save puts the chart into a scene of its own at the given size and lays it out. With equal scales
 * it widens one axis and lays out again, then paints the scene onto a white image and takes the
 * chart back out before the scene ends.
 */
#include "app/Qt/Plots/ChartPicture.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QPen>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <cmath>

namespace ornavel {

const QColor ChartPicture::kMeasured{0x1f, 0x5f, 0xbf};
const QColor ChartPicture::kTarget{0xd9, 0x53, 0x19};
const QColor ChartPicture::kGround{0x8c, 0x6d, 0x46};
const QColor ChartPicture::kPlan{0x2e, 0x8b, 0x3e};

namespace {

QFont Font(int points, bool bold) {
  QFont font("DejaVu Sans");
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

// Applies the layout and lets queued events run, so the plot area and axes match the current
// geometry before they are read or drawn.
void LayOut(QChart& chart) {
  chart.layout()->activate();
  QApplication::processEvents();
}

// Widened about its middle to the span, with ticks on round numbers
// (1, 2 or 5 times a power of ten) from zero.
void Widen(QValueAxis& axis, double span) {
  const double middle = (axis.min() + axis.max()) / 2.0;
  axis.setRange(middle - span / 2.0, middle + span / 2.0);
  // Aims at about six intervals and takes the smallest of 1, 2, 5 or 10 times the power of ten
  // that is not below that rough size. A span of 21 gives rough 3.5 and power 1, and the loop
  // climbs 1, 2, 5 and stops at 5.
  const double rough = span / 6.0;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double interval = power;
  for (double step : {2.0, 5.0, 10.0}) {
    if (interval < rough) interval = step * power;
  }
  axis.setTickType(QValueAxis::TicksDynamic);
  axis.setTickAnchor(0.0);
  axis.setTickInterval(interval);
}

}  // namespace

void ChartPicture::Style(QChart& chart, const QString& title) {
  chart.setTitle(title);
  chart.setTitleFont(Font(16, true));
  chart.setBackgroundBrush(Qt::white);
  chart.setBackgroundRoundness(0);
  chart.legend()->setAlignment(Qt::AlignBottom);
  chart.legend()->setFont(Font(11, false));
  chart.setMargins(QMargins(12, 8, 24, 8));
}

QValueAxis* ChartPicture::AddAxis(QChart& chart, const QString& title, bool horizontal) {
  auto* axis = new QValueAxis(&chart);
  axis->setTitleText(title);
  axis->setTitleFont(Font(12, true));
  axis->setLabelsFont(Font(11, false));
  axis->setGridLineColor(QColor(0xdd, 0xdd, 0xdd));
  axis->setMinorGridLineVisible(false);
  chart.addAxis(axis, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
  return axis;
}

void ChartPicture::AddSeries(QChart& chart, QXYSeries* series, const QColor& colour, double width, bool dashed,
                             bool inLegend) {
  QPen pen(colour);
  pen.setWidthF(width);
  pen.setStyle(dashed ? Qt::DashLine : Qt::SolidLine);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  series->setPen(pen);
  chart.addSeries(series);
  // A series is tied only to the axes the chart holds at this moment, so axes added later would
  // not carry it.
  for (QAbstractAxis* axis : chart.axes()) {
    series->attachAxis(axis);
  }
  if (!inLegend) {
    for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
  }
}

std::string ChartPicture::Save(QChart& chart, QSize size, const std::string& path, bool equalScales) {
  QGraphicsScene scene;
  // The scene only borrows the chart, which is removed again below so that the scene's end does
  // not delete it.
  scene.addItem(&chart);
  chart.setGeometry(0, 0, size.width(), size.height());
  LayOut(chart);
  if (equalScales) {
    auto* across = qobject_cast<QValueAxis*>(chart.axes(Qt::Horizontal).value(0));
    auto* up = qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).value(0));
    const QRectF area = chart.plotArea();
    if (across != nullptr && up != nullptr && area.width() > 0.0 && area.height() > 0.0) {
      // The larger units-per-pixel wins, so one axis keeps its range and the other grows. For
      // example, 10 units over 800 px across (0.0125) and 10 over 500 px up (0.02) give 0.02,
      // which widens the horizontal axis to 16 units.
      const double perPixel =
          std::max((across->max() - across->min()) / area.width(), (up->max() - up->min()) / area.height());
      Widen(*across, perPixel * area.width());
      Widen(*up, perPixel * area.height());
      LayOut(chart);
    }
  }
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(0, 0, size.width(), size.height()), QRectF(0, 0, size.width(), size.height()));
  }
  scene.removeItem(&chart);
  if (!image.save(QString::fromStdString(path), "PNG")) {
    return "\"" + path + "\" can't be written";
  }
  return {};
}

}  // namespace ornavel

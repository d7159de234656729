#include "ZAV_UI/MainWindow/Icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

#include "ZAVLIB/ZAV_Check.h"

namespace ui {

namespace {

struct Lamp {
  QColor colour;
  const char* letter;  // "O", "M", "I"; none for no marker
};

const std::array<Lamp, kMarkerZones> kLamps = {{
    {QColor(60, 60, 60), ""},
    {QColor(40, 110, 255), "O"},
    {QColor(255, 170, 0), "M"},
    {QColor(245, 245, 245), "I"},
}};

QPixmap PaintLamp(const Lamp& lamp) {
  QPixmap picture(kMarkerIconSide, kMarkerIconSide);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF disc(2.0, 2.0, kMarkerIconSide - 4.0, kMarkerIconSide - 4.0);
  // Lit from the upper left, so an unlit lamp still reads as a lamp.
  QRadialGradient glow(disc.center() - QPointF(5.0, 5.0), disc.width() * 0.7);
  glow.setColorAt(0.0, lamp.colour.lighter(150));
  glow.setColorAt(1.0, lamp.colour.darker(160));
  painter.setPen(QPen(QColor(20, 20, 20), 2.0));
  painter.setBrush(glow);
  painter.drawEllipse(disc);
  if (*lamp.letter != '\0') {
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(kMarkerIconSide / 2);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    painter.drawText(disc, Qt::AlignCenter, QString::fromLatin1(lamp.letter));
  }
  return picture;
}

// A green aircraft seen from above on a dark disc: the HUD's colours.
QPixmap PaintProgramIcon(int side) {
  QPixmap picture(side, side);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(side / 32.0, side / 32.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(16, 32, 24));
  painter.drawEllipse(QRectF(1.0, 1.0, 30.0, 30.0));
  QPainterPath aircraft;
  aircraft.moveTo(16.0, 4.0);
  aircraft.lineTo(18.0, 12.0);
  aircraft.lineTo(28.0, 17.0);
  aircraft.lineTo(28.0, 19.0);
  aircraft.lineTo(18.0, 17.0);
  aircraft.lineTo(17.5, 24.0);
  aircraft.lineTo(21.0, 27.0);
  aircraft.lineTo(11.0, 27.0);
  aircraft.lineTo(14.5, 24.0);
  aircraft.lineTo(14.0, 17.0);
  aircraft.lineTo(4.0, 19.0);
  aircraft.lineTo(4.0, 17.0);
  aircraft.lineTo(14.0, 12.0);
  aircraft.closeSubpath();
  painter.setBrush(QColor(0, 255, 64));
  painter.drawPath(aircraft);
  return picture;
}

}  // namespace

QPixmap MarkerIcon(int zone) {
  ZAV_CHECK(zone >= 0 && zone < kMarkerZones);
  // Painted each time: a pixmap must not outlive the application it was made in.
  return PaintLamp(kLamps[static_cast<std::size_t>(zone)]);
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int side : {16, 32, 48}) {
    icon.addPixmap(PaintProgramIcon(side));
  }
  return icon;
}

}  // namespace ui

#pragma once
// Layouts given in dialog units, turned into pixels for a font: a unit is a
// quarter of the font's average character width across and an eighth of its
// height down, so a window drawn in units grows with the font.

#include <QFont>
#include <QRect>
#include <QSize>

namespace ui {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);

  int X(int units) const;
  int Y(int units) const;
  QSize Size(int width, int height) const { return {X(width), Y(height)}; }
  QRect Rect(int left, int top, int width, int height) const { return {X(left), Y(top), X(width), Y(height)}; }

 private:
  double averageCharWidth_;
  double fontHeight_;
};

}  // namespace ui

#pragma once
// Layouts given in dialog units, turned into pixels for a font: a unit is a
// quarter of the font's average character width across and an eighth of its
// height down (the width taken over the letters), so a window drawn in units
// grows with the font.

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
  // From the corners, so that controls that meet in units meet in pixels.
  QRect Rect(int left, int top, int width, int height) const {
    return {X(left), Y(top), X(left + width) - X(left), Y(top + height) - Y(top)};
  }

 private:
  double averageCharWidth_;
  double fontHeight_;
};

}  // namespace ui

#pragma once
// A slider over ZAV_CSliderCtrl: every position change made by the user is
// a scroll the logic reports; positions and ranges set from code are shown
// without one. A vertical slider has its minimum at the top, as a trackbar
// has, so that an inverted range shows its largest value there.

#include <QSlider>

#include "ZAVLIB/Controls/ZAV_CSliderCtrl.h"

namespace ui {

class Slider : public QSlider {
  Q_OBJECT

 public:
  explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);

  ZAV_CSliderCtrl& Logic() { return logic_; }

 private:
  ZAV_CSliderCtrl logic_;
};

}  // namespace ui

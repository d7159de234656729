/*
 * A QSlider whose ZAV_CSliderCtrl sets range and position through two callbacks with signals
 * blocked, so only user changes emit valueChanged and reach ZAV_OnScroll.
 */
#include "ZAV_UI/Controls/Slider.h"

#include <QSignalBlocker>

namespace ui {

Slider::Slider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent),
      logic_({[this](std::int32_t controlMin, std::int32_t controlMax) {
                // Without the blocker, a range change that clamps the value would echo back into
                // the logic as a scroll.
                const QSignalBlocker quiet(this);
                setRange(controlMin, controlMax);
              },
              [this](std::int32_t controlPos) {
                const QSignalBlocker quiet(this);
                setValue(controlPos);
              }}) {
  if (orientation == Qt::Vertical) {
    setInvertedAppearance(true);
    setInvertedControls(true);
  }
  // Pushes the logic's initial range into the widget.
  logic_.ZAV_SetRange(logic_.ZAV_GetControlMin(), logic_.ZAV_GetControlMax());
  connect(this, &QSlider::valueChanged, this, [this](int value) { logic_.ZAV_OnScroll(value); });
}

}  // namespace ui

#pragma once
// The number slider child dialog: a coarse slider, the number entry and a
// fine slider (0 … 6, a tick at every step) over
// ZAV_NumberSlider_ChildDialog; a right click anywhere on it resets.

#include "ZAVLIB/Controls/ZAV_NumberSlider_ChildDialog.h"
#include "ZAV_UI/Controls/EditWithSpinner.h"
#include "ZAV_UI/Controls/GenericChildDialog.h"
#include "ZAV_UI/Controls/Slider.h"

namespace ui {

class NumberSlider : public GenericChildDialog {
  Q_OBJECT

 public:
  explicit NumberSlider(QWidget* pParent);

  ZAV_NumberSlider_ChildDialog& Logic() { return logic_; }
  ZAV_GenericChildDialog& ChildLogic() override { return logic_; }
  Slider* Coarse() const { return coarse_; }
  EditWithSpinner* Entry() const { return entry_; }
  Slider* Fine() const { return fine_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Slider* coarse_;
  EditWithSpinner* entry_;
  Slider* fine_;
  ZAV_NumberSlider_ChildDialog logic_;
};

}  // namespace ui

/*
 * Stacks a coarse slider, a number entry and a fine slider, and hands their logic objects to
 * ZAV_NumberSlider_ChildDialog, which ties them together. Right clicks go to the logic, and other
 * presses go to the base dialog.
 */
#include "ZAV_UI/Controls/NumberSlider.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace ui {

NumberSlider::NumberSlider(QWidget* pParent)
    : GenericChildDialog(pParent),
      coarse_(new Slider(Qt::Horizontal, this)),
      entry_(new EditWithSpinner(this)),
      fine_(new Slider(Qt::Horizontal, this)),
      logic_(coarse_->Logic(), entry_->Logic(), fine_->Logic()) {
  fine_->setTickPosition(QSlider::TicksBelow);
  fine_->setTickInterval(1);
  // Page step 1 makes a click on the groove move exactly one step.
  fine_->setPageStep(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(coarse_);
  layout->addWidget(entry_);
  layout->addWidget(fine_);
}

void NumberSlider::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    logic_.ZAV_OnRightClick();
    event->accept();
    return;
  }
  GenericChildDialog::mousePressEvent(event);
}

}  // namespace ui

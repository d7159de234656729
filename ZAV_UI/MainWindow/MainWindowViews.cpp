// The main window's parts that use the diagnostic view and the flight plan
// dialog.

#include <QDialog>

#include "ZAV_UI/DiagnosticView/DiagnosticView.h"
#include "ZAV_UI/FlightPlan/FlightPlanDialog.h"
#include "ZAV_UI/MainWindow/MainWindow.h"

namespace ui {

void MainWindow::MakeDiagnosticView(QWidget* client) {
  auto* view = new DiagnosticView(*hub_, client);
  diagnosticView_ = view;
  diagnosticViewHandle_ = view->Handle();
}

QDialog* MainWindow::FlightPlan() const { return flightPlanDialog_; }

void MainWindow::OpenFlightPlan() {
  if (flightPlanDialog_ != nullptr) {
    flightPlanDialog_->showNormal();
    flightPlanDialog_->raise();
    flightPlanDialog_->activateWindow();
    return;
  }
  // It registers itself in flightPlanDialog_ and clears it when it goes.
  auto* dialog = new FlightPlanDialog(*hub_, &flightPlanDialog_, this);
  dialog->show();
  ApplyTransparency(hub_->ZAV_GetCommand().ZAV_Transparency().ZAV_GetTheValue());
}

void MainWindow::CloseFlightPlan() { delete flightPlanDialog_; }

void MainWindow::ApplyTransparency(int alpha) {
  const double opacity = alpha / 255.0;
  setWindowOpacity(opacity);
  if (flightPlanDialog_ != nullptr) {
    flightPlanDialog_->setWindowOpacity(opacity);
  }
}

}  // namespace ui

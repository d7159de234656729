/*
 * Passes the hub's transparency and view-refresh requests to the two functions the main window
 * gave it; a request whose function is unset does nothing.
 */
#include "ZAV_UI/MainWindow/MainWindowHub.h"

#include <utility>

namespace ui {

MainWindowHub::MainWindowHub(Windows windows, const ZAV_WorkerThreadClasses& classes, ZAV_FlightDataRecorder& recorder)
    : ZAV_MainParent_Dialog(classes, recorder), windows_(std::move(windows)) {}

void MainWindowHub::ZAV_ApplyTransparency(int alpha) {
  if (windows_.applyTransparency) {
    windows_.applyTransparency(alpha);
  }
}

void MainWindowHub::ZAV_RefreshViews(platform::UINT message) {
  if (windows_.refresh) {
    windows_.refresh(message);
  }
}

}  // namespace ui

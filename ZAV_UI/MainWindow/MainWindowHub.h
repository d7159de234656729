#pragma once
// The main window's hub as the Qt main window uses it: what the hub asks of
// its windows (the transparency, a refresh after a message) goes to the
// functions the window gives.

#include <functional>

#include "ZAV_AutoPilot/MainWindow/ZAV_MainParent_Dialog.h"
#include "ZAV_Platform/Core/Types.h"

namespace ui {

class MainWindowHub : public ZAV_MainParent_Dialog {
 public:
  struct Windows {
    std::function<void(int alpha)> applyTransparency;
    std::function<void(platform::UINT message)> refresh;
  };

  MainWindowHub(Windows windows, const ZAV_WorkerThreadClasses& classes, ZAV_FlightDataRecorder& recorder);

 protected:
  void ZAV_ApplyTransparency(int alpha) override;
  void ZAV_RefreshViews(platform::UINT message) override;

 private:
  Windows windows_;
};

}  // namespace ui

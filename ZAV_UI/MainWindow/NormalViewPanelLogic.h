#pragma once
// The normal-view panel's logic as its widget uses it: every change of what
// the panel shows calls the widget's refresh.

#include <functional>

#include "ZAV_AutoPilot/MainWindow/ZAV_NormalView_Panel.h"
#include "ZAV_Platform/Core/Types.h"

namespace ui {

class NormalViewPanelLogic : public ZAV_NormalView_Panel {
 public:
  explicit NormalViewPanelLogic(std::function<void(platform::UINT message)> refresh);

 protected:
  void ZAV_Refresh(platform::UINT message) override;

 private:
  std::function<void(platform::UINT)> refresh_;
};

}  // namespace ui

#pragma once
// The window a person flies the simulator in: the render window's picture
// and a status bar saying which mouse and keys do what.

#include <QMainWindow>
#include <QString>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_UI/SimulatorView.h"

namespace ui {

inline constexpr const char* kFlyHelp = "Double-click to set the stick; PgUp/PgDn throttle; , . brakes/steer; G gear";

class FlyWindow : public QMainWindow {
  Q_OBJECT

 public:
  FlyWindow(platform::HWND renderWindow, const QString& title,
            int refreshMilliseconds = SimulatorView::kDefaultRefreshMilliseconds, QWidget* parent = nullptr);

  SimulatorView& View() { return *view_; }

 private:
  SimulatorView* view_;
};

}  // namespace ui

#pragma once
// The Qt application around a FlyWindow, for `ornavel fly`: shows the
// render window's picture and runs until the window is closed; or, given a
// window to show beside it (the autopilot's main window), until that one
// ends the application.

#include <functional>
#include <memory>
#include <string>

#include "ZAV_Platform/Core/Types.h"

class QWidget;

namespace ui {

// Made once the application exists; shown to the right of the FlyWindow. It
// quits the application (QCoreApplication::quit) when it is closed.
using BesideWindowMaker = std::function<std::unique_ptr<QWidget>()>;

// Returns the application's exit status. A display Qt can't open after all
// ends the process with status 1 and a plain message, not Qt's abort.
int RunFlyWindow(platform::HWND renderWindow, const std::string& title, int refreshMilliseconds,
                 const BesideWindowMaker& makeBeside = {});

}  // namespace ui

#pragma once
// Whether this process can show windows. Qt ends a process whose display it
// can't open, so the display is tried in a child process first; a program
// then flies headless or says why it can't open a window instead.

#include <string>

namespace ui {

struct DisplayProbe {
  bool named = false;   // DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set
  bool usable = false;  // and Qt's window system opened there
  std::string problem;  // why not, e.g. "the display \":99\" can't be opened"
};

// Call it before any QApplication is made. Takes up to kProbeSeconds.
DisplayProbe ProbeDisplay();

inline constexpr unsigned kProbeSeconds = 10;

}  // namespace ui

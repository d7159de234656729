#pragma once
// What the program's edge (main) hands in: the parts that a build may leave
// out. A build without the Qt layer hands in none: it opens no window and
// draws no chart, and its help says so.

#include <functional>
#include <string>

#include "app/Flights/ChartWriter.h"

namespace ornavel {

// Whether this process can show windows.
struct DisplayCheck {
  bool named = false;   // a display is named (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM)
  bool usable = false;  // and windows open there
  std::string problem;  // why not, e.g. "the display \":99\" can't be opened"
};

struct ProgramParts {
  // Empty: built without windows.
  std::function<DisplayCheck()> probeDisplay;
  // Null: built without charts.
  const ChartWriter* charts = nullptr;

  bool HasWindows() const { return static_cast<bool>(probeDisplay); }
};

}  // namespace ornavel

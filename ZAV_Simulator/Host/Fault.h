#pragma once
// What can go wrong with the simulator mid-flight, as it goes wrong with
// Google Earth on a desktop: each fault and the one that ends it, by the
// names the flight commands take (`--fault WHAT@SECONDS`).

#include <optional>
#include <string_view>

namespace simulator {

enum class FaultKind {
  WindowClosed,  // the render window destroyed: its handle no longer a window
  WindowMoved,   // its client area 120 px right and 80 px down
  WindowMovedBack,
  WindowResized,  // its client area four fifths as wide and high (never below the HUD's smallest)
  WindowResizedBack,
  WindowCovered,  // another window in front of all of it
  WindowUncovered,
  WindowMinimised,  // a client area of no size, parked off the screen
  WindowRestored,
  HudOff,  // the picture without the HUD, as Google Earth's HUD key leaves it
  HudOn,
  AutomationGone,  // the automation server dies: objects held answer RPC_E_DISCONNECTED
  AutomationBack,  // a new server: new objects work, old ones stay dead
  TimesFrozen,     // the process's times stop advancing
  TimesRunning,
  InputDropped,  // posted clicks and keys lost
  InputTaken,
};

// The faults of the render window's place on the desktop (the rest are the simulator's own).
constexpr bool IsWindowFault(FaultKind kind) { return kind <= FaultKind::WindowRestored; }

struct Fault {
  FaultKind kind = FaultKind::WindowClosed;
  double atS = 0.0;  // seconds of the flight
};

// One row of the table: the name, and the fault that ends it (none for a
// window closed, which stays closed).
struct FaultName {
  FaultKind kind;
  std::string_view name;
  std::optional<FaultKind> ending;
};

inline constexpr FaultName kFaultNames[] = {
    {FaultKind::WindowClosed, "closed", std::nullopt},
    {FaultKind::WindowMoved, "moved", FaultKind::WindowMovedBack},
    {FaultKind::WindowMovedBack, "moved-back", std::nullopt},
    {FaultKind::WindowResized, "resized", FaultKind::WindowResizedBack},
    {FaultKind::WindowResizedBack, "resized-back", std::nullopt},
    {FaultKind::WindowCovered, "covered", FaultKind::WindowUncovered},
    {FaultKind::WindowUncovered, "uncovered", std::nullopt},
    {FaultKind::WindowMinimised, "minimised", FaultKind::WindowRestored},
    {FaultKind::WindowRestored, "restored", std::nullopt},
    {FaultKind::HudOff, "hud-off", FaultKind::HudOn},
    {FaultKind::HudOn, "hud-on", std::nullopt},
    {FaultKind::AutomationGone, "automation-gone", FaultKind::AutomationBack},
    {FaultKind::AutomationBack, "automation-back", std::nullopt},
    {FaultKind::TimesFrozen, "times-frozen", FaultKind::TimesRunning},
    {FaultKind::TimesRunning, "times-running", std::nullopt},
    {FaultKind::InputDropped, "input-dropped", FaultKind::InputTaken},
    {FaultKind::InputTaken, "input-taken", std::nullopt},
};

constexpr const FaultName& NameOf(FaultKind kind) {
  for (const FaultName& row : kFaultNames) {
    if (row.kind == kind) return row;
  }
  return kFaultNames[0];
}

constexpr std::optional<FaultKind> FaultNamed(std::string_view name) {
  for (const FaultName& row : kFaultNames) {
    if (row.name == name) return row.kind;
  }
  return std::nullopt;
}

}  // namespace simulator

#pragma once
// What a headless program is made with: the aircraft and where it starts,
// the wind, the render window, the recorder and the faults.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Simulator/Host/Fault.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "ZAV_Simulator/Model/AircraftType.h"
#include "ZAV_Simulator/Model/World.h"
#include "app/Flights/Defaults.h"

namespace ornavel {

struct ProgramSetup {
  simulator::AircraftType aircraft = Defaults::kAircraft;
  // Flying from here (its speed as the HUD shows it), or else standing on `runway`.
  std::optional<simulator::InFlightStart> air;
  std::string runway{Defaults::kRunway};
  simulator::Wind wind;
  int width = Defaults::kWidth;
  int height = Defaults::kHeight;
  int windowLeft = Defaults::kWindowLeft;
  int windowTop = Defaults::kWindowTop;
  // The flight data recorder's file; empty: the recorder stays off.
  std::string recordFile;
  // Whether the simulator offers its automation interface.
  bool automation = true;
  // A position from the automation interface every second instead of every
  // 10 s: dead reckoning between them drifts with any crosswind.
  bool fastPosition = false;
  // Landings flown aided (joining the final, drift corrected, with a flare)
  // or as designed: the autopilot's "Aided approach" option for the flight.
  bool aidedApproach = Defaults::kAidedApproach;
  // The render window painted whole for every capture, not only the parts
  // read: the same pixels, slower; for comparing the two.
  bool wholePictures = false;
  // Google Earth found through its automation interface (on Windows: the
  // one running, or ornavel-sim.exe) flown on the real clock, instead of
  // the built-in simulator. Its truth comes from `truthFile` when that
  // simulator writes one; otherwise from what the autopilot reads.
  bool googleEarth = false;
  std::string truthFile;
  // Faults injected into the simulator at their seconds of the flight (from
  // the start of FlyWhile).
  std::vector<simulator::Fault> faults;
  // Called by FlightLoop at every look, first, with the time flown and the
  // render window: what happens to the simulator during the flight.
  std::function<void(double elapsedS, platform::HWND renderWindow)> during;
};

// The start over a runway's threshold, at the altitude, speed and heading given.
simulator::InFlightStart OverThreshold(const std::string& runway, simulator::InFlightStart start);

}  // namespace ornavel

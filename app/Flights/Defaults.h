#pragma once
// The defaults and limits of every flight and command: the one place they
// are written. The flights' setups (ProgramSetup, DemoOptions) and the
// option definitions (app/CommandLine/SharedOptions.h) take them from here.

#include <string_view>

#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "ZAV_Simulator/Model/AircraftType.h"
#include "ZAV_Simulator/Render/HudLayout.h"

namespace ornavel {

struct Defaults {
  static constexpr simulator::AircraftType kAircraft = simulator::AircraftType::SR22;
  static constexpr std::string_view kRunway = "EGLL 27";
  // Landings join the final, correct for the drift and flare (ZAV_AidedApproachEnabled).
  static constexpr bool kAidedApproach = true;

  // The render window's client area, pixels: its smaller side at least what
  // the HUD needs, and on the virtual screen from its origin.
  static constexpr int kWidth = 1278;
  static constexpr int kHeight = 933;
  static constexpr int kWindowLeft = 200;
  static constexpr int kWindowTop = 120;
  static constexpr int kMinimumSide = simulator::HudLayout::kMinimumSide;
  static constexpr int kMaxWidth = platform::VirtualDesktop::kDefaultWidth - kWindowLeft;
  static constexpr int kMaxHeight = platform::VirtualDesktop::kDefaultHeight - kWindowTop;

  // Virtual minutes of a headless flight: more than 0, at most kMaxMinutes.
  static constexpr double kMinutes = 5.0;
  static constexpr double kMaxMinutes = 600.0;
  // A mission ends after this many virtual minutes whatever happens (plan).
  static constexpr double kMissionMinutes = 60.0;
};

}  // namespace ornavel

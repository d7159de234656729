#pragma once
// The normal-view panel's holds, pressed as a pilot presses them: each
// target entered and held (speed, heading, altitude, vertical speed), then
// the autopilot engaged.

#include <optional>

#include "ZAV_AutoPilot/MainWindow/ZAV_NormalView_Panel.h"

namespace ornavel {

struct PanelHolds {
  std::optional<double> speed;          // knots
  std::optional<double> heading;        // degrees
  std::optional<double> altitude;       // feet
  std::optional<double> verticalSpeed;  // feet per minute
};

// Each target rounded to the whole number the panel's entry takes.
void EngageOnPanel(ZAV_NormalView_Panel& panel, const PanelHolds& holds);

}  // namespace ornavel

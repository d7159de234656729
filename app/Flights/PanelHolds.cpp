/*
 * Enters each hold that is present, rounded to the nearest whole number, and sets it held; absent
 * holds are neither entered nor held. The autopilot is engaged last, even when no hold is given.
 */
#include "app/Flights/PanelHolds.h"

#include <cmath>

namespace ornavel {

void EngageOnPanel(ZAV_NormalView_Panel& panel, const PanelHolds& holds) {
  // std::lround rounds halves away from zero: 249.5 enters 250, and -0.5 enters -1.
  const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
  if (holds.speed) {
    panel.ZAV_EnterSpeed(whole(*holds.speed));
    panel.ZAV_SetSpeedHeld(true);
  }
  if (holds.heading) {
    panel.ZAV_EnterHeading(whole(*holds.heading));
    panel.ZAV_SetHeadingHeld(true);
  }
  if (holds.altitude) {
    panel.ZAV_EnterAltitude(whole(*holds.altitude));
    panel.ZAV_SetAltitudeHeld(true);
  }
  if (holds.verticalSpeed) {
    panel.ZAV_EnterVerticalSpeed(whole(*holds.verticalSpeed));
    panel.ZAV_SetVerticalSpeedHeld(true);
  }
  panel.ZAV_SetEngaged(true);
}

}  // namespace ornavel

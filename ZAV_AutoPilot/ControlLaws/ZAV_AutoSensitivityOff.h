#pragma once
// The per-row "AS/off" check boxes of the main window's gain grid: a row whose
// flag is set keeps its gains through presets and sensitivity changes. The
// user interface sets them, any thread reads them; always atomic. Steering has
// no such box and is always set.

#include <atomic>

#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"

inline std::atomic<bool> ZAV_AltitudeAutoSensitivityOff{false};
inline std::atomic<bool> ZAV_BankAutoSensitivityOff{false};
inline std::atomic<bool> ZAV_HeadingAutoSensitivityOff{false};
inline std::atomic<bool> ZAV_SpeedAutoSensitivityOff{false};
inline std::atomic<bool> ZAV_VerticalSpeedAutoSensitivityOff{false};

// The flag of a gain row (ZAV_CONTROLLER_...); null for Steering.
inline std::atomic<bool>* ZAV_AutoSensitivityOffFlag(int controllerN) {
  switch (controllerN) {
    case ZAV_CONTROLLER_ALTITUDE:
      return &ZAV_AltitudeAutoSensitivityOff;
    case ZAV_CONTROLLER_BANK:
      return &ZAV_BankAutoSensitivityOff;
    case ZAV_CONTROLLER_HEADING:
      return &ZAV_HeadingAutoSensitivityOff;
    case ZAV_CONTROLLER_SPEED:
      return &ZAV_SpeedAutoSensitivityOff;
    case ZAV_CONTROLLER_VERTICALSPEED:
      return &ZAV_VerticalSpeedAutoSensitivityOff;
    default:
      return nullptr;
  }
}

#pragma once
// What the HUD thread read from the screen in one cycle. Plain data, copied
// whole through a ZAV_InterlockedObject and announced with ZAV_MSG_HUDVALUES.
//
// A value means something only while its flag is true. The flags are cleared
// at the start of every cycle, the values are not: a value whose flag is false
// is left over from an earlier cycle and must not be used.

#include <type_traits>

#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/Types.h"

struct ZAV_Thread_HUD_Stuff {
  bool ZAV_HasAltitude = false;
  bool ZAV_HasBank = false;
  bool ZAV_HasHeading = false;
  bool ZAV_HasSpeed = false;
  bool ZAV_HasVerticalSpeed = false;
  bool ZAV_HasInnerGauge = false;
  bool ZAV_HasThrottle = false;

  double ZAV_Measured_HUD_Altitude = 0.0;       // feet, from the altitude tape
  double ZAV_Measured_HUD_Bank = 0.0;           // degrees, -180 .. 180
  double ZAV_Measured_HUD_Heading = 0.0;        // degrees, 0 .. <360
  double ZAV_Measured_HUD_Speed = 0.0;          // knots, from the speed tape
  double ZAV_Measured_HUD_VerticalSpeed = 0.0;  // feet per minute, the number shown
  double ZAV_Measured_HUD_InnerGauge = 0.0;     // marker fraction x 3109.0
  double ZAV_Measured_HUD_Throttle = 0.0;       // marker fraction x -1000.0 + 500.0 (0 .. 1000)

  platform::POINT ZAV_HUDCentre;  // screen coordinates, set by the HUD setup

  double ZAV_MeasurementTimer = 0.0;  // seconds, taken when the cycle starts measuring

  // Clears the seven flags; the values stay as the last reading left them.
  void ZAV_ClearFlags() {
    ZAV_HasAltitude = ZAV_HasBank = ZAV_HasHeading = ZAV_HasSpeed = false;
    ZAV_HasVerticalSpeed = ZAV_HasInnerGauge = ZAV_HasThrottle = false;
  }
  bool ZAV_HasAnything() const {
    return ZAV_HasAltitude || ZAV_HasBank || ZAV_HasHeading || ZAV_HasSpeed || ZAV_HasVerticalSpeed ||
           ZAV_HasInnerGauge || ZAV_HasThrottle;
  }
};

static_assert(std::is_trivially_copyable_v<ZAV_Thread_HUD_Stuff>);
static_assert(std::is_standard_layout_v<ZAV_Thread_HUD_Stuff>);
static_assert(sizeof(ZAV_Thread_HUD_Stuff) % sizeof(double) == 0);

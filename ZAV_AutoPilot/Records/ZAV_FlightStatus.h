#pragma once
// The flying thread's report of one control step: the stick it moved, each
// controller's terms, the targets and the position estimate. Plain data,
// published through a ZAV_InterlockedObject with ZAV_MSG_FLIGHTSTATUS after
// every step; the main window shows it and writes one recorder line from it.

#include <cstdint>
#include <type_traits>

#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_AutoPilot/Records/ZAV_PIDControllerTrace.h"
#include "ZAV_Platform/Core/Types.h"

// The five held quantities, in the order of the targets below.
enum ZAV_QuantityN : int {
  ZAV_QUANTITY_ALTITUDE = 0,
  ZAV_QUANTITY_BANK = 1,
  ZAV_QUANTITY_HEADING = 2,
  ZAV_QUANTITY_SPEED = 3,
  ZAV_QUANTITY_VERTICALSPEED = 4,
  ZAV_NQUANTITIES = 5
};

struct ZAV_FlightStatus {
  std::int32_t ZAV_StickX = 0;  // -999 .. +999, right rolls right
  std::int32_t ZAV_StickY = 0;  // -999 .. +999, positive raises the nose
  // One per controller, in the order of ZAV_ControllerN.
  ZAV_PIDControllerTrace ZAV_Controllers[ZAV_NCONTROLLERS];
  // In the order of ZAV_QuantityN.
  double ZAV_Targets[ZAV_NQUANTITIES] = {};
  double ZAV_SmoothedTargets[ZAV_NQUANTITIES] = {};
  double ZAV_EstimatedAltitude = 0.0;   // feet
  double ZAV_EstimatedLatitude = 0.0;   // degrees
  double ZAV_EstimatedLongitude = 0.0;  // degrees
};

static_assert(std::is_trivially_copyable_v<ZAV_FlightStatus>);
static_assert(std::is_standard_layout_v<ZAV_FlightStatus>);
static_assert(sizeof(ZAV_FlightStatus) == 208 * 4, "the status record travels as 208 words");

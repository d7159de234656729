#pragma once
// What one flying step orders, in the order ZAV_FlightOrderSender sends it:
// first what the flight sequences asked for, as they asked, then the stick's
// double click (and its flash), the throttle press, the wheel brakes and the
// ground steering. The step itself sends nothing.

#include <cstdint>
#include <optional>
#include <vector>

#include "ZAV_AutoPilot/Flying/ZAV_FlightMath.h"
#include "ZAV_Platform/Core/Types.h"

struct ZAV_FlightOrders {
  // One thing a flight sequence asked for.
  struct ZAV_SequenceOrder {
    enum ZAV_Kind : int {
      ZAV_REPORT,          // ZAV_Message with ZAV_Value to the main window
      ZAV_GEAR,            // the gear key pressed: the gear goes up or down
      ZAV_BRAKES_UP,       // both wheel-brake keys let up
      ZAV_WAKE_UP_COMAPI,  // the COM interface thread asked for a fresh reading
    };
    ZAV_Kind ZAV_What = ZAV_REPORT;
    platform::UINT ZAV_Message = 0;
    int ZAV_Value = 0;

    friend bool operator==(const ZAV_SequenceOrder&, const ZAV_SequenceOrder&) = default;
  };

  enum class ZAV_BrakeKeys { ZAV_UNCHANGED, ZAV_DOWN, ZAV_UP };

  // A steering key held for a while.
  struct ZAV_SteeringOrder {
    bool ZAV_Right = false;  // else left
    std::uint32_t ZAV_Milliseconds = 0;
    // Both brake keys are down: the other side's key is let up for that long instead.
    bool ZAV_AgainstBrakes = false;

    friend bool operator==(const ZAV_SteeringOrder&, const ZAV_SteeringOrder&) = default;
  };

  // Where keys and clicks go: the render window of the latest automation record.
  platform::HWND ZAV_RenderWindow = 0;
  std::vector<ZAV_SequenceOrder> ZAV_SequenceOrders;
  // None while no stick axis is flown, or with the render window gone.
  std::optional<ZAV_StickClick> ZAV_Click;
  // Signed milliseconds, positive = more power; none when the speed will do.
  std::optional<int> ZAV_ThrottlePress;
  ZAV_BrakeKeys ZAV_Brakes = ZAV_BrakeKeys::ZAV_UNCHANGED;
  std::optional<ZAV_SteeringOrder> ZAV_Steering;
};

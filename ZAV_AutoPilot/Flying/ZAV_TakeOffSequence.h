#pragma once
// The take-off: from wherever the aircraft stands it waits for a fresh
// position (the take-off point), then climbs out on the point's heading at
// the aircraft's climb-out speed and vertical speed until it is the
// level-off height above the point. Started by "Take off", a TakeOff record
// of the flight plan, or the circuit.
//
// States, one per step: 1 start (nothing held), 2 wait for a fresh position,
// then command the climb-out, 3 climb until above the level-off height.

#include "ZAVLIB/ZAV_Diagnostic_Type.h"
#include "ZAV_AutoPilot/Flying/ZAV_FreshPositionWait.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceStep.h"
#include "ZAV_AutoPilot/Flying/ZAV_TakeOffPoint.h"

class ZAV_TakeOffSequence {
 public:
  static constexpr int ZAV_TAKEOFF_START = 1;
  static constexpr int ZAV_TAKEOFF_WAIT = 2;
  static constexpr int ZAV_TAKEOFF_CLIMB = 3;

  // The normal modes stop, then the speed and vertical speed are held and
  // the autopilot engaged with the take-off flag set; height in feet above
  // the take-off point.
  void ZAV_Start(ZAV_AutopilotCommand& command, double speed, double verticalSpeed, double levelOffHeight);
  void ZAV_Stop() { ZAV_Active = false; }
  bool ZAV_IsActive() const { return ZAV_Active; }

  // One state. True when the take-off has just ended (the flight plan then
  // moves on).
  bool ZAV_Step(ZAV_SequenceStep& step, ZAV_TakeOffPoint& point, ZAV_FreshPositionWait& wait);

 private:
  // The start's orders, given again once the take-off point is known.
  void ZAV_CommandTakeOff(ZAV_AutopilotCommand& command, double speed, double verticalSpeed, double levelOffHeight);

  ZAV_Diagnostic_Type<int> ZAV_State;
  bool ZAV_Active = false;
  ZAV_Diagnostic_Type<double> ZAV_LevelOffHeight;
};

#pragma once
// The landing on the runway of the take-off point: the approach (course
// guidance onto the extended centre line, the glide path, the marker zones,
// the approach speed and the flare's speed cut) until the aircraft has
// stopped, then two seconds before the brakes come off and the landing ends.
// Started by "Land", a Land record of the flight plan, or the circuit.
// With the "Aided approach" option on when it starts, the approach is
// ZAV_AidedApproach's (the final joined first where need be, the drift
// corrected, the flare); else it is flown as designed.
//
// States, one per step: 1 start (heading and speed held, then at once 2),
// 2 approach while rolling at 1 knot or more, 3 stopped.

#include "ZAVLIB/ZAV_Diagnostic_Type.h"
#include "ZAVLIB/ZAV_TimeStamp.h"
#include "ZAV_AutoPilot/Flying/ZAV_AidedApproach.h"
#include "ZAV_AutoPilot/Flying/ZAV_ApproachGuidance.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceStep.h"
#include "ZAV_AutoPilot/Flying/ZAV_TakeOffPoint.h"

class ZAV_LandingSequence {
 public:
  static constexpr int ZAV_LANDING_START = 1;
  static constexpr int ZAV_LANDING_APPROACH = 2;
  static constexpr int ZAV_LANDING_STOPPED = 3;

  // `startAltitude`, feet: what the approach holds while it is below the
  // glide path. The approach phase starts again from 0.
  void ZAV_Start(double startAltitude);
  void ZAV_Stop() { ZAV_Active = false; }
  bool ZAV_IsActive() const { return ZAV_Active; }

  // One state. True when the landing has just ended (the flight plan then
  // moves on).
  bool ZAV_Step(ZAV_SequenceStep& step, const ZAV_TakeOffPoint& runway);

 private:
  void ZAV_Approach(ZAV_SequenceStep& step, const ZAV_Runway& runway);
  void ZAV_AidedApproachStep(ZAV_SequenceStep& step, const ZAV_Runway& runway);
  // The approach speed for `speedBefore` feet before the threshold, the time
  // to the threshold `before` feet away, and the flare's speed cut.
  void ZAV_ApproachSpeedStep(ZAV_SequenceStep& step, double before, double speedBefore);

  ZAV_Diagnostic_Type<int> ZAV_State;
  bool ZAV_Active = false;
  ZAV_TimeStamp ZAV_Stopwatch;
  bool ZAV_FlareSpeedCut = false;
  ZAV_Diagnostic_Type<double> ZAV_ApproachStartAltitude;
  int ZAV_ApproachPhase = ZAV_APPROACH_START;
  bool ZAV_Aided = false;
  ZAV_AidedApproach ZAV_vZAV_AidedApproach;
};

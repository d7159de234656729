#pragma once
// Waiting for a fresh position, shared by the take-off and the circuit: on
// entry the count of COM records is remembered and the COM interface thread
// is asked for a reading at once; the wait is over when a newer record has
// come, and the take-off point is then where that record puts the aircraft.

#include "ZAVLIB/ZAV_Diagnostic_Type.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceStep.h"
#include "ZAV_AutoPilot/Flying/ZAV_TakeOffPoint.h"

class ZAV_FreshPositionWait {
 public:
  static constexpr int ZAV_WAIT_IDLE = 0;
  static constexpr int ZAV_WAIT_WAITING = 1;

  ZAV_FreshPositionWait() { ZAV_State.ZAV_Set(ZAV_WAIT_IDLE); }

  // One step of the wait; true when it is over (the wait is then idle again).
  bool ZAV_Step(const ZAV_SequenceStep& step, ZAV_TakeOffPoint& point);
  // A sequence that starts anew forgets a wait it left half way.
  void ZAV_Reset() { ZAV_State.ZAV_Set(ZAV_WAIT_IDLE); }

 private:
  ZAV_Diagnostic_Type<int> ZAV_State;
  int ZAV_NCOMRecordsAtEntry = 0;
};

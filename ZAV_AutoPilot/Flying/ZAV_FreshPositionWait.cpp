/*
 * Runs the wait as two states: the first call records the COM record count and asks for a reading,
 * and a later call with a higher count copies that reading into the point and returns true.
 */
#include "ZAV_AutoPilot/Flying/ZAV_FreshPositionWait.h"

bool ZAV_FreshPositionWait::ZAV_Step(const ZAV_SequenceStep& step, ZAV_TakeOffPoint& point) {
  if (ZAV_State.ZAV_GetTheValue() == ZAV_WAIT_IDLE) {
    ZAV_NCOMRecordsAtEntry = step.ZAV_NCOMRecordsReceived;
    ZAV_State.ZAV_Set(ZAV_WAIT_WAITING);
    step.ZAV_Output.ZAV_WakeUpCOMAPI();
    return false;
  }
  if (step.ZAV_NCOMRecordsReceived == ZAV_NCOMRecordsAtEntry) {
    return false;
  }
  point.ZAV_SetFrom(step.ZAV_API);
  ZAV_State.ZAV_Set(ZAV_WAIT_IDLE);
  return true;
}

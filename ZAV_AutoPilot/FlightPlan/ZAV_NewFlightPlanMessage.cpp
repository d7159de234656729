/*
 * Hands ownership of a waypoint list across a posted message. The raw pointer travels in WPARAM,
 * and the sender releases its unique_ptr only after the post succeeds. The receiver wraps the
 * pointer again with ZAV_TakeNewFlightPlan.
 */
#include "ZAV_AutoPilot/FlightPlan/ZAV_NewFlightPlanMessage.h"

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/Window.h"

namespace {

platform::WPARAM ZAV_AsWParam(const std::unique_ptr<ZAV_WaypointsInfo>& pList) {
  ZAV_CHECK(pList != nullptr);
  return reinterpret_cast<platform::WPARAM>(pList.get());
}

}  // namespace

bool ZAV_PostNewFlightPlanToWindow(platform::HWND window, std::unique_ptr<ZAV_WaypointsInfo> pList) {
  if (!platform::PostMessage(window, ZAV_MSG_NEW_FLIGHTPLAN, ZAV_AsWParam(pList), 0)) {
    // Returning here lets pList's destructor delete the undelivered list.
    return false;
  }
  pList.release();  // the receiver's now
  return true;
}

bool ZAV_PostNewFlightPlanToThread(const platform::CWinThread* pThread, std::unique_ptr<ZAV_WaypointsInfo> pList) {
  // Computed before the null-thread test so that a null list still trips the check even when the
  // thread is null.
  const platform::WPARAM wParam = ZAV_AsWParam(pList);
  if (pThread == nullptr || !pThread->PostThreadMessage(ZAV_MSG_NEW_FLIGHTPLAN, wParam, 0)) {
    return false;
  }
  pList.release();  // the receiver's now
  return true;
}

std::unique_ptr<ZAV_WaypointsInfo> ZAV_TakeNewFlightPlan(platform::WPARAM wParam) {
  return std::unique_ptr<ZAV_WaypointsInfo>(reinterpret_cast<ZAV_WaypointsInfo*>(wParam));
}

#pragma once
// ZAV_MSG_NEW_FLIGHTPLAN carries a ZAV_WaypointsInfo in WPARAM (LPARAM 0), and
// the list belongs to whoever takes the message from its queue:
//   dialog:        ZAV_PostNewFlightPlanToWindow(mainWindow, std::move(pList));
//   main window:   ZAV_PostNewFlightPlanToThread(pFlyingThread, ZAV_TakeNewFlightPlan(wParam));
//   flying thread: pList = ZAV_TakeNewFlightPlan(wParam);  // the old list goes
// A post that fails (no such window or thread, a full queue) deletes the list
// at once, so a list that cannot be delivered never leaks.

#include <memory>

#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointsInfo.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/Types.h"

// True when posted: the receiver owns the list. False when the post failed
// (window 0 or gone): the list has been deleted. pList must not be null.
bool ZAV_PostNewFlightPlanToWindow(platform::HWND window, std::unique_ptr<ZAV_WaypointsInfo> pList);
// As above, to a thread; a null thread fails the post.
bool ZAV_PostNewFlightPlanToThread(const platform::CWinThread* pThread, std::unique_ptr<ZAV_WaypointsInfo> pList);

// The list of a taken ZAV_MSG_NEW_FLIGHTPLAN, now owned by the caller; null
// for a WPARAM of 0. Call it exactly once per message taken.
std::unique_ptr<ZAV_WaypointsInfo> ZAV_TakeNewFlightPlan(platform::WPARAM wParam);

#pragma once
// Periodic timers, delivered as WM_TIMER through the owning thread's message
// loop: a window's timer belongs to the window's thread, a timer without a
// window to the thread that set it. A due timer is taken only when no posted
// message is waiting, and a late one does not pile up ticks: the next tick is
// one period after the one due, or one period from now if that has passed too.

#include "ZAV_Platform/Core/Types.h"

namespace platform {

// The time argument is the tick count (GetTickCount) at delivery.
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// Periods under this are raised to it.
inline constexpr UINT USER_TIMER_MINIMUM = 10;

// Sets or replaces the timer (window, id). With a procedure, DispatchMessage
// of its WM_TIMER calls it; without, the window procedure gets WM_TIMER with
// the id in wParam (for a thread timer, the thread's message map does). Gives the timer's id (a fresh one when window
// is 0), 0 if the window does not exist.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC timerProc);
bool KillTimer(HWND window, UINT_PTR id);

}  // namespace platform

#pragma once
// Windows as handles: a window belongs to a thread, and a message posted to
// it runs its window procedure on that thread (when the thread takes it from
// its queue). Where a window is on screen and what it shows is the graphics
// layer's business, on top of these handles.

#include <functional>
#include <string>
#include <string_view>

#include "ZAV_Platform/Core/Types.h"

namespace platform {

using WNDPROC = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// The desktop (the whole screen) is always a window.
inline constexpr HWND kDesktopWindowHandle = 0x00010010u;

// Makes a window owned by thread `threadId` (0: the calling thread), whose
// posted messages run `windowProc`. 0 if the thread does not exist.
HWND CreateWindow(WNDPROC windowProc, std::string_view windowName = {}, DWORD style = 0, HWND parent = 0,
                  DWORD threadId = 0);
// Its timers stop and its queued messages are dropped; called on the owning
// thread, its procedure then gets WM_DESTROY. A platform thread's windows are
// destroyed so when its body ends; any left go silently with the thread.
bool DestroyWindow(HWND window);
// Destroys the calling thread's windows, oldest first.
void DestroyThreadWindows();
bool IsWindow(HWND window);

// False if the window does not exist or its thread's queue is full.
bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The owning thread's identifier; 0 if there is no such window. (Which
// process a window counts as belonging to is ProcessTimes.h's business.)
DWORD GetWindowThreadId(HWND window);
HWND GetParent(HWND window);
DWORD GetWindowStyle(HWND window);
std::string GetWindowText(HWND window);

// The window that keyboard input (SendInput) goes to.
bool SetForegroundWindow(HWND window);
HWND GetForegroundWindow();

}  // namespace platform

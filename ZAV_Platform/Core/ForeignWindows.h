#pragma once
// Other programs' windows and automation (Google Earth's render window and
// application object), reached through the system's own calls. A platform
// handle carrying kForeignWindowTag stands for another program's window; the
// platform's window, drawing and process calls route such handles here. Only
// the Win32 edge has them: on Linux no handle is foreign and no program but
// an in-process server offers automation.

#include <cstdint>

#include "ZAV_Platform/Core/Automation.h"
#include "ZAV_Platform/Core/Types.h"

namespace platform::foreign {

inline constexpr HWND kForeignWindowTag = 0x40000000u;
constexpr bool IsForeign(HWND window) { return (window & kForeignWindowTag) != 0; }

// The handle standing for a window of the system; the same system window
// always gets the same handle. 0 for none.
HWND Adopt(std::uint64_t systemWindow);

bool IsWindow(HWND window);
bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
DWORD GetWindowThreadProcessId(HWND window, DWORD* processId);
bool GetClientRectOnScreen(HWND window, RECT* rect);
bool GetWindowRect(HWND window, RECT* rect);
// Copies the width x height pixels of the client area at (x, y) into
// `pixels`, row after row; those outside the client area are CLR_INVALID.
// The desktop window's handle captures the system's screen.
bool Capture(HWND window, int x, int y, int width, int height, COLORREF* pixels);
// Once another program's window is flown, the screen is the system's: the
// desktop's captures and size are the system screen's, where that window is.
bool SystemScreen();
bool SystemScreenSize(int* width, int* height);

// Another process of the system, for its processor times (100 ns units); 0
// when it can't be opened.
std::uintptr_t OpenProcess(DWORD processId);
bool GetProcessTimes(std::uintptr_t process, std::uint64_t* kernel, std::uint64_t* user);
void CloseProcess(std::uintptr_t process);

// The system's automation for the calling thread, beside the platform's own
// count (CoInitialize, CoUninitialize).
void InitializeThread();
void UninitializeThread();
// Google Earth's application object from the system, when no server of this
// process is registered: S_OK and an object holding one reference, or the
// system's error and null.
HRESULT CreateApplication(IApplicationGE** application);

}  // namespace platform::foreign

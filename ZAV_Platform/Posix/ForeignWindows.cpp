#include "ZAV_Platform/Core/ForeignWindows.h"

// On Linux there are no other programs to fly: Google Earth runs only on
// Windows, and the built-in simulator lives in this process.
namespace platform::foreign {

HWND Adopt(std::uint64_t /*systemWindow*/) { return 0; }
bool IsWindow(HWND /*window*/) { return false; }
bool PostMessage(HWND /*window*/, UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) { return false; }
DWORD GetWindowThreadProcessId(HWND /*window*/, DWORD* processId) {
  if (processId != nullptr) {
    *processId = 0;
  }
  return 0;
}
bool GetClientRectOnScreen(HWND /*window*/, RECT* /*rect*/) { return false; }
bool GetWindowRect(HWND /*window*/, RECT* /*rect*/) { return false; }
bool Capture(HWND /*window*/, int /*x*/, int /*y*/, int /*width*/, int /*height*/, COLORREF* /*pixels*/) {
  return false;
}
bool SystemScreen() { return false; }
bool SystemScreenSize(int* /*width*/, int* /*height*/) { return false; }
std::uintptr_t OpenProcess(DWORD /*processId*/) { return 0; }
bool GetProcessTimes(std::uintptr_t /*process*/, std::uint64_t* /*kernel*/, std::uint64_t* /*user*/) { return false; }
void CloseProcess(std::uintptr_t /*process*/) {}
void InitializeThread() {}
void UninitializeThread() {}
HRESULT CreateApplication(IApplicationGE** application) {
  *application = nullptr;
  return REGDB_E_CLASSNOTREG;
}

}  // namespace platform::foreign

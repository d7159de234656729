/*
 * Lets the program refer to other processes' windows through its own handle values and act on them
 * with Win32 calls. Adopt stores a system window in a process-wide list and returns the tag joined
 * to its index. The other window functions strip the tag to find the system window again and fail
 * for a handle that is not foreign or not listed. GetWindowThreadProcessId records the processes
 * it finds, and OpenProcess accepts only those, so it must come after. Each thread's COM
 * initialisations are also kept paired.
 */
#include "ZAV_Platform/Core/ForeignWindows.h"

#include "ZAV_Platform/Core/Window.h"

#include <mutex>
#include <set>
#include <vector>

#include "ZAV_Platform/Win32/WindowsApi.h"

#include <objbase.h>

namespace platform::foreign {

namespace {

// Adopted windows, by index; a handle is the tag and its index. The
// processes are those the windows were found in: no other is opened.
struct AdoptedWindows {
  // Guards both containers; no function holds it across a system call.
  std::mutex mutex;
  // Entries are only ever appended, so an index once handed out keeps naming the same window.
  std::vector<::HWND> windows;
  std::set<::DWORD> processes;
};

AdoptedWindows& Adopted() {
  static AdoptedWindows adopted;
  return adopted;
}

::HWND SystemWindow(HWND window) {
  if (!IsForeign(window)) {
    return nullptr;
  }
  AdoptedWindows& adopted = Adopted();
  std::lock_guard lock(adopted.mutex);
  // With the tag cleared, a handle of the tag plus 2 gives index 2, which resolves only once three
  // windows have been adopted.
  const std::size_t index = window & ~kForeignWindowTag;
  return index < adopted.windows.size() ? adopted.windows[index] : nullptr;
}

RECT FromSystem(const ::RECT& rect) { return RECT{rect.left, rect.top, rect.right, rect.bottom}; }

// The two halves become one 64-bit count in FILETIME's 100-nanosecond units.
std::uint64_t Join(const ::FILETIME& time) {
  return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

HWND Adopt(std::uint64_t systemWindow) {
  if (systemWindow == 0) {
    return 0;
  }
  const auto window = reinterpret_cast<::HWND>(static_cast<std::uintptr_t>(systemWindow));
  AdoptedWindows& adopted = Adopted();
  std::lock_guard lock(adopted.mutex);
  std::size_t index = 0;
  // The linear search makes adopting the same system window twice give back the same handle rather
  // than a second entry.
  while (index < adopted.windows.size() && adopted.windows[index] != window) {
    ++index;
  }
  if (index == adopted.windows.size()) {
    adopted.windows.push_back(window);
  }
  return kForeignWindowTag | static_cast<HWND>(index);
}

bool IsWindow(HWND window) {
  const ::HWND system = SystemWindow(window);
  return system != nullptr && ::IsWindow(system) != 0;
}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const ::HWND system = SystemWindow(window);
  return system != nullptr && ::PostMessageA(system, message, wParam, lParam) != 0;
}

DWORD GetWindowThreadProcessId(HWND window, DWORD* processId) {
  ::DWORD process = 0;
  const ::HWND system = SystemWindow(window);
  // A process id is recorded only when the window answered with a thread, so OpenProcess will
  // accept only that id.
  const ::DWORD thread = system != nullptr ? ::GetWindowThreadProcessId(system, &process) : 0;
  if (thread != 0) {
    AdoptedWindows& adopted = Adopted();
    std::lock_guard lock(adopted.mutex);
    adopted.processes.insert(process);
  }
  if (processId != nullptr) {
    *processId = thread != 0 ? process : 0;
  }
  return thread;
}

bool GetClientRectOnScreen(HWND window, RECT* rect) {
  const ::HWND system = SystemWindow(window);
  ::RECT client;
  ::POINT origin{0, 0};
  // The client origin on screen plus the client size: an 800 by 600 client whose corner is at
  // (100, 50) gives (100, 50, 900, 650).
  if (rect == nullptr || system == nullptr || ::GetClientRect(system, &client) == 0 ||
      ::ClientToScreen(system, &origin) == 0) {
    return false;
  }
  *rect = RECT{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
  return true;
}

bool GetWindowRect(HWND window, RECT* rect) {
  const ::HWND system = SystemWindow(window);
  ::RECT outer;
  if (rect == nullptr || system == nullptr || ::GetWindowRect(system, &outer) == 0) {
    return false;
  }
  *rect = FromSystem(outer);
  return true;
}

// A BitBlt from the window's own device context into a 32-bit top-down DIB:
// what the window shows, as Google Earth's picture is read on Windows.
bool Capture(HWND window, int x, int y, int width, int height, COLORREF* pixels) {
  // The desktop handle means the whole screen: GetDC(nullptr) gives the screen's context, and the
  // screen's size stands in for the client area.
  const bool screen = window == kDesktopWindowHandle;
  const ::HWND system = screen ? nullptr : SystemWindow(window);
  ::RECT client{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  if ((!screen && system == nullptr) || width <= 0 || height <= 0 ||
      (!screen && ::GetClientRect(system, &client) == 0)) {
    return false;
  }
  ::HDC windowDc = ::GetDC(system);
  if (windowDc == nullptr) {
    return false;
  }
  ::BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the bitmap top-down, so row j of the bits is row y + j of the source.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  ::HDC memoryDc = ::CreateCompatibleDC(windowDc);
  ::HBITMAP bitmap = ::CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool captured = false;
  if (memoryDc != nullptr && bitmap != nullptr) {
    ::HGDIOBJ previous = ::SelectObject(memoryDc, bitmap);
    captured = ::BitBlt(memoryDc, 0, 0, width, height, windowDc, x, y, SRCCOPY) != 0;
    ::GdiFlush();
    // GdiFlush, just before, lets GDI finish writing the section before its bits are read.
    if (captured) {
      const auto* from = static_cast<const std::uint32_t*>(bits);
      for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
          const int cx = x + i;
          const int cy = y + j;
          const std::uint32_t bgra = from[static_cast<std::size_t>(j) * static_cast<std::size_t>(width) + i];
          // A pixel outside the client area becomes CLR_INVALID. pixels needs width times height
          // entries, filled row by row. Example: 0x00112233 in the DIB (red 0x11, blue 0x33)
          // becomes the COLORREF 0x00332211.
          const bool inside = cx >= 0 && cy >= 0 && cx < client.right && cy < client.bottom;
          // A DIB holds blue, green, red; a COLORREF red, green, blue.
          *pixels++ = inside ? ((bgra >> 16) & 0xFF) | (bgra & 0xFF00) | ((bgra & 0xFF) << 16) : CLR_INVALID;
        }
      }
    }
    ::SelectObject(memoryDc, previous);
  }
  if (bitmap != nullptr) ::DeleteObject(bitmap);
  if (memoryDc != nullptr) ::DeleteDC(memoryDc);
  ::ReleaseDC(system, windowDc);
  return captured;
}

bool SystemScreen() {
  AdoptedWindows& adopted = Adopted();
  std::lock_guard lock(adopted.mutex);
  return !adopted.windows.empty();
}

bool SystemScreenSize(int* width, int* height) {
  if (!SystemScreen()) {
    return false;
  }
  *width = ::GetSystemMetrics(SM_CXSCREEN);
  *height = ::GetSystemMetrics(SM_CYSCREEN);
  return true;
}

// Only a process recorded through an adopted window is opened, and only for limited query rights;
// any other id gives 0.
std::uintptr_t OpenProcess(DWORD processId) {
  {
    AdoptedWindows& adopted = Adopted();
    std::lock_guard lock(adopted.mutex);
    if (adopted.processes.count(processId) == 0) {
      return 0;
    }
  }
  return reinterpret_cast<std::uintptr_t>(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
}

bool GetProcessTimes(std::uintptr_t process, std::uint64_t* kernel, std::uint64_t* user) {
  ::FILETIME creation, exit, kernelTime, userTime;
  if (process == 0 ||
      ::GetProcessTimes(reinterpret_cast<HANDLE>(process), &creation, &exit, &kernelTime, &userTime) == 0) {
    return false;
  }
  *kernel = Join(kernelTime);
  *user = Join(userTime);
  return true;
}

void CloseProcess(std::uintptr_t process) {
  if (process != 0) {
    ::CloseHandle(reinterpret_cast<HANDLE>(process));
  }
}

namespace {
// Whether each of the thread's initialisations took, so only those that did are undone.
thread_local std::vector<bool> systemInitialisations;
}  // namespace

// One result is pushed per call. S_FALSE, on an already initialised thread, counts as taken and
// needs its own CoUninitialize; a failure such as a different apartment mode does not.
void InitializeThread() {
  systemInitialisations.push_back(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
}

void UninitializeThread() {
  if (systemInitialisations.empty()) {
    return;
  }
  // Calls pair with InitializeThread in reverse order; a call with nothing recorded does nothing.
  const bool took = systemInitialisations.back();
  systemInitialisations.pop_back();
  if (took) {
    ::CoUninitialize();
  }
}

}  // namespace platform::foreign

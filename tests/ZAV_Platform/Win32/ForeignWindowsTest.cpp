// Another program's window as the autopilot meets it on Windows: a real
// window, made here by the system, reached only through a foreign handle.

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "ZAV_Platform/Core/ForeignWindows.h"
#include "ZAV_Platform/Core/ProcessTimes.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/CBitmap.h"
#include "ZAV_Platform/Graphics/CDC.h"
#include "ZAV_Platform/Graphics/Gdi.h"
// Last: its macros are the system's names for the platform's constants used below.
#include "ZAV_Platform/Win32/WindowsApi.h"

namespace {

// The client size wanted. AdjustWindowRect grows it into the outer size, so GetClientRect must
// report exactly 64 x 48.
constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr COLORREF kPainted = 0x0000FF00;  // pure green, as the HUD draws
// The sum of the wParam of every WM_KEYDOWN the procedure receives; a test zeroes it before
// posting.
std::atomic<int> keysTaken{0};

// Window procedure of the system window: it fills the client green with one red pixel at (5, 7),
// adds key codes to keysTaken, and passes all other messages to DefWindowProcA.
LRESULT CALLBACK Procedure(::HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // BeginPaint and EndPaint validate the update region, so the window does not keep receiving
    // WM_PAINT; the brush is deleted once it has been used.
    case WM_PAINT: {
      PAINTSTRUCT paint;
      ::HDC dc = ::BeginPaint(window, &paint);
      ::HBRUSH brush = ::CreateSolidBrush(kPainted);
      ::RECT all{0, 0, kWidth, kHeight};
      ::FillRect(dc, &all, brush);
      ::SetPixel(dc, 5, 7, 0x000000FF);  // one red pixel, to place the capture
      ::DeleteObject(brush);
      ::EndPaint(window, &paint);
      return 0;
    }
    case WM_KEYDOWN:
      keysTaken += static_cast<int>(wParam);
      return 0;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

class ForeignWindowsTest : public ::testing::Test {
 protected:
  // The class is registered again in each test and the result is not checked; only the window
  // creation below is asserted.
  void SetUp() override {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "OrnavelForeignWindowTest";
    ::RegisterClassA(&windowClass);
    ::RECT outer{0, 0, kWidth, kHeight};
    ::AdjustWindowRect(&outer, WS_POPUP, FALSE);
    // Topmost and visible at (40, 30), with the outer size worked out above.
    system_ = ::CreateWindowExA(WS_EX_TOPMOST, "OrnavelForeignWindowTest", "Foreign", WS_POPUP | WS_VISIBLE, 40, 30,
                                outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                windowClass.hInstance, nullptr);
    ASSERT_NE(system_, nullptr);
    // Dispatches the first WM_PAINT so the window has drawn before any capture reads it.
    Pump();
    // Adopt gives the platform handle for the system window, and the next test checks that it
    // returns the same value again.
    window_ = platform::foreign::Adopt(reinterpret_cast<std::uintptr_t>(system_));
  }
  void TearDown() override {
    // Null when a test has already destroyed the window itself, which avoids destroying it twice.
    if (system_ != nullptr) ::DestroyWindow(system_);
  }
  // Forces a paint of the foreground window, then spends 20 rounds of about 10 ms each dispatching
  // every queued message, so posted keys and paints have been handled on return.
  static void Pump() {
    ::UpdateWindow(::GetForegroundWindow());
    MSG message;
    for (int round = 0; round < 20; ++round) {
      while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
      ::Sleep(10);
    }
  }

  ::HWND system_ = nullptr;
  platform::HWND window_ = 0;
};

TEST_F(ForeignWindowsTest, AnAdoptedWindowIsForeignAndAlwaysTheSameHandle) {
  EXPECT_TRUE(platform::foreign::IsForeign(window_));
  EXPECT_EQ(platform::foreign::Adopt(reinterpret_cast<std::uintptr_t>(system_)), window_);
  EXPECT_EQ(platform::foreign::Adopt(0), 0u);
  EXPECT_TRUE(platform::IsWindow(window_));
  platform::RECT client;
  ASSERT_TRUE(platform::GetClientRect(window_, &client));
  EXPECT_EQ(client, (platform::RECT{0, 0, kWidth, kHeight}));
}

TEST_F(ForeignWindowsTest, ACaptureThroughItsDeviceContextIsWhatItShows) {
  platform::CDC* windowDc = platform::GetDC(window_);
  ASSERT_NE(windowDc, nullptr);
  platform::CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
  platform::CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(windowDc, 20, 20));
  memory.SelectObject(&bitmap);
  // From (2, 3): the red pixel lands at (3, 4); past the client area the bitmap keeps what it had.
  ASSERT_TRUE(memory.BitBlt(0, 0, 20, 20, windowDc, 2, 3, SRCCOPY));
  // The red pixel at client (5, 7), copied from source origin (2, 3), lands at (5-2, 7-3) = (3,
  // 4).
  EXPECT_EQ(memory.GetPixel(3, 4), platform::RGB(255, 0, 0));
  EXPECT_EQ(memory.GetPixel(10, 10), platform::RGB(0, 255, 0));
  EXPECT_EQ(windowDc->GetPixel(5, 7), platform::RGB(255, 0, 0));
  // x = 69 is past the 64-pixel client width, so the read is refused rather than returning a
  // colour.
  EXPECT_EQ(windowDc->GetPixel(kWidth + 5, 0), CLR_INVALID);
  EXPECT_EQ(platform::ReleaseDC(window_, windowDc), 1);
}

TEST_F(ForeignWindowsTest, PostedKeysArriveAndItsProcessIsTimed) {
  keysTaken = 0;
  // PostMessage only queues the message; the procedure sees it during Pump, so keysTaken is
  // checked after the pump.
  ASSERT_TRUE(platform::PostMessage(window_, WM_KEYDOWN, 0x21, 0));
  Pump();
  EXPECT_EQ(keysTaken.load(), 0x21);
  platform::DWORD process = 0;
  EXPECT_NE(platform::GetWindowThreadProcessId(window_, &process), 0u);
  // The window was created by this test process, so the owner reported is this process.
  EXPECT_EQ(process, ::GetCurrentProcessId());
  platform::HPROCESS handle = platform::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, 0, process);
  ASSERT_NE(handle, nullptr);
  platform::FILETIME creation, exit, kernel, user;
  EXPECT_EQ(platform::GetProcessTimes(handle, &creation, &exit, &kernel, &user), 1);
  EXPECT_EQ(platform::CloseHandle(handle), 1);
}

TEST_F(ForeignWindowsTest, AClosedWindowRefusesEverything) {
  ::DestroyWindow(system_);
  system_ = nullptr;
  EXPECT_FALSE(platform::IsWindow(window_));
  EXPECT_FALSE(platform::PostMessage(window_, WM_KEYDOWN, 0x21, 0));
  EXPECT_EQ(platform::GetDC(window_), nullptr);
  platform::RECT client;
  EXPECT_FALSE(platform::GetClientRect(window_, &client));
}

TEST(ForeignProcessTest, OnlyTheProcessesOfAdoptedWindowsAreOpened) {
  // The simulated processes' numbers must never reach a real process of the same number.
  EXPECT_EQ(platform::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, 0, 4), nullptr);
}

}  // namespace

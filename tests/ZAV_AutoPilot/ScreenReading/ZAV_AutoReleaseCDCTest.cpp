/*
 * Checks ZAV_AutoReleaseCDC, a scope guard given the address of a device-context pointer and of a
 * window handle. On leaving its scope it releases whatever context was stored in the pointer and
 * sets the pointer back to null, and it leaves a pointer that stayed null alone. Its checks reject
 * a null pointer address, a pointer already holding a context at construction, and a stored
 * context with a zero window.
 */
#include "ZAV_AutoPilot/ScreenReading/ZAV_AutoReleaseCDC.h"

#include <gtest/gtest.h>

#include <string>

#include "ZAV_Platform/Graphics/CDC.h"
#include "ZAV_Platform/Graphics/Gdi.h"
#include "tests/Support/FailedCheckMessage.h"

namespace {

TEST(ZAV_AutoReleaseCDCTest, GivesTheContextBackAndClearsThePointer) {
  const platform::HWND desktop = platform::GetDesktopWindow();
  platform::CDC* pCDC = nullptr;
  {
    ZAV_AutoReleaseCDC autoRelease(&pCDC, &desktop);
    pCDC = platform::GetDC(desktop);
    ASSERT_NE(pCDC, nullptr);
  }
  // Released (AddressSanitizer would report the context leaked otherwise).
  EXPECT_EQ(pCDC, nullptr);
}

TEST(ZAV_AutoReleaseCDCTest, AContextThatWasNeverObtainedIsLeftAlone) {
  const platform::HWND noWindow = 0;
  platform::CDC* pCDC = nullptr;
  { ZAV_AutoReleaseCDC autoRelease(&pCDC, &noWindow); }
  EXPECT_EQ(pCDC, nullptr);
}

// A failed check in the guard's own source.
std::string GuardCheckFailed(const char* expression) {
  return test_support::FailedCheck(expression, "ZAV_AutoPilot/ScreenReading/ZAV_AutoReleaseCDC.cpp");
}

TEST(ZAV_AutoReleaseCDCDeathTest, MisuseIsABrokenInvariant) {
  const platform::HWND desktop = platform::GetDesktopWindow();
  platform::CDC* pCDC = platform::GetDC(desktop);
  EXPECT_DEATH({ ZAV_AutoReleaseCDC autoRelease(&pCDC, &desktop); }, GuardCheckFailed("*ZAV_ppCDC == nullptr"));
  EXPECT_DEATH({ ZAV_AutoReleaseCDC autoRelease(nullptr, &desktop); }, GuardCheckFailed("ZAV_ppCDC != nullptr"));
  EXPECT_DEATH(
      {
        const platform::HWND noWindow = 0;
        platform::CDC* pOther = nullptr;
        ZAV_AutoReleaseCDC autoRelease(&pOther, &noWindow);
        pOther = platform::GetDC(desktop);
      },
      GuardCheckFailed("*ZAV_ppCWnd != 0"));
  // The death tests run in child processes, so this parent still holds the context it obtained and
  // has to release it here.
  platform::ReleaseDC(desktop, pCDC);
}

}  // namespace

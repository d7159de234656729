#pragma once
// Gives a window device context obtained with GetDC back when the scope ends,
// so that no path through the screen readers leaks one.

#include "ZAV_Platform/Core/Types.h"

namespace platform {
class CDC;
}

class ZAV_AutoReleaseCDC {
 public:
  // ppCDC must point at a null context pointer, which the caller then fills
  // with GetDC; ppCWnd at the window handle the context belongs to.
  ZAV_AutoReleaseCDC(platform::CDC** ppCDC, const platform::HWND* ppCWnd);
  ~ZAV_AutoReleaseCDC();
  ZAV_AutoReleaseCDC(const ZAV_AutoReleaseCDC&) = delete;
  ZAV_AutoReleaseCDC& operator=(const ZAV_AutoReleaseCDC&) = delete;

 private:
  platform::CDC** ZAV_ppCDC;
  const platform::HWND* ZAV_ppCWnd;
};

/*
 * The constructor checks that both pointers are given and the context pointer starts null; the
 * destructor releases a filled context through the watched window handle and sets it back to null.
 */
#include "ZAV_AutoPilot/ScreenReading/ZAV_AutoReleaseCDC.h"

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_Platform/Graphics/Gdi.h"

ZAV_AutoReleaseCDC::ZAV_AutoReleaseCDC(platform::CDC** ppCDC, const platform::HWND* ppCWnd)
    : ZAV_ppCDC(ppCDC), ZAV_ppCWnd(ppCWnd) {
  ZAV_CHECK(ZAV_ppCDC != nullptr);
  ZAV_CHECK(*ZAV_ppCDC == nullptr);
  ZAV_CHECK(ZAV_ppCWnd != nullptr);
}

ZAV_AutoReleaseCDC::~ZAV_AutoReleaseCDC() {
  if (*ZAV_ppCDC != nullptr) {
    ZAV_CHECK(*ZAV_ppCWnd != 0);
    platform::ReleaseDC(*ZAV_ppCWnd, *ZAV_ppCDC);
    *ZAV_ppCDC = nullptr;
  }
}

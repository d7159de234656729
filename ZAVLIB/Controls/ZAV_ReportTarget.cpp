/*
 * Delivers a control's new value, either by calling a stored function at once or by posting a
 * window message. A set function takes precedence over the window, and with neither the value is
 * dropped.
 */
#include "ZAVLIB/Controls/ZAV_ReportTarget.h"

#include <utility>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_Platform/Core/Window.h"

ZAV_ReportTarget::ZAV_ReportTarget(platform::HWND window, platform::UINT newValueMsgId, platform::WPARAM ctrlId)
    : ZAV_pCWnd_PostMessagesHere(window), ZAV_NewValue_MsgId(newValueMsgId), ZAV_CtrlId(ctrlId) {}

ZAV_ReportTarget::ZAV_ReportTarget(ZAV_Deliver deliver, platform::UINT newValueMsgId, platform::WPARAM ctrlId)
    : ZAV_NewValue_MsgId(newValueMsgId), ZAV_CtrlId(ctrlId), ZAV_DeliverHere(std::move(deliver)) {}

void ZAV_ReportTarget::ZAV_Post(platform::LPARAM value) const {
  if (ZAV_DeliverHere) {
    ZAV_DeliverHere(ZAV_NewValue_MsgId, ZAV_CtrlId, value);
    return;
  }
  if (ZAV_pCWnd_PostMessagesHere == 0) {
    return;
  }
  ZAV_CHECK(platform::PostMessage(ZAV_pCWnd_PostMessagesHere, ZAV_NewValue_MsgId, ZAV_CtrlId, value));
}

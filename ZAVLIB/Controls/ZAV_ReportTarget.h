#pragma once
// Where a control reports a new value: the message ZAV_NewValue_MsgId posted
// to ZAV_pCWnd_PostMessagesHere with the control's identifier in WPARAM and
// the value in LPARAM, so that an owner handles all its numeric controls in
// one message handler. A control never calls its owner. A control posting to
// its own dialog (both on one thread) is handed its message directly instead.

#include <functional>

#include "ZAV_Platform/Core/Types.h"

class ZAV_ReportTarget {
 public:
  using ZAV_Deliver = std::function<void(platform::UINT, platform::WPARAM, platform::LPARAM)>;

  // No reports.
  ZAV_ReportTarget() = default;
  // Posted with platform::PostMessage; a window of 0 means no reports.
  ZAV_ReportTarget(platform::HWND window, platform::UINT newValueMsgId, platform::WPARAM ctrlId);
  // Handed to `deliver` at once, on the calling thread.
  ZAV_ReportTarget(ZAV_Deliver deliver, platform::UINT newValueMsgId, platform::WPARAM ctrlId);

  // A failed post is a broken invariant: the owner's queue is gone or full.
  void ZAV_Post(platform::LPARAM value) const;

  platform::HWND ZAV_pCWnd_PostMessagesHere = 0;
  platform::UINT ZAV_NewValue_MsgId = 0;
  platform::WPARAM ZAV_CtrlId = 0;

 private:
  ZAV_Deliver ZAV_DeliverHere;
};

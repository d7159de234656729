#pragma once
// A number set three ways: a coarse slider, a number entry and a fine slider
// (0 … 6). The coarse slider sets the entry, the entry stores its value, the
// fine slider the fine value; every change of any part reports the packed
// value (WPARAM ZAV_CtrlId: the placeholder's identifier). A right click
// resets both to 0 and reports.
//
// The parts belong to their windows; they report to this dialog directly.

#include <cstdint>

#include "ZAVLIB/Controls/ZAV_CEditWithSpinner.h"
#include "ZAVLIB/Controls/ZAV_CSliderCtrl.h"
#include "ZAVLIB/Controls/ZAV_GenericChildDialog.h"
#include "ZAVLIB/Controls/ZAV_ReportTarget.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_NumberSlider_ChildDialog : public ZAV_GenericChildDialog {
 public:
  static constexpr int ZAV_TemplateId = 163;
  static constexpr std::int32_t ZAV_FineMin = 0, ZAV_FineMax = 6;
  // The coarse slider's and the entry's range until one is given.
  static constexpr std::int32_t ZAV_DefaultMin = 0, ZAV_DefaultMax = 100;
  // What the parts post to the dialog, and their identifiers.
  static constexpr platform::UINT ZAV_Part_MsgId = platform::WM_APP + 1;
  enum ZAV_Part : platform::WPARAM { ZAV_CoarsePart = 1, ZAV_EntryPart = 2, ZAV_FinePart = 3 };

  // Low 16 bits the value, high 16 bits the fine value.
  static platform::LPARAM ZAV_Pack(std::int32_t value, std::int32_t fineValue);
  static std::int32_t ZAV_UnpackValue(platform::LPARAM packed);
  static std::int32_t ZAV_UnpackFineValue(platform::LPARAM packed);

  ZAV_NumberSlider_ChildDialog(ZAV_CSliderCtrl& coarse, ZAV_CEditWithSpinner& entry, ZAV_CSliderCtrl& fine);

  // From code, no report.
  void ZAV_SetValue(std::int32_t value, std::int32_t fineValue);
  void ZAV_SetRange(std::int32_t minimum, std::int32_t maximum);

  void ZAV_OnRightClick();

  std::int32_t ZAV_GetValue() const { return ZAV_Value; }
  std::int32_t ZAV_GetFineValue() const { return ZAV_FineValue; }

  ZAV_ReportTarget ZAV_PostMessagesHere;

 private:
  void ZAV_OnPartMessage(platform::UINT message, platform::WPARAM part, platform::LPARAM value);
  void ZAV_Report() const;

  ZAV_CSliderCtrl& ZAV_Coarse;
  ZAV_CEditWithSpinner& ZAV_Entry;
  ZAV_CSliderCtrl& ZAV_Fine;
  std::int32_t ZAV_Value = 0;
  std::int32_t ZAV_FineValue = 0;
};

/*
 * Keeps a value and a fine value in step across a coarse slider, a number entry and a fine slider,
 * and reports both packed into one LPARAM. Each part reports through a callback that runs on the
 * calling thread. The dialog stores the new position, shows it in the other of coarse slider and
 * entry, and reports. Setting from code updates every part without a report.
 */
#include "ZAVLIB/Controls/ZAV_NumberSlider_ChildDialog.h"

platform::LPARAM ZAV_NumberSlider_ChildDialog::ZAV_Pack(std::int32_t value, std::int32_t fineValue) {
  // Each half keeps only its low 16 bits: value 5 and fine value 3 pack to 0x00030005, and a value
  // of -1 becomes 0xFFFF in its half.
  const std::uint32_t packed =
      ((static_cast<std::uint32_t>(fineValue) & 0xFFFFu) << 16) | (static_cast<std::uint32_t>(value) & 0xFFFFu);
  return static_cast<platform::LPARAM>(packed);
}

std::int32_t ZAV_NumberSlider_ChildDialog::ZAV_UnpackValue(platform::LPARAM packed) {
  // The int16_t cast restores the sign, so 0xFFFF unpacks to -1; values outside -32768…32767 do
  // not come back whole.
  return static_cast<std::int16_t>(packed & 0xFFFF);
}

std::int32_t ZAV_NumberSlider_ChildDialog::ZAV_UnpackFineValue(platform::LPARAM packed) {
  return static_cast<std::int16_t>((packed >> 16) & 0xFFFF);
}

ZAV_NumberSlider_ChildDialog::ZAV_NumberSlider_ChildDialog(ZAV_CSliderCtrl& coarse, ZAV_CEditWithSpinner& entry,
                                                           ZAV_CSliderCtrl& fine)
    : ZAV_Coarse(coarse), ZAV_Entry(entry), ZAV_Fine(fine) {
  // The parts keep this lambda, which holds the dialog's address.
  const auto toThisDialog = [this](platform::UINT message, platform::WPARAM part, platform::LPARAM value) {
    ZAV_OnPartMessage(message, part, value);
  };
  ZAV_Coarse.ZAV_PostMessagesHere = ZAV_ReportTarget(toThisDialog, ZAV_Part_MsgId, ZAV_CoarsePart);
  ZAV_Entry.ZAV_PostMessagesHere = ZAV_ReportTarget(toThisDialog, ZAV_Part_MsgId, ZAV_EntryPart);
  ZAV_Fine.ZAV_PostMessagesHere = ZAV_ReportTarget(toThisDialog, ZAV_Part_MsgId, ZAV_FinePart);
  // The coarse slider and entry start at 0…100, while the fine slider gets its own fixed 0…6.
  ZAV_SetRange(ZAV_DefaultMin, ZAV_DefaultMax);
  ZAV_Fine.ZAV_SetRange(ZAV_FineMin, ZAV_FineMax);
}

void ZAV_NumberSlider_ChildDialog::ZAV_SetValue(std::int32_t value, std::int32_t fineValue) {
  ZAV_Value = value;
  ZAV_FineValue = fineValue;
  ZAV_Coarse.ZAV_SetPos(value);
  ZAV_Entry.ZAV_SetValue(value);
  ZAV_Fine.ZAV_SetPos(fineValue);
}

void ZAV_NumberSlider_ChildDialog::ZAV_SetRange(std::int32_t minimum, std::int32_t maximum) {
  ZAV_Coarse.ZAV_SetRange(minimum, maximum);
  ZAV_Entry.ZAV_SetRange(minimum, maximum);
}

void ZAV_NumberSlider_ChildDialog::ZAV_OnRightClick() {
  ZAV_SetValue(0, 0);
  ZAV_Report();
}

void ZAV_NumberSlider_ChildDialog::ZAV_OnPartMessage(platform::UINT message, platform::WPARAM part,
                                                     platform::LPARAM value) {
  if (message != ZAV_Part_MsgId) {
    return;
  }
  // The part's position arrives as the LPARAM and is narrowed to 32 bits.
  const auto position = static_cast<std::int32_t>(value);
  switch (part) {
    case ZAV_CoarsePart:
      ZAV_Value = position;
      ZAV_Entry.ZAV_SetValue(position);
      break;
    case ZAV_EntryPart:
      // The coarse slider follows what was typed, so that both show one value.
      ZAV_Value = position;
      ZAV_Coarse.ZAV_SetPos(position);
      break;
    case ZAV_FinePart:
      ZAV_FineValue = position;
      break;
    default:
      // An unknown part identifier changes nothing and reports nothing.
      return;
  }
  ZAV_Report();
}

void ZAV_NumberSlider_ChildDialog::ZAV_Report() const {
  ZAV_PostMessagesHere.ZAV_Post(ZAV_Pack(ZAV_Value, ZAV_FineValue));
}

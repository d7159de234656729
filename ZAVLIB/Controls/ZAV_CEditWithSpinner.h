#pragma once
// A number entry with its own spin button. Typing is checked after every
// keystroke: an optional sign first, then digits without leading zeros; a
// refused text is put back as it was before the keystroke, selection and
// all (leading zeros are dropped instead). An accepted text is read as a
// number, brought into the range (wrapping or not), written back when it had
// to change and reported (WPARAM ZAV_CtrlId, LPARAM the value). An arrow
// step of the own spinner writes the new value and reports it.
//
// The edit box itself belongs to the window; the entry changes its text and
// selection only through ZAV_EditBox. Texts it writes come back as text
// changes and are ignored while the suppress counter is raised.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ZAVLIB/Controls/ZAV_CSpinButtonCtrlBuddy.h"
#include "ZAVLIB/Controls/ZAV_ReportTarget.h"
#include "ZAVLIB/ZAV_InterlockedLong.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_CEditWithSpinner {
 public:
  // What the own spinner posts to the entry (identifier 0).
  static constexpr platform::UINT ZAV_SpinnerStep_MsgId = platform::WM_APP + 1;

  // Characters [ZAV_Start, ZAV_End) selected; the caret alone when they are
  // equal; ZAV_Start -1 when none was remembered.
  struct ZAV_Selection {
    int ZAV_Start = -1;
    int ZAV_End = -1;
    friend bool operator==(const ZAV_Selection&, const ZAV_Selection&) = default;
  };

  struct ZAV_EditBox {
    std::function<void(const std::string&)> ZAV_SetText;
    // Also scrolls the selection into view.
    std::function<void(ZAV_Selection)> ZAV_SetSelection;
  };

  enum class ZAV_TextCheck { ZAV_Accepted, ZAV_Refused, ZAV_LeadingZeros };
  // The typing rule, character by character.
  static ZAV_TextCheck ZAV_CheckText(std::string_view text);
  // The zeros after any sign removed; "0" when nothing else is left.
  static std::string ZAV_WithoutLeadingZeros(std::string_view text);
  // The number as atoi reads it (0 for no digits), held to 64 bits.
  static std::int64_t ZAV_ReadNumber(std::string_view text);

  explicit ZAV_CEditWithSpinner(ZAV_EditBox editBox);
  ZAV_CEditWithSpinner(const ZAV_CEditWithSpinner&) = delete;
  ZAV_CEditWithSpinner& operator=(const ZAV_CEditWithSpinner&) = delete;

  // From code, no report; the text and the spinner change only when the
  // value differs.
  void ZAV_SetValue(std::int32_t value);
  void ZAV_SetRange(std::int32_t minimum, std::int32_t maximum);
  void ZAV_SetWrap(bool wrap);

  // The window's events.
  void ZAV_BeforeKeystroke(const std::string& text, ZAV_Selection selection);
  void ZAV_OnTextChanged(const std::string& text);
  void ZAV_OnArrow(bool up) { ZAV_SpinButton.ZAV_OnArrow(up); }

  std::int32_t ZAV_GetValue() const { return ZAV_SpinButton.ZAV_GetPos(); }
  const ZAV_CSpinButtonCtrlBuddy& ZAV_GetSpinner() const { return ZAV_SpinButton; }

  ZAV_ReportTarget ZAV_PostMessagesHere;

 private:
  void ZAV_OnSpinnerMessage(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_ReplaceText(const std::string& text);

  ZAV_EditBox ZAV_Box;
  ZAV_CSpinButtonCtrlBuddy ZAV_SpinButton;
  bool ZAV_Wrap = false;
  std::string ZAV_LastText;
  ZAV_Selection ZAV_LastSelection;
  ZAV_InterlockedLong ZAV_Suppress;
};

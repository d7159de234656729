/*
 * Keeps a typed integer entry and its spin button in step. ZAV_BeforeKeystroke must run before
 * each keystroke's ZAV_OnTextChanged, because the text and selection it stores are what a refused
 * text is put back to. An accepted text is read with ZAV_ReadNumber and held to the spinner's
 * range by ZAV_CSpinButtonCtrlBuddy::ZAV_IntoRange. It is then stored as the spinner's position
 * and reported. Every text the entry writes goes through ZAV_ReplaceText, whose raised
 * ZAV_Suppress counter turns the echoed text change into a no-op.
 */
#include "ZAVLIB/Controls/ZAV_CEditWithSpinner.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "ZAVLIB/ZAV_FormatText.h"

namespace {

bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// A sign passes only at index 0: "0" and "-0" pass, "00" and "+05" give ZAV_LeadingZeros, and "5-"
// is refused. The scan stops at the first verdict, so "0x" reports leading zeros before the "x" is
// seen; an empty text or a lone sign is accepted.
ZAV_CEditWithSpinner::ZAV_TextCheck ZAV_CEditWithSpinner::ZAV_CheckText(std::string_view text) {
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (IsSign(c)) {
      if (i != 0) return ZAV_TextCheck::ZAV_Refused;
      continue;
    }
    if (!IsDigit(c)) return ZAV_TextCheck::ZAV_Refused;
    if (c == '0' && i == 0 && n > 1) return ZAV_TextCheck::ZAV_LeadingZeros;
    if (c == '0' && i == 1 && IsSign(text[0]) && n >= 3) return ZAV_TextCheck::ZAV_LeadingZeros;
  }
  return ZAV_TextCheck::ZAV_Accepted;
}

std::string ZAV_CEditWithSpinner::ZAV_WithoutLeadingZeros(std::string_view text) {
  // Digits start at index 1 after a sign. When only zeros follow the sign, the sign goes too:
  // "-00" gives "0", while "+05" gives "+5".
  const std::size_t digits = !text.empty() && IsSign(text[0]) ? 1 : 0;
  const std::size_t firstNonZero = std::min(text.find_first_not_of('0', digits), text.size());
  if (firstNonZero == text.size()) {
    return "0";
  }
  return std::string(text.substr(0, digits)) + std::string(text.substr(firstNonZero));
}

std::int64_t ZAV_CEditWithSpinner::ZAV_ReadNumber(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && IsSign(text[i])) {
    negative = text[i] == '-';
    ++i;
  }
  // Far beyond any 32-bit range: enough to know which end a long number goes to.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 10 - 9;
  std::int64_t value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    // Clamping to kLimit keeps value * 10 + 9 inside 64 bits, so a very long digit run saturates
    // instead of overflowing. Reading stops at the first non-digit.
    value = std::min(value * 10 + (text[i] - '0'), kLimit);
  }
  return negative ? -value : value;
}

ZAV_CEditWithSpinner::ZAV_CEditWithSpinner(ZAV_EditBox editBox) : ZAV_Box(std::move(editBox)) {
  ZAV_SpinButton.ZAV_PostMessagesHere =
      ZAV_ReportTarget([this](platform::UINT message, platform::WPARAM wParam,
                              platform::LPARAM lParam) { ZAV_OnSpinnerMessage(message, wParam, lParam); },
                       ZAV_SpinnerStep_MsgId, 0);
}

void ZAV_CEditWithSpinner::ZAV_SetValue(std::int32_t value) {
  // The value is compared with the spinner's position, not the text, so an equal value leaves
  // whatever text is shown.
  if (value == ZAV_SpinButton.ZAV_GetPos()) {
    return;
  }
  ZAV_SpinButton.ZAV_SetPos(value);
  ZAV_ReplaceText(ZAV_FormatText("%i", value));
}

void ZAV_CEditWithSpinner::ZAV_SetRange(std::int32_t minimum, std::int32_t maximum) {
  ZAV_SpinButton.ZAV_SetRange(minimum, maximum);
}

void ZAV_CEditWithSpinner::ZAV_SetWrap(bool wrap) {
  ZAV_Wrap = wrap;
  ZAV_SpinButton.ZAV_SetWrap(wrap);
}

void ZAV_CEditWithSpinner::ZAV_BeforeKeystroke(const std::string& text, ZAV_Selection selection) {
  ZAV_LastText = text;
  ZAV_LastSelection = selection;
}

void ZAV_CEditWithSpinner::ZAV_OnTextChanged(const std::string& text) {
  if (ZAV_Suppress.ZAV_GetTheValue() != 0) {
    return;
  }
  std::string current = text;
  const ZAV_TextCheck check = ZAV_CheckText(text);
  if (check != ZAV_TextCheck::ZAV_Accepted) {
    bool zerosDropped = false;
    if (check == ZAV_TextCheck::ZAV_LeadingZeros) {
      // The shortened text is only taken when it passes the rule itself ("0x" stays refused).
      std::string shortened = ZAV_WithoutLeadingZeros(text);
      if (ZAV_CheckText(shortened) == ZAV_TextCheck::ZAV_Accepted) {
        ZAV_LastText = std::move(shortened);
        zerosDropped = true;
      }
    }
    // The selection is clamped to the restored text's length, so a remembered position past its
    // end is never set.
    ZAV_ReplaceText(ZAV_LastText);
    if (ZAV_LastSelection.ZAV_Start >= 0 && ZAV_Box.ZAV_SetSelection) {
      const int length = static_cast<int>(ZAV_LastText.size());
      ZAV_Box.ZAV_SetSelection(
          {std::min(ZAV_LastSelection.ZAV_Start, length), std::min(ZAV_LastSelection.ZAV_End, length)});
    }
    // Dropped zeros carry on, so the shortened text is ranged and reported like a typed one.
    if (!zerosDropped) {
      return;
    }
    current = ZAV_LastText;
  }
  const std::int64_t typed = ZAV_ReadNumber(current);
  const std::int32_t value = ZAV_CSpinButtonCtrlBuddy::ZAV_IntoRange(typed, ZAV_SpinButton.ZAV_GetMin(),
                                                                     ZAV_SpinButton.ZAV_GetMax(), ZAV_Wrap);
  // With range 0 to 100, "150" becomes 100 (0 when wrapping) and is rewritten. "-" reads as 0, is
  // in range and stays as typed.
  if (value != typed) {
    ZAV_ReplaceText(ZAV_FormatText("%i", value));
  }
  ZAV_SpinButton.ZAV_SetPos(value);
  ZAV_PostMessagesHere.ZAV_Post(value);
}

void ZAV_CEditWithSpinner::ZAV_OnSpinnerMessage(platform::UINT message, platform::WPARAM, platform::LPARAM lParam) {
  if (message != ZAV_SpinnerStep_MsgId) {
    return;
  }
  ZAV_ReplaceText(ZAV_FormatText("%i", static_cast<int>(lParam)));
  ZAV_PostMessagesHere.ZAV_Post(lParam);
}

void ZAV_CEditWithSpinner::ZAV_ReplaceText(const std::string& text) {
  // The raised counter makes the text change this write causes return early in ZAV_OnTextChanged.
  ZAV_Suppress.ZAV_Increment();
  if (ZAV_Box.ZAV_SetText) {
    ZAV_Box.ZAV_SetText(text);
  }
  ZAV_Suppress.ZAV_Add(-1);
}

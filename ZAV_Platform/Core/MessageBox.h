#pragma once

#include <string_view>

#include "ZAV_Platform/Core/Types.h"

namespace platform {

inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;
inline constexpr UINT MB_SETFOREGROUND = 0x10000;
inline constexpr UINT MB_TOPMOST = 0x40000;

// Shows a message to the user and waits until it is dismissed. Headless, the
// text goes to standard error (caption first) and the call returns at once.
void MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style);

}  // namespace platform

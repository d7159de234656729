#pragma once
// Synthetic keyboard input: keys go to the foreground window as posted
// WM_KEYDOWN / WM_KEYUP (wParam the virtual-key code, lParam repeat count 1
// and the scan code in bits 16-23; a key up also sets bits 30 and 31).

#include "ZAV_Platform/Core/Types.h"

namespace platform {

inline constexpr DWORD INPUT_MOUSE = 0;
inline constexpr DWORD INPUT_KEYBOARD = 1;
inline constexpr DWORD KEYEVENTF_KEYUP = 0x0002;

// MapVirtualKeyA map types.
inline constexpr UINT MAPVK_VK_TO_VSC = 0;
inline constexpr UINT MAPVK_VSC_TO_VK = 1;
inline constexpr UINT MAPVK_VK_TO_CHAR = 2;

struct KEYBDINPUT {
  WORD wVk = 0;
  WORD wScan = 0;
  DWORD dwFlags = 0;
  DWORD time = 0;
  UINT_PTR dwExtraInfo = 0;
};

struct INPUT {
  DWORD type = INPUT_KEYBOARD;
  KEYBDINPUT ki;
};

// The number of inputs delivered: 0 when there is no foreground window or
// `size` is not sizeof(INPUT); mouse inputs are not delivered.
UINT SendInput(UINT count, const INPUT* inputs, int size);
// Translates with a US keyboard layout; 0 where there is no translation.
UINT MapVirtualKeyA(UINT code, UINT mapType);

}  // namespace platform

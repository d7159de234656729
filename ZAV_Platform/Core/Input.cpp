/*
 * Emulates keyboard translation and synthetic key input: a fixed table pairs each virtual key with
 * a scan code and, where it types one, a character, and MapVirtualKeyA looks up one column by
 * another. SendInput turns keyboard entries into WM_KEYDOWN and WM_KEYUP messages posted to the
 * foreground window, building each lParam from the entry's scan code.
 */
#include "ZAV_Platform/Core/Input.h"

#include <array>

#include "ZAV_Platform/Core/Window.h"

namespace platform {

namespace {

// One table row; lookups return the first row that matches.
struct KeyTranslation {
  UINT virtualKey;
  UINT scanCode;
  char character;  // 0: none
};

// A US keyboard's set-1 scan codes.
constexpr std::array kKeys{
    KeyTranslation{VK_BACK, 0x0E, '\b'},
    KeyTranslation{VK_TAB, 0x0F, '\t'},
    KeyTranslation{VK_RETURN, 0x1C, '\r'},
    KeyTranslation{VK_SHIFT, 0x2A, 0},
    KeyTranslation{VK_CONTROL, 0x1D, 0},
    KeyTranslation{0x12 /*VK_MENU*/, 0x38, 0},
    KeyTranslation{VK_ESCAPE, 0x01, 0x1B},
    KeyTranslation{VK_SPACE, 0x39, ' '},
    KeyTranslation{VK_PRIOR, 0x49, 0},
    KeyTranslation{VK_NEXT, 0x51, 0},
    KeyTranslation{0x23 /*VK_END*/, 0x4F, 0},
    KeyTranslation{0x24 /*VK_HOME*/, 0x47, 0},
    KeyTranslation{0x25 /*VK_LEFT*/, 0x4B, 0},
    KeyTranslation{0x26 /*VK_UP*/, 0x48, 0},
    KeyTranslation{0x27 /*VK_RIGHT*/, 0x4D, 0},
    KeyTranslation{0x28 /*VK_DOWN*/, 0x50, 0},
    KeyTranslation{0x2D /*VK_INSERT*/, 0x52, 0},
    KeyTranslation{0x2E /*VK_DELETE*/, 0x53, 0},
    KeyTranslation{'0', 0x0B, '0'},
    KeyTranslation{'1', 0x02, '1'},
    KeyTranslation{'2', 0x03, '2'},
    KeyTranslation{'3', 0x04, '3'},
    KeyTranslation{'4', 0x05, '4'},
    KeyTranslation{'5', 0x06, '5'},
    KeyTranslation{'6', 0x07, '6'},
    KeyTranslation{'7', 0x08, '7'},
    KeyTranslation{'8', 0x09, '8'},
    KeyTranslation{'9', 0x0A, '9'},
    KeyTranslation{'A', 0x1E, 'A'},
    KeyTranslation{'B', 0x30, 'B'},
    KeyTranslation{'C', 0x2E, 'C'},
    KeyTranslation{'D', 0x20, 'D'},
    KeyTranslation{'E', 0x12, 'E'},
    KeyTranslation{'F', 0x21, 'F'},
    KeyTranslation{'G', 0x22, 'G'},
    KeyTranslation{'H', 0x23, 'H'},
    KeyTranslation{'I', 0x17, 'I'},
    KeyTranslation{'J', 0x24, 'J'},
    KeyTranslation{'K', 0x25, 'K'},
    KeyTranslation{'L', 0x26, 'L'},
    KeyTranslation{'M', 0x32, 'M'},
    KeyTranslation{'N', 0x31, 'N'},
    KeyTranslation{'O', 0x18, 'O'},
    KeyTranslation{'P', 0x19, 'P'},
    KeyTranslation{'Q', 0x10, 'Q'},
    KeyTranslation{'R', 0x13, 'R'},
    KeyTranslation{'S', 0x1F, 'S'},
    KeyTranslation{'T', 0x14, 'T'},
    KeyTranslation{'U', 0x16, 'U'},
    KeyTranslation{'V', 0x2F, 'V'},
    KeyTranslation{'W', 0x11, 'W'},
    KeyTranslation{'X', 0x2D, 'X'},
    KeyTranslation{'Y', 0x15, 'Y'},
    KeyTranslation{'Z', 0x2C, 'Z'},
    KeyTranslation{0x70 /*VK_F1*/, 0x3B, 0},
    KeyTranslation{0x71, 0x3C, 0},
    KeyTranslation{0x72, 0x3D, 0},
    KeyTranslation{0x73, 0x3E, 0},
    KeyTranslation{0x74, 0x3F, 0},
    KeyTranslation{0x75, 0x40, 0},
    KeyTranslation{0x76, 0x41, 0},
    KeyTranslation{0x77, 0x42, 0},
    KeyTranslation{0x78, 0x43, 0},
    KeyTranslation{0x79 /*VK_F10*/, 0x44, 0},
    KeyTranslation{0xBA /*VK_OEM_1*/, 0x27, ';'},
    KeyTranslation{0xBB /*VK_OEM_PLUS*/, 0x0D, '='},
    KeyTranslation{VK_OEM_COMMA, 0x33, ','},
    KeyTranslation{0xBD /*VK_OEM_MINUS*/, 0x0C, '-'},
    KeyTranslation{VK_OEM_PERIOD, 0x34, '.'},
    KeyTranslation{0xBF /*VK_OEM_2*/, 0x35, '/'},
};

// Bits 30 and 31 of a keystroke lParam, set together for a key release.
constexpr LPARAM kKeyUpBits = static_cast<LPARAM>(0xC0000000u);

}  // namespace

UINT MapVirtualKeyA(UINT code, UINT mapType) {
  for (const KeyTranslation& key : kKeys) {
    // Example: 'A' with MAPVK_VK_TO_VSC gives 0x1E, and 0x1E with MAPVK_VSC_TO_VK gives 'A'; a
    // code the table lacks gives 0.
    switch (mapType) {
      case MAPVK_VK_TO_VSC:
        if (key.virtualKey == code) {
          return key.scanCode;
        }
        break;
      case MAPVK_VSC_TO_VK:
        if (key.scanCode == code) {
          return key.virtualKey;
        }
        break;
      case MAPVK_VK_TO_CHAR:
        if (key.virtualKey == code) {
          // Through unsigned char so a character never sign-extends; rows without one give 0.
          return static_cast<UINT>(static_cast<unsigned char>(key.character));
        }
        break;
      default:
        // An unknown map type gives 0 on the first row, without searching further.
        return 0;
    }
  }
  return 0;
}

UINT SendInput(UINT count, const INPUT* inputs, int size) {
  // A null array or a size other than this build's INPUT is refused outright, with nothing sent.
  if (inputs == nullptr || size != static_cast<int>(sizeof(INPUT))) {
    return 0;
  }
  const HWND target = GetForegroundWindow();
  // Events go to the foreground window rather than to a focus window; with none, the call sends
  // nothing.
  if (target == 0) {
    return 0;
  }
  UINT sent = 0;
  for (UINT i = 0; i < count; ++i) {
    const INPUT& input = inputs[i];
    // Inputs of other types are skipped and not counted in the result.
    if (input.type != INPUT_KEYBOARD) {
      continue;
    }
    const bool up = (input.ki.dwFlags & KEYEVENTF_KEYUP) != 0;
    // Repeat count 1 in the low bits and the scan code's low byte in bits 16 to 23. Example:
    // releasing 'A' with wScan 0x1E gives 0x1 | 0x1E0000 | 0xC0000000 = 0xC01E0001.
    const LPARAM lParam = 1 | (static_cast<LPARAM>(input.ki.wScan & 0xFF) << 16) | (up ? kKeyUpBits : 0);
    // Only successful posts count, so the result can fall short of the keyboard entries given.
    if (PostMessage(target, up ? WM_KEYUP : WM_KEYDOWN, input.ki.wVk, lParam)) {
      ++sent;
    }
  }
  return sent;
}

}  // namespace platform

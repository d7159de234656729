/*
 * Tests the keyboard emulation: MapVirtualKeyA lookups for the keys in the table, and SendInput
 * turning key events into WM_KEYDOWN and WM_KEYUP messages queued for the foreground window, which
 * are read back with PeekMessage.
 */
#include "ZAV_Platform/Core/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/Window.h"

namespace {

using namespace platform;

TEST(MapVirtualKeyA, TranslatesTheKeysTheProgramSends) {
  struct Case {
    UINT code;
    UINT mapType;
    UINT expected;
  };
  // Unknown keys and unknown map types both yield 0.
  const Case cases[] = {
      {VK_PRIOR, MAPVK_VK_TO_VSC, 0x49},
      {VK_NEXT, MAPVK_VK_TO_VSC, 0x51},
      {VK_OEM_COMMA, MAPVK_VK_TO_VSC, 0x33},
      {VK_OEM_PERIOD, MAPVK_VK_TO_VSC, 0x34},
      {'G', MAPVK_VK_TO_VSC, 0x22},
      {'1', MAPVK_VK_TO_VSC, 0x02},
      {0x22, MAPVK_VSC_TO_VK, 'G'},
      {VK_OEM_COMMA, MAPVK_VK_TO_CHAR, ','},
      {0x07, MAPVK_VK_TO_VSC, 0},
      {'G', 7, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapVirtualKeyA(c.code, c.mapType), c.expected) << c.code << " " << c.mapType;
  }
}

std::vector<MSG> TakeAll() {
  std::vector<MSG> taken;
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    taken.push_back(msg);
  }
  return taken;
}

TEST(SendInput, DeliversKeyDownAndUpToTheForegroundWindow) {
  const HWND window = CreateWindow(nullptr);
  INPUT inputs[2];
  for (INPUT& input : inputs) {
    input.ki.wVk = 'G';
    input.ki.wScan = 0x22;
  }
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;

  EXPECT_FALSE(SetForegroundWindow(0x7777770u));
  ASSERT_TRUE(SetForegroundWindow(window));
  EXPECT_EQ(GetForegroundWindow(), window);
  // An element size other than sizeof(INPUT) makes SendInput insert nothing.
  EXPECT_EQ(SendInput(2, inputs, sizeof(INPUT) - 1), 0u);
  EXPECT_EQ(SendInput(2, inputs, sizeof(INPUT)), 2u);
  const std::vector<MSG> taken = TakeAll();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].hwnd, window);
  EXPECT_EQ(taken[0].message, WM_KEYDOWN);
  EXPECT_EQ(taken[0].wParam, WPARAM{'G'});
  // Standard keystroke layout: a repeat count of 1 in the low word and scan code 0x22 in bits 16
  // to 23.
  EXPECT_EQ(taken[0].lParam, LPARAM{0x00220001});
  EXPECT_EQ(taken[1].message, WM_KEYUP);
  // A key-up also sets bits 30 and 31, the previous-state and transition flags.
  EXPECT_EQ(static_cast<std::uint32_t>(taken[1].lParam), 0xC0220001u);

  DestroyWindow(window);
  // Destroying the foreground window clears the foreground, so later input has nowhere to go.
  EXPECT_EQ(GetForegroundWindow(), 0u);
  EXPECT_EQ(SendInput(2, inputs, sizeof(INPUT)), 0u);
}

}  // namespace

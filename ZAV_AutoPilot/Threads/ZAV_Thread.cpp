/*
 * Holds the run-state counter and the key sending that the worker threads share. ZAV_State is an
 * interlocked counter that only grows: the state is its low four bits, and each step is one
 * increment, checked against the expected next state. Derived threads chain their message maps
 * onto this one, which adds the quit message.
 */
#include "ZAV_AutoPilot/Threads/ZAV_Thread.h"

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/Input.h"
#include "ZAV_Platform/Core/MessageQueue.h"

const platform::CRuntimeClass ZAV_Thread::classZAV_Thread{"ZAV_Thread", &platform::CreateThreadObject<ZAV_Thread>};

bool ZAV_Thread::InitInstance() { return true; }

int ZAV_Thread::ExitInstance() { return platform::CWinThread::ExitInstance(); }

const platform::ThreadMessageMap* ZAV_Thread::GetMessageMap() const {
  static const platform::ThreadMessageEntry entries[] = {
      platform::ON_THREAD_MESSAGE(ZAV_MSG_QUIT_THREAD, &ZAV_Thread::ZAV_OnQuitThread),
  };
  // Chained to the platform base map, so a message not listed here falls through to it. Derived
  // maps chain onto this one in turn.
  static const platform::ThreadMessageMap map{platform::CWinThread::GetMessageMap(), entries};
  return &map;
}

void ZAV_Thread::ZAV_OnQuitThread(platform::WPARAM /*wParam*/, platform::LPARAM /*lParam*/) {
  platform::PostQuitMessage(0);
}

long ZAV_Thread::ZAV_GetState() const { return ZAV_State.ZAV_GetTheValue() & ZAV_THREADSTATE_MASK; }

void ZAV_Thread::ZAV_AdvanceState(long NewState) {
  // Checked before and after the increment: with the owner the only one stepping, state 3
  // (stopping) moves to 4 (stopped), and asking for any other state fails the check.
  ZAV_CHECK(((ZAV_GetState() + 1) & ZAV_THREADSTATE_MASK) == NewState);
  ZAV_State.ZAV_Increment();
  ZAV_CHECK(ZAV_GetState() == NewState);
}

void ZAV_Thread::ZAV_ReturnFromStopped() {
  const long State = ZAV_GetState();
  ZAV_CHECK(State == ZAV_THREADSTATE_STOPPED);
  // Steps 5 through 15 and then 0, twelve increments from stopped, so the raw counter ends 16
  // higher than at the last idle.
  do {
    ZAV_AdvanceState((ZAV_GetState() + 1) & ZAV_THREADSTATE_MASK);
  } while (ZAV_GetState() != ZAV_THREADSTATE_IDLE);
}

bool ZAV_Thread::ZAV_SendKey(platform::UINT VirtualKeyCode, platform::CWnd* pCWnd) {
  if (pCWnd != nullptr) {
    platform::Sleep(10);
    pCWnd->PostMessage(platform::WM_CHAR, VirtualKeyCode, 0);
    platform::Sleep(10);
    return true;
  }
  // Without a window the key goes through the system's input queue, which needs a scan code. A
  // result of 0 means the key has none, and nothing is sent.
  const platform::UINT ScanCode = platform::MapVirtualKeyA(VirtualKeyCode, platform::MAPVK_VK_TO_VSC);
  if (ScanCode == 0) {
    return false;
  }
  platform::INPUT Inputs[2];
  for (platform::INPUT& Input : Inputs) {
    Input.type = platform::INPUT_KEYBOARD;
    Input.ki.wVk = static_cast<platform::WORD>(VirtualKeyCode);
    Input.ki.wScan = static_cast<platform::WORD>(ScanCode);
  }
  // Both events carry the same key; only the second is marked as a release.
  Inputs[1].ki.dwFlags = platform::KEYEVENTF_KEYUP;
  // True only when both events were inserted.
  return platform::SendInput(2, Inputs, static_cast<int>(sizeof(platform::INPUT))) == 2;
}

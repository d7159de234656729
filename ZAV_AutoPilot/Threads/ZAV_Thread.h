#pragma once
// The base of the worker threads that run periodic work: a run state that
// only ever moves one step forward (modulo 16), checked at every step, and
// the quit message WM_APP+21 in its message map.
//
//   0 idle -> 1 starting -> 2 running -> 3 stopping -> 4 stopped
//   -> 5 ... 15 (passed through only on the way back) -> 0 idle

#include "ZAVLIB/ZAV_InterlockedLong.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/Types.h"

inline constexpr long ZAV_THREADSTATE_MASK = 15;
inline constexpr long ZAV_THREADSTATE_IDLE = 0;
inline constexpr long ZAV_THREADSTATE_STARTING = 1;
inline constexpr long ZAV_THREADSTATE_RUNNING = 2;
inline constexpr long ZAV_THREADSTATE_STOPPING = 3;
inline constexpr long ZAV_THREADSTATE_STOPPED = 4;

class ZAV_Thread : public platform::CWinThread {
 public:
  static const platform::CRuntimeClass classZAV_Thread;

  ZAV_Thread() = default;

  bool InitInstance() override;
  int ExitInstance() override;

  // Any thread: the counter masked with ZAV_THREADSTATE_MASK.
  long ZAV_GetState() const;
  // The owner only: one step forward to NewState, which must be the next state.
  void ZAV_AdvanceState(long NewState);
  // The owner only, in state 4: steps 5, 6, ... 15, 0.
  void ZAV_ReturnFromStopped();
  // The raw counter (it grows by 16 per round trip).
  long ZAV_GetCounter() const { return ZAV_State.ZAV_GetTheValue(); }

  // Sends one key press: to `pCWnd` as WM_CHAR with a 10 ms pause either
  // side, or without a window as a key down and key up to the foreground
  // window. True if it was sent.
  static bool ZAV_SendKey(platform::UINT VirtualKeyCode, platform::CWnd* pCWnd = nullptr);

  const platform::CRuntimeClass* GetRuntimeClass() const override { return &classZAV_Thread; }

 protected:
  const platform::ThreadMessageMap* GetMessageMap() const override;
  void ZAV_OnQuitThread(platform::WPARAM wParam, platform::LPARAM lParam);

 private:
  ZAV_InterlockedLong ZAV_State;
};

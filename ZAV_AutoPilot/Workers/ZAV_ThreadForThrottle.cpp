/*
 * Runs throttle presses on a thread of their own. The render window comes from the last API record
 * received. Each press message is clamped, timed and sent as a key down and a key up, and
 * afterwards the flying thread's busy counter is lowered. A missing window, process or process
 * times is thrown as a ZAV_ErrorType, which the handler turns into a message to the main window.
 */
#include "ZAV_AutoPilot/Workers/ZAV_ThreadForThrottle.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/Speaker.h"
#include "ZAV_Platform/Core/Window.h"

using platform::LPARAM;
using platform::WPARAM;

const platform::CRuntimeClass ZAV_ThreadForThrottle::classZAV_ThreadForThrottle{
    "ZAV_ThreadForThrottle", &platform::CreateThreadObject<ZAV_ThreadForThrottle>};

namespace {

bool Beeps() { return ZAV_BeepsEnabled.load(); }

struct ZAV_ProcessCloser {
  // Closes the process handle when the owning pointer leaves scope, also when a press throws.
  void operator()(platform::HPROCESS process) const { platform::CloseHandle(process); }
};
using ZAV_ProcessHandle = std::unique_ptr<platform::ProcessHandleObject, ZAV_ProcessCloser>;

}  // namespace

void ZAV_ThreadForThrottle::ZAV_SetMainWindow(platform::CWnd* pMainWindow) { ZAV_pCWnd_MainWindow = pMainWindow; }

const platform::ThreadMessageMap* ZAV_ThreadForThrottle::GetMessageMap() const {
  static const platform::ThreadMessageEntry entries[] = {
      platform::ON_THREAD_MESSAGE(ZAV_MSG_APIVALUES, &ZAV_ThreadForThrottle::ZAV_OnAPIValues),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_THROTTLE_PRESS, &ZAV_ThreadForThrottle::ZAV_OnPress),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_THROTTLE_BUSY_COUNTER, &ZAV_ThreadForThrottle::ZAV_OnBusyCounter),
  };
  static const platform::ThreadMessageMap map{ZAV_Thread::GetMessageMap(), entries};
  return &map;
}

void ZAV_ThreadForThrottle::ZAV_OnAPIValues(WPARAM wParam, LPARAM /*lParam*/) {
  // A torn copy is dropped; the next reading brings the window again.
  ZAV_InterlockedObject<ZAV_APIValues>::ZAV_FromWParam(wParam)->ZAV_Read(ZAV_vZAV_APIValues);
}

void ZAV_ThreadForThrottle::ZAV_OnBusyCounter(WPARAM wParam, LPARAM /*lParam*/) {
  // The counter is owned by the sender and only its address is kept. Until this message arrives,
  // presses lower no counter.
  ZAV_pZAV_InterlockedLong_ThrottleBusy = reinterpret_cast<ZAV_InterlockedLong*>(wParam);
}

void ZAV_ThreadForThrottle::ZAV_OnPress(WPARAM wParam, LPARAM /*lParam*/) {
  try {
    // The signed press time travels through the unsigned WPARAM and is turned back into a signed
    // value here.
    ZAV_Press(static_cast<int>(static_cast<long>(wParam)));
  } catch (ZAV_ErrorType error) {
    if (ZAV_pCWnd_MainWindow != nullptr) {
      ZAV_pCWnd_MainWindow->PostMessage(ZAV_MSG_THROTTLE_ERROR, static_cast<WPARAM>(error), 0);
    }
  }
  // Also after a failed press: the flying thread orders nothing while the
  // counter is up.
  if (ZAV_pZAV_InterlockedLong_ThrottleBusy != nullptr) {
    ZAV_pZAV_InterlockedLong_ThrottleBusy->ZAV_Add(-1);
  }
}

void ZAV_ThreadForThrottle::ZAV_Press(int milliseconds) {
  // Example: 80 becomes 50 and -80 becomes -50. With beeps on, the second beep's pitch tells the
  // clamped time: 50 gives 1100 Hz.
  const int t = std::clamp(milliseconds, -ZAV_LongestPressMilliseconds, ZAV_LongestPressMilliseconds);
  if (Beeps()) {
    platform::Beep(600, 25);
    platform::Beep(static_cast<platform::DWORD>(t * 10 + 600), 25);
  }
  // Zero counts as less power: t = 0 presses Page Down for 0 ms.
  const bool morePower = t >= 1;
  const platform::UINT key = morePower ? platform::VK_PRIOR : platform::VK_NEXT;
  const auto pressMilliseconds = static_cast<platform::DWORD>(std::abs(t));
  const platform::DWORD firstTone = morePower ? 400 : 600;
  const platform::DWORD secondTone = morePower ? 600 : 400;

  // The window from the last record received, which is 0 until a record carrying one arrives.
  const platform::HWND window = ZAV_vZAV_APIValues.RenderWindow;
  if (window == 0) {
    throw ZAV_ERROR_BAD_GE_RENDER_WINDOW;
  }
  platform::DWORD processId = 0;
  platform::GetWindowThreadProcessId(window, &processId);
  const ZAV_ProcessHandle process(platform::OpenProcess(ZAV_ProcessAccess, 0, processId));
  if (!process) {
    throw ZAV_ERROR_BAD_GE_PROCESS;
  }
  if (Beeps()) {
    platform::Beep(firstTone, pressMilliseconds);
  }
  // Read once before the key goes down, so that the stored times are fresh and the first check
  // after a wait counts only time used during the press.
  ZAV_ProcessWasBusy(process.get());
  platform::PostMessage(window, platform::WM_KEYDOWN, key, 0);
  try {
    // Example: a 20 ms press to a simulator that stays idle sleeps 10 times, 200 ms in all, before
    // the key comes up.
    for (int wait = 0; wait < ZAV_MostWaits; ++wait) {
      platform::Sleep(pressMilliseconds);
      if (ZAV_ProcessWasBusy(process.get())) {
        break;
      }
    }
  } catch (ZAV_ErrorType) {
    // A key left down would run the throttle to its stop.
    platform::PostMessage(window, platform::WM_KEYUP, key, ZAV_KeyUpLParam);
    // Rethrown so that ZAV_OnPress reports it to the main window.
    throw;
  }
  // WM_KEYUP's lParam with bits 30 and 31 set: the key was down and is now being released.
  platform::PostMessage(window, platform::WM_KEYUP, key, ZAV_KeyUpLParam);
  if (Beeps()) {
    platform::Beep(secondTone, pressMilliseconds);
  }
}

bool ZAV_ThreadForThrottle::ZAV_ProcessWasBusy(platform::HPROCESS process) {
  platform::FILETIME creation;
  platform::FILETIME exit;
  platform::FILETIME kernel;
  platform::FILETIME user;
  if (platform::GetProcessTimes(process, &creation, &exit, &kernel, &user) == 0) {
    throw ZAV_ERROR_BAD_GE_PROCESS_TIMES;
  }
  // The low words' changes, wrapping as the words do.
  const platform::DWORD used =
      (kernel.dwLowDateTime - ZAV_KernelTime.dwLowDateTime) + (user.dwLowDateTime - ZAV_UserTime.dwLowDateTime);
  // Stored on every call, so each check measures only the time since the one before.
  ZAV_KernelTime = kernel;
  ZAV_UserTime = user;
  return used != 0;
}

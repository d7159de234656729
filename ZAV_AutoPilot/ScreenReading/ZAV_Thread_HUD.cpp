/*
 * Runs the HUD reading thread. Command and API-value records arrive as messages and pick the
 * render window; when the mode asks for flying or measuring, the thread finds the HUD and starts a
 * timer. Each timer tick scans every instrument through ZAV_vZAV_HUDReaders and publishes the
 * filled record to the main window and the flying thread. Work moves through idle, starting,
 * running, stopping and stopped, and only ticks in the running state read the screen. Replay,
 * show-areas and show-point messages reuse the same readers off the tick path.
 */
#include "ZAV_AutoPilot/ScreenReading/ZAV_Thread_HUD.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ZAVLIB/ZAV_BeepTheNumber.h"
#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAVLIB/ZAV_ScopedBeep.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_GainPresets.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Speaker.h"

using platform::LPARAM;
using platform::WPARAM;

// Pairs the class name with a factory that creates a ZAV_Thread_HUD, so the platform can build the
// thread object from its runtime class.
const platform::CRuntimeClass ZAV_Thread_HUD::classZAV_Thread_HUD{"ZAV_Thread_HUD",
                                                                  &platform::CreateThreadObject<ZAV_Thread_HUD>};

namespace {

bool Beeps() { return ZAV_BeepsEnabled.load(); }

// The speaker takes 37 .. 32767 Hz; a tick that comes early would ask for less.
platform::DWORD ToneOf(long long frequency) {
  // Example: a tick 400 ms early gives 400 - 400 = 0, which is clamped up to 37 Hz.
  return static_cast<platform::DWORD>(std::clamp<long long>(frequency, 37, 32767));
}

}  // namespace

ZAV_Thread_HUD::ZAV_Thread_HUD() : ZAV_vZAV_HUDReaders(&ZAV_vZAV_MatchCharacters) {
  // When the readers lose the render window, the COM API side is woken, but only if
  // ZAV_SetListeners supplied a callback.
  ZAV_vZAV_HUDReaders.ZAV_OnRenderWindowLost = [this] {
    if (ZAV_WakeUpCOMAPI) {
      ZAV_WakeUpCOMAPI();
    }
  };
  // Character bitmaps are loaded once here, before any message can ask for a reading.
  ZAV_vZAV_MatchCharacters.ZAV_LoadBitmaps();
}

void ZAV_Thread_HUD::ZAV_SetListeners(platform::CWnd* pMainWindow, platform::CWinThread* pFlyingThread,
                                      std::function<void()> wakeUpCOMAPI) {
  ZAV_pCWnd_MainWindow = pMainWindow;
  ZAV_pCWinThread_FlyThePlane = pFlyingThread;
  ZAV_WakeUpCOMAPI = std::move(wakeUpCOMAPI);
}

bool ZAV_Thread_HUD::ZAV_PostReplayImage(platform::CWinThread* pHUDThread, int kind, const std::string& fileName) {
  // The string travels as a raw pointer in lParam. If posting fails, it is freed here; otherwise
  // ownership passes to ZAV_OnReplayImage.
  auto owned = std::make_unique<std::string>(fileName);
  if (!pHUDThread->PostThreadMessage(ZAV_MSG_REPLAY_IMAGE, static_cast<WPARAM>(kind),
                                     reinterpret_cast<LPARAM>(owned.get()))) {
    return false;
  }
  owned.release();  // the handler deletes it
  return true;
}

bool ZAV_Thread_HUD::InitInstance() {
  SetThreadPriority(platform::THREAD_PRIORITY_TIME_CRITICAL);
  return ZAV_Thread::InitInstance();
}

int ZAV_Thread_HUD::ExitInstance() {
  // The timer is stopped before base cleanup so no further ticks are posted to a thread that is
  // exiting.
  ZAV_TickTimer.ZAV_Stop();
  return ZAV_Thread::ExitInstance();
}

const platform::ThreadMessageMap* ZAV_Thread_HUD::GetMessageMap() const {
  static const platform::ThreadMessageEntry entries[] = {
      platform::ON_THREAD_MESSAGE(ZAV_MSG_HUD_TICK, &ZAV_Thread_HUD::ZAV_OnTick),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_COMMANDS, &ZAV_Thread_HUD::ZAV_OnCommands),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_APIVALUES, &ZAV_Thread_HUD::ZAV_OnAPIValues),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_REPLAY_IMAGE, &ZAV_Thread_HUD::ZAV_OnReplayImage),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_SHOW_AREAS, &ZAV_Thread_HUD::ZAV_OnShowAreas),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_SHOW_POINT, &ZAV_Thread_HUD::ZAV_OnShowPoint),
  };
  // Chains to the base map, so messages not listed above fall through to ZAV_Thread's handlers.
  static const platform::ThreadMessageMap map{ZAV_Thread::GetMessageMap(), entries};
  return &map;
}

void ZAV_Thread_HUD::ZAV_TakeRenderHwnd() {
  // A window named in the commands wins; a zero there falls back to the window the API values
  // report.
  const platform::HWND picked = ZAV_vZAV_AutopilotCommand.ZAV_GoogleEarthWindow().ZAV_GetTheValue();
  GoogleEarth_RenderHwnd = picked != 0 ? picked : ZAV_vZAV_APIValues.RenderWindow;
}

void ZAV_Thread_HUD::ZAV_OnCommands(WPARAM wParam, LPARAM /*lParam*/) {
  // A copy torn by a write under way is dropped; the sender sends again.
  if (!ZAV_vZAV_AutopilotCommand.ZAV_MergeFrom(*ZAV_InterlockedObject<ZAV_AutopilotCommand>::ZAV_FromWParam(wParam))) {
    return;
  }
  ZAV_TakeRenderHwnd();
  ZAV_StartOrStop();
}

void ZAV_Thread_HUD::ZAV_OnAPIValues(WPARAM wParam, LPARAM /*lParam*/) {
  ZAV_APIValues copy;
  // The shared record is read into a local copy first, so a failed read leaves the stored values
  // unchanged.
  if (!ZAV_InterlockedObject<ZAV_APIValues>::ZAV_FromWParam(wParam)->ZAV_Read(copy)) {
    return;
  }
  ZAV_vZAV_APIValues = copy;
  ZAV_TakeRenderHwnd();
  ZAV_StartOrStop();
}

void ZAV_Thread_HUD::ZAV_StartOrStop() {
  const int mode = ZAV_vZAV_AutopilotCommand.ZAV_Mode().ZAV_GetTheValue();
  const long state = ZAV_GetState();
  // Starting is tried only from idle, so further records during measuring do nothing; stopping
  // only moves running to stopping.
  if ((mode == ZAV_MODE_FLYING || mode == ZAV_MODE_MEASURING) && state == ZAV_THREADSTATE_IDLE) {
    ZAV_StartMeasuring();
  } else if (mode == ZAV_MODE_STOPPED && state == ZAV_THREADSTATE_RUNNING) {
    // The next tick ends the work.
    ZAV_AdvanceState(ZAV_THREADSTATE_STOPPING);
  }
}

void ZAV_Thread_HUD::ZAV_StartMeasuring() {
  int resultCode = 0;
  if (!ZAV_vZAV_HUDReaders.ZAV_FindHUD(GoogleEarth_RenderHwnd, ZAV_vZAV_Thread_HUD_Stuff, resultCode)) {
    // Still idle: the next record tries again.
    if (Beeps()) {
      ZAV_BeepTheNumber("20");
    }
    return;
  }
  if (Beeps()) {
    platform::Beep(400, 20);
  }
  // Counters and the start time are reset before the timer starts, so the lateness tone measures
  // from this moment.
  ZAV_BusyCounter.ZAV_Set(0);
  ZAV_CycleCounter = 0;
  ZAV_StartOfMeasuring.ZAV_SetToNow();
  if (Beeps()) {
    platform::Beep(400, 20);
  }
  ZAV_AdvanceState(ZAV_THREADSTATE_STARTING);
  // The timer posts ZAV_MSG_HUD_TICK to this thread every ZAV_TickMilliseconds.
  ZAV_TickTimer.ZAV_Start(this, ZAV_TickMilliseconds, ZAV_MSG_HUD_TICK, 0, 0);
  if (ZAV_TickTimer.ZAV_IsRunning()) {
    ZAV_AdvanceState(ZAV_THREADSTATE_RUNNING);
    return;
  }
  // Through the remaining states back to idle.
  ZAV_AdvanceState(ZAV_THREADSTATE_RUNNING);
  ZAV_AdvanceState(ZAV_THREADSTATE_STOPPING);
  ZAV_EndWork();
  if (Beeps()) {
    ZAV_BeepTheNumber("42");
  }
}

void ZAV_Thread_HUD::ZAV_EndWork() {
  // The timer is stopped first, then the busy count is zeroed so the next start begins with no
  // pending passes; the state then goes to stopped and returns from there.
  ZAV_TickTimer.ZAV_Stop();
  ZAV_BusyCounter.ZAV_Set(0);
  ZAV_AdvanceState(ZAV_THREADSTATE_STOPPED);
  ZAV_ReturnFromStopped();
}

void ZAV_Thread_HUD::ZAV_OnTick(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // The window is taken again on every tick because a newer record may name a different window.
  ZAV_TakeRenderHwnd();
  const long state = ZAV_GetState();
  // A stop requested by ZAV_StartOrStop is carried out here, on the thread's own tick.
  if (state == ZAV_THREADSTATE_STOPPING) {
    ZAV_EndWork();
    return;
  }
  if (state != ZAV_THREADSTATE_RUNNING) {
    return;
  }
  const ZAV_ScopedBeep tickBeep(Beeps(), 200);
  ++ZAV_CycleCounter;
  if (Beeps()) {
    // The second tone rises by a hertz for every millisecond the tick is late.
    ZAV_TimeStamp now;
    now.ZAV_SetToNow();
    const auto elapsedMs = static_cast<long long>(std::trunc(now.ZAV_Difference(ZAV_StartOfMeasuring) * 1000.0));
    // Example: on the 10th tick with a 100 ms period and 1030 ms elapsed, lateness is 30, so the
    // second tone is 430 Hz.
    const long long lateness = elapsedMs - static_cast<long long>(ZAV_CycleCounter) * ZAV_TickMilliseconds;
    platform::Beep(400, 20);
    platform::Beep(ToneOf(400 + lateness), 20);
  }
  // If the count was already non-zero, a pass is under way and this tick only adds to it. The loop
  // below repeats the scan once for each added tick until the count falls back to zero.
  if (ZAV_BusyCounter.ZAV_Increment() != 1) {
    return;
  }
  do {
    // An error ends this cycle only: the counter still comes down, and the
    // next tick tries again.
    try {
      ZAV_ScanHUD();
    } catch (ZAV_ErrorType error) {
      // Both error kinds reach the main window as ZAV_MSG_ERROR, with the code in wParam.
      ZAV_PostError(error);
    } catch (int error) {
      ZAV_PostError(error);
    }
  } while (ZAV_BusyCounter.ZAV_Add(-1) != 0);
}

void ZAV_Thread_HUD::ZAV_PostError(int error) {
  // With no main window set, the error is dropped.
  if (ZAV_pCWnd_MainWindow != nullptr) {
    ZAV_pCWnd_MainWindow->PostMessage(ZAV_MSG_ERROR, static_cast<WPARAM>(error), 0);
  }
}

void ZAV_Thread_HUD::ZAV_ScanHUD() {
  ZAV_Thread_HUD_Stuff& record = ZAV_vZAV_Thread_HUD_Stuff;
  // Flags are cleared first so the record shows only what this cycle read; with scanning disabled,
  // nothing is set and nothing is published.
  record.ZAV_ClearFlags();
  if (ZAV_ScanHUDEnabled.load()) {
    // Sets the HUD up again if the window moved (ZAV_ErrorType 4 if it is
    // gone), stamps the record and reads every instrument.
    ZAV_vZAV_HUDReaders.ZAV_ReadHUD(GoogleEarth_RenderHwnd, record, [] {
      ZAV_TimeStamp stamp;
      stamp.ZAV_SetToNow();
      return stamp.ZAV_GetSeconds();
    });
    // A speed read from the HUD retunes the sensitivity, and the changed commands are republished
    // to the main window.
    if (record.ZAV_HasSpeed && ZAV_AutoSensitivityEnabled.load()) {
      ZAV_SetSensitivityFromSpeed(ZAV_vZAV_AutopilotCommand, record.ZAV_Measured_HUD_Speed);
      ZAV_vZAV_AutopilotCommand.ZAV_Publish(ZAV_PublishedCommands);
      if (ZAV_pCWnd_MainWindow != nullptr) {
        ZAV_pCWnd_MainWindow->PostMessage(ZAV_MSG_COMMANDS, ZAV_PublishedCommands.ZAV_AsWParam(), 0);
      }
    }
  }
  if (!record.ZAV_HasAnything()) {
    return;
  }
  // The record is written into the shared interlocked object, and both receivers get that object's
  // address in wParam.
  ZAV_PublishedHUDStuff.ZAV_Write(record);
  if (ZAV_pCWnd_MainWindow != nullptr) {
    ZAV_pCWnd_MainWindow->PostMessage(ZAV_MSG_HUDVALUES, ZAV_PublishedHUDStuff.ZAV_AsWParam(), 0);
  }
  if (ZAV_pCWinThread_FlyThePlane != nullptr) {
    ZAV_pCWinThread_FlyThePlane->PostThreadMessage(ZAV_MSG_HUDVALUES, ZAV_PublishedHUDStuff.ZAV_AsWParam(), 0);
  }
}

void ZAV_Thread_HUD::ZAV_OnReplayImage(WPARAM wParam, LPARAM lParam) {
  // Taking ownership at once frees the string on every exit path, including the early returns and
  // caught errors.
  const std::unique_ptr<std::string> fileName(reinterpret_cast<std::string*>(lParam));
  ZAV_TakeRenderHwnd();
  // The readers have their rectangles only once the HUD was found.
  if (fileName == nullptr || !ZAV_HUDIsSetUp()) {
    return;
  }
  using Reader = ZAV_HUDReaders::ZAV_Reader;
  auto reader = [this](Reader r) -> ZAV_ReadScreenHelper& { return ZAV_vZAV_HUDReaders.ZAV_GetReader(r); };
  // The reading serves the dump and the diagnostics; its value is not used.
  double value = 0.0;
  try {
    // An unknown kind reads nothing; the string is still freed.
    switch (static_cast<int>(wParam)) {
      case ZAV_REPLAY_ALTITUDE:
        reader(ZAV_HUDReaders::ZAV_AltitudeReader).ZAV_ReadTape(value, *fileName);
        break;
      case ZAV_REPLAY_BANK_TOP:
        reader(ZAV_HUDReaders::ZAV_BankTopReader).ZAV_ReadBank(value, *fileName, ZAV_BankPatternTop);
        break;
      case ZAV_REPLAY_BANK_BOTTOM:
        reader(ZAV_HUDReaders::ZAV_BankBottomReader).ZAV_ReadBank(value, *fileName, ZAV_BankPatternBottom);
        break;
      case ZAV_REPLAY_BANK_LEFT:
        reader(ZAV_HUDReaders::ZAV_BankLeftReader).ZAV_ReadBank(value, *fileName, ZAV_BankPatternLeft);
        break;
      case ZAV_REPLAY_BANK_RIGHT:
        reader(ZAV_HUDReaders::ZAV_BankRightReader).ZAV_ReadBank(value, *fileName, ZAV_BankPatternRight);
        break;
      case ZAV_REPLAY_SPEED:
        reader(ZAV_HUDReaders::ZAV_SpeedReader).ZAV_ReadTape(value, *fileName);
        break;
      case ZAV_REPLAY_VERTICAL_SPEED:
        reader(ZAV_HUDReaders::ZAV_VerticalSpeedReader).ZAV_ReadWholeAreaNumber(value, *fileName);
        break;
      default:
        break;
    }
  } catch (ZAV_ErrorType error) {
    ZAV_PostError(error);
  } catch (int error) {
    ZAV_PostError(error);
  }
}

void ZAV_Thread_HUD::ZAV_OnShowAreas(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  ZAV_TakeRenderHwnd();
  if (GoogleEarth_RenderHwnd == 0 || !ZAV_HUDIsSetUp()) {
    return;
  }
  // Passing false leaves each area complemented, so a second request complements it again and
  // restores the window.
  for (int r = 0; r < ZAV_HUDReaders::ZAV_SpareReader; ++r) {
    ZAV_vZAV_HUDReaders.ZAV_GetReader(static_cast<ZAV_HUDReaders::ZAV_Reader>(r))
        .ZAV_ShowArea(GoogleEarth_RenderHwnd, false);
  }
}

void ZAV_Thread_HUD::ZAV_OnShowPoint(WPARAM wParam, LPARAM lParam) {
  ZAV_TakeRenderHwnd();
  if (GoogleEarth_RenderHwnd == 0) {
    return;
  }
  // x is carried in wParam; casting it through the signed LPARAM first keeps a negative x
  // negative.
  ZAV_ReadScreenHelper::ZAV_ShowPoint(GoogleEarth_RenderHwnd, static_cast<int>(static_cast<platform::LPARAM>(wParam)),
                                      static_cast<int>(lParam));
}

/*
 * Runs the automation-interface reading as a cycle it posts to itself. A command record with mode
 * 0 or 1 initialises COM, creates the application object and posts the first cycle. Each cycle
 * reads, publishes, and then waits on the wake-up event until the period ends, a wake-up comes, a
 * stop is taken or the quit message is waiting. The state goes from idle to starting on creation,
 * to running at the first cycle, to stopping on a stop order, and back to idle through stopped
 * when the next cycle releases COM. The working record stays on this thread; others receive the
 * address of an interlocked copy.
 */
#include "ZAV_AutoPilot/Workers/ZAV_Thread_COMAPI.h"

#include <cstdint>
#include <initializer_list>
#include <span>

#include "ZAVLIB/ZAV_ScopedBeep.h"
#include "ZAVLIB/ZAV_TimeStamp.h"
#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"
#include "ZAV_AutoPilot/Flying/ZAV_EstimatePosition.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_AutoPilot/Workers/ZAV_CameraRead.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/Speaker.h"
#include "ZAV_Platform/Core/Thread.h"

using platform::LPARAM;
using platform::WPARAM;

const platform::CRuntimeClass ZAV_Thread_COMAPI::classZAV_Thread_COMAPI{
    "ZAV_Thread_COMAPI", &platform::CreateThreadObject<ZAV_Thread_COMAPI>};

namespace {

// In-process server, in-process handler, local server.
constexpr platform::DWORD ZAV_SERVER_CONTEXT =
    platform::CLSCTX_INPROC_SERVER | platform::CLSCTX_INPROC_HANDLER | platform::CLSCTX_LOCAL_SERVER;
// PeekMessage's window for thread messages only.
constexpr platform::HWND ZAV_THREAD_MESSAGES = 0xFFFFFFFFu;

bool Beeps() { return ZAV_BeepsEnabled.load(); }

// Only S_OK counts; other success codes such as S_FALSE are treated as failure.
bool Succeeded(platform::HRESULT result) { return result == platform::S_OK; }

}  // namespace

// Created here so that InitInstance can hand a copy of the shared pointer to the waker.
ZAV_Thread_COMAPI::ZAV_Thread_COMAPI() : ZAV_pCEvent_WakeUp(std::make_shared<platform::CEvent>(false, false)) {}

void ZAV_Thread_COMAPI::ZAV_SetListeners(platform::CWnd* pWindow, platform::CWinThread* pFlyingThread,
                                         platform::CWinThread* pThrottleThread, platform::CWinThread* pHUDThread) {
  ZAV_pCWnd_MainWindow = pWindow;
  ZAV_pCWinThread_FlyThePlane = pFlyingThread;
  ZAV_pCWinThread_Throttle = pThrottleThread;
  ZAV_pCWinThread_HUD = pHUDThread;
}

void ZAV_Thread_COMAPI::ZAV_WakeUp() {
  // Set before the event, so the reading that follows this wake-up already asks for the render
  // window again.
  ZAV_RefreshRenderWindow.store(true);
  if (Beeps()) {
    platform::Beep(800, 50);
  }
  // The flag carries the wake-up past the wait's ResetEvent: the wait checks it after every reset,
  // so an event cleared by that reset is not missed.
  ZAV_WokenUp.store(true);
  // Not PulseEvent: a wake-up between the wait's last look and its block
  // would be lost. The wait resets the event itself when it begins.
  ZAV_pCEvent_WakeUp->SetEvent();
  if (Beeps()) {
    platform::Beep(1200, 50);
  }
}

bool ZAV_Thread_COMAPI::InitInstance() {
  // Every post to this thread sets the event, so that a stop order or the
  // quit message does not sit in the queue behind a ten-second wait.
  platform::SetThreadWaker(m_nThreadID, [wakeUp = ZAV_pCEvent_WakeUp] { wakeUp->SetEvent(); });
  return ZAV_Thread::InitInstance();
}

int ZAV_Thread_COMAPI::ExitInstance() {
  // Removed before COM is released, so later posts no longer set the event; the event itself lives
  // as long as any copy of the shared pointer.
  platform::SetThreadWaker(m_nThreadID, nullptr);
  // Covers a quit that came while running, when ZAV_EndWork never ran.
  ZAV_ReleaseCOM();
  return ZAV_Thread::ExitInstance();
}

const platform::ThreadMessageMap* ZAV_Thread_COMAPI::GetMessageMap() const {
  static const platform::ThreadMessageEntry entries[] = {
      platform::ON_THREAD_MESSAGE(ZAV_MSG_COMAPI_CYCLE, &ZAV_Thread_COMAPI::ZAV_OnCycle),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_COMMANDS, &ZAV_Thread_COMAPI::ZAV_OnCommands),
  };
  static const platform::ThreadMessageMap map{ZAV_Thread::GetMessageMap(), entries};
  return &map;
}

void ZAV_Thread_COMAPI::ZAV_OnCommands(WPARAM wParam, LPARAM /*lParam*/) {
  // A torn copy is dropped; the sender sends again.
  if (!ZAV_vZAV_AutopilotCommand.ZAV_MergeFrom(*ZAV_InterlockedObject<ZAV_AutopilotCommand>::ZAV_FromWParam(wParam))) {
    return;
  }
  const int mode = ZAV_vZAV_AutopilotCommand.ZAV_Mode().ZAV_GetTheValue();
  const long state = ZAV_GetState();
  // Example: mode 1 while idle starts the work, and mode 1 while running does nothing. Mode 2
  // while still starting is ignored, since only a running thread is stopped.
  if ((mode == ZAV_MODE_FLYING || mode == ZAV_MODE_MEASURING) && state == ZAV_THREADSTATE_IDLE) {
    ZAV_StartWork();
  } else if (mode == ZAV_MODE_STOPPED && state == ZAV_THREADSTATE_RUNNING) {
    // The next cycle releases COM.
    ZAV_AdvanceState(ZAV_THREADSTATE_STOPPING);
    ZAV_WakeUp();
  }
}

void ZAV_Thread_COMAPI::ZAV_StartWork() {
  // Every start initialises COM on this thread; ZAV_COMInitialised makes the matching uninitialise
  // happen once.
  platform::CoInitialize(nullptr);
  ZAV_COMInitialised = true;
  // Without a server the pointer stays null: the thread cycles and reads nothing.
  void* object = nullptr;
  platform::CoCreateInstance(platform::CLSID_ApplicationGE, nullptr, ZAV_SERVER_CONTEXT, platform::IID_IApplicationGE,
                             &object);
  ZAV_pIApplicationGE = platform::ComPtr<platform::IApplicationGE>(static_cast<platform::IApplicationGE*>(object));
  // Starting is entered only after creation has been tried; the posted cycle then makes the state
  // running.
  ZAV_AdvanceState(ZAV_THREADSTATE_STARTING);
  PostThreadMessage(ZAV_MSG_COMAPI_CYCLE, 0, 0);
}

void ZAV_Thread_COMAPI::ZAV_EndWork() {
  ZAV_AdvanceState(ZAV_THREADSTATE_STOPPED);
  // Stopped is passed straight through back to idle, so a later mode 0 or 1 can start again.
  ZAV_ReturnFromStopped();
  ZAV_ReleaseCOM();
}

void ZAV_Thread_COMAPI::ZAV_ReleaseCOM() {
  ZAV_pIApplicationGE.Reset();
  if (ZAV_COMInitialised) {
    platform::CoUninitialize();
    ZAV_COMInitialised = false;
  }
}

void ZAV_Thread_COMAPI::ZAV_OnCycle(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // A cycle left in the queue after a stop, or arriving before a start, finds the state idle and
  // does nothing.
  switch (ZAV_GetState()) {
    case ZAV_THREADSTATE_STARTING:
      ZAV_AdvanceState(ZAV_THREADSTATE_RUNNING);
      break;
    case ZAV_THREADSTATE_RUNNING:
      break;
    case ZAV_THREADSTATE_STOPPING:
      ZAV_EndWork();
      return;
    default:
      return;
  }
  // However many cycle messages were posted, one reading runs.
  platform::MSG msg;
  while (platform::PeekMessage(&msg, ZAV_THREAD_MESSAGES, ZAV_MSG_COMAPI_CYCLE, ZAV_MSG_COMAPI_CYCLE,
                               platform::PM_REMOVE)) {
  }
  ZAV_ReadAPI();
  if (Beeps()) {
    platform::Beep(400, 50);
  }
  // The wait also takes command messages, so the state may be stopping when it returns; the cycle
  // posted next then ends the work.
  const bool goOn = ZAV_WaitForNextCycle();
  if (Beeps()) {
    platform::Beep(600, 50);
  }
  if (goOn) {
    // Not posted when quit is waiting, so the quit message comes next and no further reading runs.
    PostThreadMessage(ZAV_MSG_COMAPI_CYCLE, 0, 0);
  }
}

bool ZAV_Thread_COMAPI::ZAV_WaitForNextCycle() {
  // Example: the normal 10000 ms gives 10,000,000,000 ns. Widening to 64 bits before multiplying
  // keeps the product from overflowing.
  const std::int64_t period =
      static_cast<std::int64_t>(ZAV_FastCOMAPI.load() ? ZAV_FastCycleMilliseconds : ZAV_CycleMilliseconds) * 1000000;
  platform::Clock& clock = platform::CurrentClock();
  const std::int64_t deadline = clock.NowNanoseconds() + period;
  // A wake-up that came during the reading is not carried into this wait.
  ZAV_WokenUp.store(false);
  for (;;) {
    // Reset before each look at the flag and the queue, so anything that sets the event after this
    // point ends the wait below at once.
    ZAV_pCEvent_WakeUp->ResetEvent();
    if (ZAV_WokenUp.load()) {
      return true;
    }
    platform::MSG msg;
    if (platform::PeekMessage(&msg, ZAV_THREAD_MESSAGES, ZAV_MSG_QUIT_THREAD, ZAV_MSG_QUIT_THREAD,
                              platform::PM_NOREMOVE)) {
      // PM_NOREMOVE leaves the quit message in the queue for the message loop to act on.
      return false;
    }
    // Orders are taken now rather than after the wait; only a stop ends it.
    while (platform::PeekMessage(&msg, ZAV_THREAD_MESSAGES, ZAV_MSG_COMMANDS, ZAV_MSG_COMMANDS, platform::PM_REMOVE)) {
      ZAV_OnCommands(msg.wParam, msg.lParam);
    }
    if (ZAV_GetState() == ZAV_THREADSTATE_STOPPING) {
      // Returns true so that the posted cycle, finding the state stopping, releases COM.
      return true;
    }
    const std::int64_t left = deadline - clock.NowNanoseconds();
    if (left <= 0) {
      return true;
    }
    // Rounded up so that the wait never ends early: 1,500,000 ns left waits 2 ms.
    const auto milliseconds = static_cast<platform::DWORD>((left + 999999) / 1000000);
    // Any other result, such as the event set by a wake-up or a post, goes round the loop again to
    // find out why.
    if (ZAV_pCEvent_WakeUp->Wait(milliseconds) == platform::WAIT_TIMEOUT) {
      return true;
    }
  }
}

void ZAV_Thread_COMAPI::ZAV_ReadAPI() {
  const ZAV_ScopedBeep readingBeep(Beeps(), 600);
  // With no application object, as after a failed creation, nothing is read or published.
  if (!ZAV_pIApplicationGE) {
    return;
  }
  ZAV_APIValues& values = ZAV_vZAV_APIValues;
  bool good = true;
  bool windowChanged = false;
  // With reading switched off, good stays false and no window is looked up, so nothing is
  // published.
  if (!ZAV_COMAPIReadingEnabled.load()) {
    good = false;
  } else {
    // The window is asked for when none is known yet or after a wake-up. The flag is cleared only
    // when a non-zero window comes back, so a failed try repeats at every reading.
    if (values.RenderWindow == 0 || ZAV_RefreshRenderWindow.load()) {
      platform::HWND window = 0;
      ZAV_pIApplicationGE->GetRenderHwnd(&window);
      if (window != 0) {
        values.RenderWindow = window;
        windowChanged = true;
        ZAV_RefreshRenderWindow.store(false);
        // The version is read only together with a newly found window.
        int major = 0;
        int minor = 0;
        int build = 0;
        ZAV_pIApplicationGE->get_VersionMajor(&major);
        ZAV_pIApplicationGE->get_VersionMinor(&minor);
        ZAV_pIApplicationGE->get_VersionBuild(&build);
        values.VersionMajor = major;
        values.VersionMinor = minor;
        values.VersionBuild = build;
      }
    }
    platform::ComPtr<platform::ICameraInfoGE> camera;
    ZAV_pIApplicationGE->GetCamera(0, camera.put());
    ZAV_TimeStamp now;
    now.ZAV_SetToNow();
    // Stamped before the probes and the camera read, and kept even when they fail.
    values.TimeOfReading = now.ZAV_GetSeconds();
    // Terrain is probed whether or not a camera came back.
    ZAV_ProbeTerrain(good);
    if (!camera) {
      good = false;
    } else {
      ZAV_ReadCamera(*camera, good);
      camera.Reset();
      if (good) {
        // Derived values are recomputed only from a fully good reading.
        ZAV_EstimatePosition(values);
      }
    }
  }
  // A reading that found the render window goes out even when it failed
  // otherwise, with the derived values of the last good one.
  if (good || windowChanged) {
    ZAV_PublishAPIValues();
  }
}

void ZAV_Thread_COMAPI::ZAV_ProbeTerrain(bool& good) {
  // Fast mode looks at 0.6, 0.8 and 1.0 of the half-height from the centre
  // until it finds terrain that is not at exactly 0.
  static constexpr int ZAV_FastProbeTenths[] = {6, 8, 10};
  static constexpr int ZAV_ProbeTenths[] = {10};
  const bool fast = ZAV_FastCOMAPI.load();
  const double side = ZAV_ProbeAboveCentre.load() ? 1.0 : -1.0;
  // Example: fast mode with the probe below the centre asks at y = -0.6, -0.8 and -1.0, while slow
  // mode asks only at -1.0.
  for (const int tenths : fast ? std::span<const int>(ZAV_FastProbeTenths) : std::span<const int>(ZAV_ProbeTenths)) {
    platform::ComPtr<platform::IPointOnTerrainGE> point;
    ZAV_pIApplicationGE->GetPointOnTerrainFromScreenCoords(0.0, side * tenths / 10.0, point.put());
    // A point that does not come back leaves the terrain altitude as it was, and the next height
    // is tried.
    if (!point) {
      continue;
    }
    double metres = 0.0;
    // Once good is false it stays false, so after any failure the loop goes through every height
    // and the last probe's altitude is kept.
    good = Succeeded(point->get_Altitude(&metres)) && good;
    point.Reset();
    ZAV_vZAV_APIValues.TerrainAltitude = metres / ZAV_MetresPerFoot;
    if (good && metres != 0.0) {
      break;
    }
  }
}

void ZAV_Thread_COMAPI::ZAV_ReadCamera(platform::ICameraInfoGE& camera, bool& good) {
  good = ZAV_ReadCameraValues(camera, ZAV_vZAV_APIValues) && good;
}

void ZAV_Thread_COMAPI::ZAV_PublishAPIValues() {
  ZAV_PublishedAPIValues.ZAV_Write(ZAV_vZAV_APIValues);
  ZAV_PublishedAPIValues.ZAV_CheckIdle();
  // The same address goes to every listener; the receiving threads read their own copies from it
  // with ZAV_Read.
  const WPARAM record = ZAV_PublishedAPIValues.ZAV_AsWParam();
  if (ZAV_pCWnd_MainWindow != nullptr) {
    ZAV_pCWnd_MainWindow->PostMessage(ZAV_MSG_APIVALUES, record, 0);
  }
  // Posted in the order flying, HUD, throttle, which differs from the order ZAV_SetListeners takes
  // them in.
  for (platform::CWinThread* listener : {ZAV_pCWinThread_FlyThePlane, ZAV_pCWinThread_HUD, ZAV_pCWinThread_Throttle}) {
    if (listener != nullptr) {
      listener->PostThreadMessage(ZAV_MSG_APIVALUES, record, 0);
    }
  }
}

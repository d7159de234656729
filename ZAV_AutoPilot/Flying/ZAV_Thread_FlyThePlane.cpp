/*
 * A message-driven thread that owns the flight control and passes records to it: HUD and COM
 * values each may run a control step, whose orders are sent first, then the command record and the
 * status are published for the main window. Buttons, sequences, merged commands and flight plans
 * reach the flight control by messages, and those that may change the command record publish it
 * right after. Shared records are copied through interlocked objects whose address travels in
 * WPARAM, and a torn read is skipped.
 */
#include "ZAV_AutoPilot/Flying/ZAV_Thread_FlyThePlane.h"

#include <optional>
#include <utility>

#include "ZAV_AutoPilot/FlightPlan/ZAV_NewFlightPlanMessage.h"
#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"

using platform::LPARAM;
using platform::WPARAM;

// Registers the class by name so the platform can create the thread object.
const platform::CRuntimeClass ZAV_Thread_FlyThePlane::classZAV_Thread_FlyThePlane{
    "ZAV_Thread_FlyThePlane", &platform::CreateThreadObject<ZAV_Thread_FlyThePlane>};

// Must come before the thread starts, since InitInstance uses the throttle thread pointer.
void ZAV_Thread_FlyThePlane::ZAV_SetListeners(platform::CWnd* pMainWindow, platform::CWinThread* pThrottleThread,
                                              platform::CWinThread* pHUDThread, std::function<void()> wakeUpCOMAPI) {
  ZAV_pCWnd_MainWindow = pMainWindow;
  ZAV_pCWinThread_Throttle = pThrottleThread;
  ZAV_vZAV_FlightOrderSender.ZAV_SetListeners(pMainWindow, pThrottleThread, pHUDThread, std::move(wakeUpCOMAPI));
}

bool ZAV_Thread_FlyThePlane::InitInstance() {
  SetThreadPriority(platform::THREAD_PRIORITY_TIME_CRITICAL);
  if (ZAV_pCWinThread_Throttle != nullptr) {
    // The throttle thread is given the address of the sender's busy counter, a member that lives
    // as long as this thread object.
    ZAV_pCWinThread_Throttle->PostThreadMessage(
        ZAV_MSG_THROTTLE_BUSY_COUNTER,
        reinterpret_cast<WPARAM>(&ZAV_vZAV_FlightOrderSender.ZAV_GetThrottleBusyCounter()), 0);
  }
  return ZAV_Thread::InitInstance();
}

const platform::ThreadMessageMap* ZAV_Thread_FlyThePlane::GetMessageMap() const {
  static const platform::ThreadMessageEntry entries[] = {
      platform::ON_THREAD_MESSAGE(ZAV_MSG_TOGGLE, &ZAV_Thread_FlyThePlane::ZAV_OnToggle),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_SEQUENCE, &ZAV_Thread_FlyThePlane::ZAV_OnSequence),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_RESET_CONTROLLER, &ZAV_Thread_FlyThePlane::ZAV_OnResetController),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_COMMANDS, &ZAV_Thread_FlyThePlane::ZAV_OnCommands),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_ONE_BYTE, &ZAV_Thread_FlyThePlane::ZAV_OnOneByte),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_HUDVALUES, &ZAV_Thread_FlyThePlane::ZAV_OnHUDValues),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_APIVALUES, &ZAV_Thread_FlyThePlane::ZAV_OnAPIValues),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_NEW_FLIGHTPLAN, &ZAV_Thread_FlyThePlane::ZAV_OnNewFlightPlan),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_START_FLIGHTPLAN, &ZAV_Thread_FlyThePlane::ZAV_OnStartFlightPlan),
      platform::ON_THREAD_MESSAGE(ZAV_MSG_RESET_SMOOTHING, &ZAV_Thread_FlyThePlane::ZAV_OnResetSmoothing),
  };
  // Messages not listed fall through to the base thread's map.
  static const platform::ThreadMessageMap map{ZAV_Thread::GetMessageMap(), entries};
  return &map;
}

void ZAV_Thread_FlyThePlane::ZAV_OnToggle(WPARAM wParam, LPARAM lParam) {
  // A nonzero lParam turns the toggle on, zero turns it off.
  if (static_cast<int>(wParam) == ZAV_ID_CIRCUIT) {
    ZAV_vZAV_FlightControl.ZAV_RequestCircuit(lParam != 0);
  } else if (static_cast<int>(wParam) == ZAV_ID_TUNE_PID) {
    ZAV_vZAV_FlightControl.ZAV_RequestTuning(lParam != 0);
  }
}

void ZAV_Thread_FlyThePlane::ZAV_OnSequence(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) == ZAV_ID_LAND) {
    ZAV_vZAV_FlightControl.ZAV_RequestLanding(lParam != 0);
  } else if (static_cast<int>(wParam) == ZAV_ID_TAKE_OFF) {
    ZAV_vZAV_FlightControl.ZAV_RequestTakeOff(lParam != 0);
  }
  // Starting or stopping a sequence can change the command record at once, so it is published
  // without waiting for the next step.
  ZAV_PublishCommandIfChanged();
}

void ZAV_Thread_FlyThePlane::ZAV_OnResetController(WPARAM wParam, LPARAM /*lParam*/) {
  // The message id offset gives the controller index: ZAV_ID_RESET_FIRST + 2 resets controller 2.
  ZAV_vZAV_FlightControl.ZAV_ResetController(static_cast<int>(wParam) - ZAV_ID_RESET_FIRST);
}

void ZAV_Thread_FlyThePlane::ZAV_OnCommands(WPARAM wParam, LPARAM /*lParam*/) {
  ZAV_AutopilotCommand received;
  // A copy torn by a write under way is dropped; the sender sends again.
  if (ZAV_InterlockedObject<ZAV_AutopilotCommand>::ZAV_FromWParam(wParam)->ZAV_Read(received)) {
    ZAV_vZAV_FlightControl.ZAV_MergeCommand(received);
  }
}

void ZAV_Thread_FlyThePlane::ZAV_OnOneByte(WPARAM wParam, LPARAM /*lParam*/) {
  std::uint8_t value = 0;
  // A torn read leaves the previous byte in place.
  if (ZAV_InterlockedObject<std::uint8_t>::ZAV_FromWParam(wParam)->ZAV_Read(value)) {
    ZAV_OneByte = value;
  }
}

void ZAV_Thread_FlyThePlane::ZAV_OnHUDValues(WPARAM wParam, LPARAM /*lParam*/) {
  ZAV_Thread_HUD_Stuff record;
  if (ZAV_InterlockedObject<ZAV_Thread_HUD_Stuff>::ZAV_FromWParam(wParam)->ZAV_Read(record)) {
    // A HUD record may or may not yield a control step; ZAV_AfterStep handles both.
    ZAV_AfterStep(ZAV_vZAV_FlightControl.ZAV_TakeHUDRecord(record));
  }
}

void ZAV_Thread_FlyThePlane::ZAV_OnAPIValues(WPARAM wParam, LPARAM /*lParam*/) {
  ZAV_APIValues values;
  if (ZAV_InterlockedObject<ZAV_APIValues>::ZAV_FromWParam(wParam)->ZAV_Read(values)) {
    ZAV_AfterStep(ZAV_vZAV_FlightControl.ZAV_TakeAPIRecord(values));
  }
}

void ZAV_Thread_FlyThePlane::ZAV_AfterStep(const std::optional<ZAV_FlightOrders>& orders) {
  // No step ran, so nothing is sent or published.
  if (!orders) {
    return;
  }
  // Orders first, then the command record, then the status, matching the order the sequence
  // outputs expect.
  ZAV_vZAV_FlightOrderSender.ZAV_Send(*orders);
  ZAV_PublishCommandIfChanged();
  ZAV_PublishStatus();
}

void ZAV_Thread_FlyThePlane::ZAV_OnNewFlightPlan(WPARAM wParam, LPARAM /*lParam*/) {
  ZAV_vZAV_FlightControl.ZAV_TakeFlightPlan(ZAV_TakeNewFlightPlan(wParam));
}

void ZAV_Thread_FlyThePlane::ZAV_OnStartFlightPlan(WPARAM wParam, LPARAM /*lParam*/) {
  ZAV_vZAV_FlightOrderSender.ZAV_Send(
      ZAV_vZAV_FlightControl.ZAV_StartFlightPlan(static_cast<int>(static_cast<LPARAM>(wParam))));
  ZAV_PublishCommandIfChanged();
}

void ZAV_Thread_FlyThePlane::ZAV_OnResetSmoothing(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  ZAV_vZAV_FlightControl.ZAV_ResetSmoothing();
}

void ZAV_Thread_FlyThePlane::ZAV_PublishCommandIfChanged() {
  // Publishing only on change avoids posting the main window an unchanged record every step.
  if (!ZAV_vZAV_FlightControl.ZAV_CommandChangedHere()) {
    return;
  }
  // The record is copied into this thread's published object, whose address the main window reads
  // from.
  ZAV_vZAV_FlightControl.ZAV_GetCommand().ZAV_Publish(ZAV_PublishedCommand);
  if (ZAV_pCWnd_MainWindow != nullptr) {
    ZAV_pCWnd_MainWindow->PostMessage(ZAV_MSG_COMMANDS, ZAV_PublishedCommand.ZAV_AsWParam(), 0);
  }
}

void ZAV_Thread_FlyThePlane::ZAV_PublishStatus() {
  // The status is written and posted after every step, changed or not.
  ZAV_PublishedStatus.ZAV_Write(ZAV_vZAV_FlightControl.ZAV_GetStatus());
  if (ZAV_pCWnd_MainWindow != nullptr) {
    ZAV_pCWnd_MainWindow->PostMessage(ZAV_MSG_FLIGHTSTATUS, ZAV_PublishedStatus.ZAV_AsWParam(), 0);
  }
}

/*
 * Acts as the message hub between five worker threads and the views. ZAV_StartUp makes the window
 * and the threads, then publishes the first command record; ZAV_ShutDown quits the threads and the
 * window, once only. In between, WindowProc sends each posted message to a handler. Reports from
 * the threads are copied out of the sender's object into this window's copy, republished in this
 * window's own object, and posted on. Orders from the views change the one command record, which
 * ZAV_SendCommands publishes and sends to the views and to three of the threads.
 */
#include "ZAV_AutoPilot/MainWindow/ZAV_MainParent_Dialog.h"

#include <initializer_list>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAVLIB/ZAV_FatalError.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_GainPresets.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_NewFlightPlanMessage.h"
#include "ZAV_Platform/Core/Speaker.h"
#include "ZAV_Platform/Core/Window.h"

namespace {

using platform::CWinThread;
using platform::HWND;
using platform::LPARAM;
using platform::LRESULT;
using platform::UINT;
using platform::WPARAM;

constexpr int kNAircraft = 3;

// Copies a record out of the sender's object into `into`; false, with `into`
// untouched, when the copy overlapped a write.
template <class T>
bool ZAV_ReadRecord(WPARAM wParam, T& into) {
  return ZAV_InterlockedObject<T>::ZAV_FromWParam(wParam)->ZAV_Read(into);
}

}  // namespace

ZAV_MainParent_Dialog::ZAV_MainParent_Dialog(const ZAV_WorkerThreadClasses& classes, ZAV_FlightDataRecorder& recorder)
    : ZAV_vZAV_WorkerThreadClasses(classes), ZAV_rZAV_FlightDataRecorder(recorder) {}

ZAV_MainParent_Dialog::~ZAV_MainParent_Dialog() { ZAV_ShutDown(); }

void ZAV_MainParent_Dialog::ZAV_StartUp() {
  // Start-up runs once for each object. The flag is never cleared, so a second call fails this
  // check, even one made after ZAV_ShutDown.
  ZAV_CHECK(!ZAV_StartedUp);
  ZAV_StartedUp = true;
  if (m_hWnd == 0) {
    Create("Ornavel");
  }
  // The handle is registered before any thread exists, so that every thread can post to this
  // window from its first message on.
  ZAV_SetMainWindow(m_hWnd);
  ZAV_MakeThreads();
  // The "High" preset and the slider's transparency go into the record before its first sending.
  // That way the threads resumed in ZAV_MakeThreads receive a record that already holds them.
  ZAV_SetGainsHigh(ZAV_vZAV_AutopilotCommand);
  ZAV_ApplyTransparency(ZAV_vZAV_AutopilotCommand.ZAV_Transparency().ZAV_GetTheValue());
  ZAV_SendCommands();
  // The diagnostic view gets this window's starting copies of the HUD, API and flight status
  // records before any thread has reported.
  ZAV_SendRecordsToDiagnosticView();
}

void ZAV_MainParent_Dialog::ZAV_MakeThreads() {
  const ZAV_WorkerThreadClasses& classes = ZAV_vZAV_WorkerThreadClasses;
  // By ZAV_WorkerN.
  const struct {
    const platform::CRuntimeClass* threadClass;
    platform::DWORD createFlags;
  } workers[ZAV_NWORKERS] = {
      {classes.ZAV_pCOMAPIClass, platform::CREATE_SUSPENDED},
      {classes.ZAV_pHUDClass, platform::CREATE_SUSPENDED},
      {classes.ZAV_pFlyThePlaneClass, platform::CREATE_SUSPENDED},
      {classes.ZAV_pThrottleClass, 0},
      {classes.ZAV_pMarkerTonesClass, 0},
  };
  for (int workerN = 0; workerN < ZAV_NWORKERS; ++workerN) {
    // Each slot must still be empty, so a set of threads is never made over an earlier one.
    ZAV_CHECK(ZAV_Threads[workerN] == nullptr);
    CWinThread* made = platform::AfxBeginThread(workers[workerN].threadClass, platform::THREAD_PRIORITY_NORMAL, 0,
                                                workers[workerN].createFlags);
    // Without its threads the program can do nothing at all.
    ZAV_CHECK(made != nullptr);
    ZAV_Threads[workerN] = made;
  }
  // ZAV_Introduce gets all five pointers before the loop below resumes the suspended threads.
  classes.ZAV_Introduce(this, ZAV_Threads[ZAV_WORKER_COMAPI], ZAV_Threads[ZAV_WORKER_HUD],
                        ZAV_Threads[ZAV_WORKER_FLYTHEPLANE], ZAV_Threads[ZAV_WORKER_THROTTLE],
                        ZAV_Threads[ZAV_WORKER_MARKERTONES]);
  for (CWinThread* thread : ZAV_Threads) {
    thread->ResumeThread();
  }
}

bool ZAV_MainParent_Dialog::ZAV_ShutDown() {
  // A later call, such as the destructor's after an explicit shut-down, does nothing and gives the
  // first result again. Threads that had not ended are never waited for again or deleted.
  if (ZAV_ShutDownDone) {
    return ZAV_AllThreadsEnded;
  }
  ZAV_ShutDownDone = true;
  // The HUD thread is told first, then the others in the order they were made.
  constexpr ZAV_WorkerN kQuitOrder[ZAV_NWORKERS] = {ZAV_WORKER_HUD, ZAV_WORKER_COMAPI, ZAV_WORKER_FLYTHEPLANE,
                                                    ZAV_WORKER_THROTTLE, ZAV_WORKER_MARKERTONES};
  std::array<const CWinThread*, ZAV_NWORKERS> quitting{};
  for (int k = 0; k < ZAV_NWORKERS; ++k) {
    quitting[k] = ZAV_Threads[kQuitOrder[k]];
    ZAV_PostToWorker(kQuitOrder[k], ZAV_MSG_QUIT_THREAD, 0, 0);
  }
  // Only WAIT_OBJECT_0 counts as all ended. Any other result, such as running out of
  // ZAV_EndWaitMilliseconds, keeps all five threads undeleted.
  ZAV_AllThreadsEnded = platform::WaitForThreads(quitting, ZAV_EndWaitMilliseconds) == platform::WAIT_OBJECT_0;
  if (ZAV_AllThreadsEnded) {
    for (ZAV_WorkerN workerN : kQuitOrder) {
      delete ZAV_Threads[workerN];
      ZAV_Threads[workerN] = nullptr;
    }
  }
  // The window goes last: a thread reads its handle whenever it posts to it.
  if (m_hWnd != 0 && ZAV_GetMainWindow() == m_hWnd) {
    ZAV_SetMainWindow(0);
  }
  DestroyWindow();
  return ZAV_AllThreadsEnded;
}

std::array<CWinThread*, ZAV_MainParent_Dialog::ZAV_NWORKERS> ZAV_MainParent_Dialog::ZAV_GetWorkerThreads() const {
  // Returns a copy of the array, so the caller's pointers do not change when shut-down nulls the
  // slots.
  return ZAV_Threads;
}

void ZAV_MainParent_Dialog::ZAV_ApplyTransparency(int /*alpha*/) {}

void ZAV_MainParent_Dialog::ZAV_RefreshViews(UINT /*message*/) {}

// Every receiver gets the same WPARAM, the address of ZAV_PublishedCommands, and copies the record
// out of it when it handles the message. The throttle and marker tones threads are not sent the
// record.
void ZAV_MainParent_Dialog::ZAV_SendCommands() {
  ZAV_vZAV_AutopilotCommand.ZAV_Publish(ZAV_PublishedCommands);
  const WPARAM record = ZAV_PublishedCommands.ZAV_AsWParam();
  ZAV_PostToViews(ZAV_MSG_COMMANDS, record, 0);
  for (ZAV_WorkerN workerN : {ZAV_WORKER_COMAPI, ZAV_WORKER_HUD, ZAV_WORKER_FLYTHEPLANE}) {
    ZAV_PostToWorker(workerN, ZAV_MSG_COMMANDS, record, 0);
  }
  ZAV_RefreshViews(ZAV_MSG_COMMANDS);
}

// Posts only to the diagnostic view, and is called only from ZAV_StartUp. After start-up, each
// record is sent by its own handler.
void ZAV_MainParent_Dialog::ZAV_SendRecordsToDiagnosticView() {
  ZAV_PublishedHUDStuff.ZAV_Write(ZAV_vZAV_Thread_HUD_Stuff);
  ZAV_PostToView(ZAV_DiagnosticView, ZAV_MSG_HUDVALUES, ZAV_PublishedHUDStuff.ZAV_AsWParam(), 0);
  ZAV_PublishedAPIValues.ZAV_Write(ZAV_vZAV_APIValues);
  ZAV_PostToView(ZAV_DiagnosticView, ZAV_MSG_APIVALUES, ZAV_PublishedAPIValues.ZAV_AsWParam(), 0);
  ZAV_PublishedFlightStatus.ZAV_Write(ZAV_vZAV_FlightStatus);
  ZAV_PostToView(ZAV_DiagnosticView, ZAV_MSG_FLIGHTSTATUS, ZAV_PublishedFlightStatus.ZAV_AsWParam(), 0);
}

void ZAV_MainParent_Dialog::ZAV_ToggleOption(std::atomic<bool>& option) {
  option.store(!option.load());
  ZAV_TellOptionsChanged();
}

void ZAV_MainParent_Dialog::ZAV_TellOptionsChanged() {
  ZAV_PostToViews(ZAV_MSG_OPTIONS_CHANGED, 0, 0);
  ZAV_PostToWorker(ZAV_WORKER_FLYTHEPLANE, ZAV_MSG_OPTIONS_CHANGED, 0, 0);
  ZAV_RefreshViews(ZAV_MSG_OPTIONS_CHANGED);
}

void ZAV_MainParent_Dialog::ZAV_ChooseAircraft(int aircraft) {
  // The aircraft index is checked against the three planes, 0 … 2, before the record changes.
  ZAV_CHECK_ARRAY(kNAircraft, aircraft);
  ZAV_vZAV_AutopilotCommand.ZAV_SetAircraft(aircraft);
  ZAV_SendCommands();
}

// Returns 0 for every message, handled or not, and passes none on to default processing.
LRESULT ZAV_MainParent_Dialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case ZAV_MSG_TOGGLE:
      ZAV_OnToggle(wParam, lParam);
      break;
    case ZAV_MSG_SEQUENCE:
      ZAV_OnSequence(wParam, lParam);
      break;
    case ZAV_MSG_SLIDER:
      ZAV_OnSlider(wParam, lParam);
      break;
    case ZAV_MSG_RESET_CONTROLLER:
    case ZAV_MSG_RESET_SMOOTHING:
      // The reset messages go on unchanged; this window keeps nothing from them.
      ZAV_PostToWorker(ZAV_WORKER_FLYTHEPLANE, message, wParam, lParam);
      break;
    case ZAV_MSG_COMMANDS:
      ZAV_OnCommands(wParam);
      break;
    case ZAV_MSG_ONE_BYTE:
      ZAV_OnOneByte(wParam);
      break;
    case ZAV_MSG_HUDVALUES:
      ZAV_OnHUDValues(wParam);
      break;
    case ZAV_MSG_ERROR:
    case ZAV_MSG_THROTTLE_ERROR:
      ZAV_OnError(wParam);
      break;
    case ZAV_MSG_APIVALUES:
      ZAV_OnAPIValues(wParam);
      break;
    case ZAV_MSG_FLIGHTSTATUS:
      ZAV_OnFlightStatus(wParam);
      break;
    case ZAV_MSG_MARKER_ZONE:
      ZAV_OnMarkerZone(wParam);
      break;
    case ZAV_MSG_OPTIONS_CHANGED:
      ZAV_TellOptionsChanged();
      break;
    case ZAV_MSG_SHOW_AREAS:
      ZAV_PostToWorker(ZAV_WORKER_HUD, message, wParam, lParam);
      break;
    case ZAV_MSG_FLIGHTPLAN_DONE:
    case ZAV_MSG_CURRENT_WAYPOINT:
    case ZAV_MSG_FLIGHTPLAN_ETA:
      ZAV_PostToView(ZAV_WaypointsDialog, message, wParam, lParam);
      break;
    case ZAV_MSG_NEW_FLIGHTPLAN:
      // Without a flying thread the list is deleted, never leaked.
      ZAV_PostNewFlightPlanToThread(ZAV_Threads[ZAV_WORKER_FLYTHEPLANE], ZAV_TakeNewFlightPlan(wParam));
      break;
    case ZAV_MSG_START_FLIGHTPLAN:
      ZAV_OnStartFlightPlan(wParam, lParam);
      break;
    default:
      break;
  }
  return 0;
}

void ZAV_MainParent_Dialog::ZAV_OnToggle(WPARAM wParam, LPARAM lParam) {
  const int CtrlId = static_cast<int>(wParam);
  const bool on = lParam != 0;
  ZAV_CHECK(CtrlId == ZAV_ID_CIRCUIT || CtrlId == ZAV_ID_TUNE_PID || CtrlId == ZAV_ID_GAINS_LOW ||
            CtrlId == ZAV_ID_GAINS_MEDIUM || CtrlId == ZAV_ID_GAINS_HIGH || CtrlId == ZAV_ID_ENGAGE);
  switch (CtrlId) {
    case ZAV_ID_CIRCUIT:
    case ZAV_ID_TUNE_PID:
      // Both start from clean integrals.
      for (int reset = ZAV_ID_RESET_FIRST; reset <= ZAV_ID_RESET_LAST; ++reset) {
        ZAV_PostToWorker(ZAV_WORKER_FLYTHEPLANE, ZAV_MSG_RESET_CONTROLLER, static_cast<WPARAM>(reset), 0);
      }
      if (CtrlId == ZAV_ID_CIRCUIT) {
        ZAV_vZAV_AutopilotCommand.ZAV_SetCircuitFlag(on);
      } else {
        ZAV_vZAV_AutopilotCommand.ZAV_SetTuningFlag(on);
      }
      ZAV_SendCommands();
      ZAV_PostToWorker(ZAV_WORKER_FLYTHEPLANE, ZAV_MSG_TOGGLE, wParam, lParam);
      break;
    case ZAV_ID_GAINS_LOW:
      ZAV_SetGainsLow(ZAV_vZAV_AutopilotCommand);
      ZAV_SendCommands();
      break;
    case ZAV_ID_GAINS_MEDIUM:
      ZAV_SetGainsMedium(ZAV_vZAV_AutopilotCommand);
      ZAV_SendCommands();
      break;
    case ZAV_ID_GAINS_HIGH:
      ZAV_SetGainsHigh(ZAV_vZAV_AutopilotCommand);
      ZAV_SendCommands();
      break;
    // Only ZAV_ID_ENGAGE can reach this branch, because the check above is fatal for any other
    // control.
    default:  // "ENGAGE": its press travels in the record itself
      break;
  }
}

void ZAV_MainParent_Dialog::ZAV_OnSequence(WPARAM wParam, LPARAM lParam) {
  const int CtrlId = static_cast<int>(wParam);
  ZAV_CHECK(CtrlId == ZAV_ID_LAND || CtrlId == ZAV_ID_TAKE_OFF);
  if (CtrlId == ZAV_ID_LAND) {
    ZAV_vZAV_AutopilotCommand.ZAV_SetLandFlag(lParam != 0);
  } else {
    ZAV_vZAV_AutopilotCommand.ZAV_SetTakeOffFlag(lParam != 0);
  }
  // As with the toggles, the flying thread gets the record with the new flag before the
  // ZAV_MSG_SEQUENCE that follows it.
  ZAV_SendCommands();
  ZAV_PostToWorker(ZAV_WORKER_FLYTHEPLANE, ZAV_MSG_SEQUENCE, wParam, lParam);
}

void ZAV_MainParent_Dialog::ZAV_OnSlider(WPARAM wParam, LPARAM lParam) {
  // The position comes from lParam. A slider other than these two changes nothing, yet the record
  // is still sent.
  const int position = static_cast<int>(lParam);
  switch (static_cast<int>(wParam)) {
    case ZAV_ID_SENSITIVITY:
      ZAV_SetSensitivity(ZAV_vZAV_AutopilotCommand, position);
      break;
    case ZAV_ID_TRANSPARENCY:
      // The value is kept in the record, which ZAV_StartUp reads on the next start. It is also
      // applied now; the panel has already clamped it to 64 … 254.
      ZAV_vZAV_AutopilotCommand.ZAV_SetTransparency(position);
      ZAV_ApplyTransparency(position);
      break;
    default:
      break;
  }
  ZAV_SendCommands();
}

void ZAV_MainParent_Dialog::ZAV_OnCommands(WPARAM wParam) {
  // The sender's object is handed to ZAV_MergeFrom whole instead of going through ZAV_ReadRecord.
  // When the merge gives false, the record is not sent again.
  if (!ZAV_vZAV_AutopilotCommand.ZAV_MergeFrom(*ZAV_InterlockedObject<ZAV_AutopilotCommand>::ZAV_FromWParam(wParam))) {
    return;
  }
  ZAV_SendCommands();
}

void ZAV_MainParent_Dialog::ZAV_OnOneByte(WPARAM wParam) {
  if (!ZAV_ReadRecord(wParam, ZAV_OneByte)) {
    return;
  }
  // The byte is republished in this window's own object, so the flying thread reads it from here
  // and not from the sender's object.
  ZAV_PublishedOneByte.ZAV_Write(ZAV_OneByte);
  ZAV_PostToWorker(ZAV_WORKER_FLYTHEPLANE, ZAV_MSG_ONE_BYTE, ZAV_PublishedOneByte.ZAV_AsWParam(), 0);
}

void ZAV_MainParent_Dialog::ZAV_OnHUDValues(WPARAM wParam) {
  if (!ZAV_ReadRecord(wParam, ZAV_vZAV_Thread_HUD_Stuff)) {
    return;
  }
  ZAV_PublishedHUDStuff.ZAV_Write(ZAV_vZAV_Thread_HUD_Stuff);
  ZAV_PostToView(ZAV_DiagnosticView, ZAV_MSG_HUDVALUES, ZAV_PublishedHUDStuff.ZAV_AsWParam(), 0);
  ZAV_RefreshViews(ZAV_MSG_HUDVALUES);
}

void ZAV_MainParent_Dialog::ZAV_OnAPIValues(WPARAM wParam) {
  if (!ZAV_ReadRecord(wParam, ZAV_vZAV_APIValues)) {
    return;
  }
  ZAV_PublishedAPIValues.ZAV_Write(ZAV_vZAV_APIValues);
  ZAV_PostToView(ZAV_DiagnosticView, ZAV_MSG_APIVALUES, ZAV_PublishedAPIValues.ZAV_AsWParam(), 0);
  ZAV_RefreshViews(ZAV_MSG_APIVALUES);
}

void ZAV_MainParent_Dialog::ZAV_OnFlightStatus(WPARAM wParam) {
  if (!ZAV_ReadRecord(wParam, ZAV_vZAV_FlightStatus)) {
    return;
  }
  ZAV_PublishedFlightStatus.ZAV_Write(ZAV_vZAV_FlightStatus);
  ZAV_PostToView(ZAV_DiagnosticView, ZAV_MSG_FLIGHTSTATUS, ZAV_PublishedFlightStatus.ZAV_AsWParam(), 0);
  // One recorder line is written for each flight status report. It pairs that report with whatever
  // command, HUD and API copies are held at that moment, which may be from earlier reports.
  ZAV_rZAV_FlightDataRecorder.ZAV_WriteLine(ZAV_vZAV_FlightStatus, ZAV_vZAV_AutopilotCommand, ZAV_vZAV_Thread_HUD_Stuff,
                                            ZAV_vZAV_APIValues);
  ZAV_RefreshViews(ZAV_MSG_FLIGHTSTATUS);
}

void ZAV_MainParent_Dialog::ZAV_OnError(WPARAM wParam) {
  // Both error messages end up here. The refresh below is given ZAV_MSG_ERROR even for a throttle
  // error.
  platform::Beep(262, 100);
  platform::Beep(220, 100);
  ZAV_vZAV_AutopilotCommand.ZAV_SetMode(ZAV_MODE_STOPPED);
  ZAV_SendCommands();
  ZAV_PostToView(ZAV_DiagnosticView, ZAV_MSG_SHOW_ERROR, wParam, 0);
  ZAV_RefreshViews(ZAV_MSG_ERROR);
}

void ZAV_MainParent_Dialog::ZAV_OnMarkerZone(WPARAM wParam) {
  // The zone is kept and passed on as sent, without a range check.
  ZAV_MarkerZone = static_cast<int>(wParam);
  ZAV_PostToWorker(ZAV_WORKER_MARKERTONES, ZAV_MSG_MARKER_ZONE, wParam, 0);
  ZAV_PostToViews(ZAV_MSG_MARKER_ZONE, wParam, 0);
  ZAV_RefreshViews(ZAV_MSG_MARKER_ZONE);
}

void ZAV_MainParent_Dialog::ZAV_OnStartFlightPlan(WPARAM wParam, LPARAM lParam) {
  // The flying thread gets the start message before the record that sets mode 0, since both are
  // posted from this thread in that order.
  ZAV_PostToWorker(ZAV_WORKER_FLYTHEPLANE, ZAV_MSG_START_FLIGHTPLAN, wParam, lParam);
  ZAV_vZAV_AutopilotCommand.ZAV_SetMode(ZAV_MODE_FLYING);
  ZAV_SendCommands();
}

void ZAV_MainParent_Dialog::ZAV_PostToViews(UINT message, WPARAM wParam, LPARAM lParam) const {
  // The diagnostic view gets each message before the normal-view panel.
  ZAV_PostToView(ZAV_DiagnosticView, message, wParam, lParam);
  ZAV_PostToView(ZAV_NormalViewPanel, message, wParam, lParam);
}

// A view that has gone away misses the message; it shows the next one.
void ZAV_MainParent_Dialog::ZAV_PostToView(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
  if (view != 0) {
    platform::PostMessage(view, message, wParam, lParam);
  }
}

void ZAV_MainParent_Dialog::ZAV_PostToWorker(ZAV_WorkerN workerN, UINT message, WPARAM wParam, LPARAM lParam) const {
  if (ZAV_Threads[workerN] != nullptr) {
    ZAV_Threads[workerN]->PostThreadMessage(message, wParam, lParam);
  }
}

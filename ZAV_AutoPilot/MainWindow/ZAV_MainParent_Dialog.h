#pragma once
// The main window's logic, apart from its windows: the message hub between
// the five worker threads and the views. It makes and ends the threads,
// keeps the latest copy of each thread's report, writes the flight data
// recorder, holds the one authoritative command record and relays orders
// from the views to the threads. A platform window: what is posted to it
// runs on the thread that called ZAV_StartUp, which pumps its messages
// (GetMessage / DispatchMessage).
//
// Messages handled (WM_APP + n; "record": WPARAM is the sender's
// ZAV_InterlockedObject, copied out, and dropped with nothing done when the
// copy overlapped a write):
//   ZAV_MSG_TOGGLE (4)          WPARAM control, LPARAM on/off. "Circuit",
//                               "Tune PID Controllers": six controller resets
//                               and the message to the flying thread, the
//                               flag set and the record sent; "Low",
//                               "Medium", "High": that gain preset, sent;
//                               "ENGAGE": nothing; any other: fatal check
//   ZAV_MSG_SEQUENCE (5)        "Land" / "Take off": the flag, the record
//                               sent, the message to the flying thread; any
//                               other control: fatal check
//   ZAV_MSG_SLIDER (6)          "Sensitivity" (gains with it) or the
//                               transparency (applied); the record sent
//   ZAV_MSG_RESET_CONTROLLER (7), ZAV_MSG_RESET_SMOOTHING (39)
//                               to the flying thread
//   ZAV_MSG_COMMANDS (10)       record: merged, newer stamps winning; sent
//   ZAV_MSG_ONE_BYTE (11)       record of one byte: kept, passed on to the
//                               flying thread through this window's object
//   ZAV_MSG_HUDVALUES (12), ZAV_MSG_APIVALUES (14)
//                               record: kept, passed on to the diagnostic view
//   ZAV_MSG_FLIGHTSTATUS (15)   record: kept, passed on to the diagnostic
//                               view, one recorder line
//   ZAV_MSG_ERROR (13), ZAV_MSG_THROTTLE_ERROR (18)
//                               WPARAM a ZAV_ErrorType: two falling tones,
//                               mode 2 (off), record sent, the error to the
//                               diagnostic view (ZAV_MSG_SHOW_ERROR)
//   ZAV_MSG_MARKER_ZONE (29)    to the marker tones thread and both views
//   ZAV_MSG_OPTIONS_CHANGED (30) to both views and the flying thread
//   ZAV_MSG_SHOW_AREAS (31)     to the HUD thread
//   ZAV_MSG_NEW_FLIGHTPLAN (34)  a ZAV_WaypointsInfo, owned by the message:
//                               to the flying thread, or deleted without one
//   ZAV_MSG_FLIGHTPLAN_DONE (33), ZAV_MSG_CURRENT_WAYPOINT (35),
//   ZAV_MSG_FLIGHTPLAN_ETA (37) to the flight plan dialog
//   ZAV_MSG_START_FLIGHTPLAN (36) to the flying thread; mode 0; record sent
//
// Sending the command record: written to its object, then ZAV_MSG_COMMANDS
// to the diagnostic view and the normal-view panel, then to the COM
// interface, HUD and flying threads.
//
// The views (diagnostic view, normal-view panel, flight plan dialog) are
// windows given by handle once they exist; nothing is posted to one that
// is not there.

#include <array>
#include <atomic>
#include <cstdint>

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/MainWindow/ZAV_FlightDataRecorder.h"
#include "ZAV_AutoPilot/MainWindow/ZAV_WorkerThreadClasses.h"
#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_FlightStatus.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_MainParent_Dialog : public platform::CWnd {
 public:
  // How long shut-down waits for the threads to end.
  static constexpr platform::DWORD ZAV_EndWaitMilliseconds = 5000;

  // The worker threads, in the order of ZAV_GetWorkerThreads().
  enum ZAV_WorkerN {
    ZAV_WORKER_COMAPI,
    ZAV_WORKER_HUD,
    ZAV_WORKER_FLYTHEPLANE,
    ZAV_WORKER_THROTTLE,
    ZAV_WORKER_MARKERTONES,
    ZAV_NWORKERS
  };

  explicit ZAV_MainParent_Dialog(const ZAV_WorkerThreadClasses& classes = ZAV_TheWorkerThreadClasses(),
                                 ZAV_FlightDataRecorder& recorder = ZAV_FlightDataRecorder::ZAV_TheRecorder());
  // Shuts down if that was not done.
  ~ZAV_MainParent_Dialog() override;

  // Makes the window on the calling thread, unless Create() made it before
  // (so that the views know where to post first), and the five threads (COM
  // interface, HUD, flying suspended; throttle, marker tones running), tells
  // them about each other and resumes them in that order; then the "High"
  // gains, the transparency, and the command record and the other records
  // sent once.
  void ZAV_StartUp();
  // Posts the quit message to the HUD, COM interface, flying, throttle and
  // marker tones threads, waits up to ZAV_EndWaitMilliseconds for all five,
  // deletes them and destroys the window. False when one had not ended: then
  // none is deleted, since a running thread may still post to the others.
  bool ZAV_ShutDown();

  // The views, once they exist (0: none).
  void ZAV_SetDiagnosticView(platform::HWND view) { ZAV_DiagnosticView = view; }
  void ZAV_SetNormalViewPanel(platform::HWND panel) { ZAV_NormalViewPanel = panel; }
  // The flight plan dialog sets itself, and 0 when it is destroyed.
  void ZAV_SetWaypointsDialog(platform::HWND dialog) { ZAV_WaypointsDialog = dialog; }

  // A menu's option item: inverts the option and tells the views and the
  // flying thread.
  void ZAV_ToggleOption(std::atomic<bool>& option);
  // Plane: 0 "SR22", 1 "F-16", 2 "Other"; the record is sent.
  void ZAV_ChooseAircraft(int aircraft);

  // The latest copies.
  const ZAV_AutopilotCommand& ZAV_GetCommand() const { return ZAV_vZAV_AutopilotCommand; }
  const ZAV_Thread_HUD_Stuff& ZAV_GetHUDStuff() const { return ZAV_vZAV_Thread_HUD_Stuff; }
  const ZAV_APIValues& ZAV_GetAPIValues() const { return ZAV_vZAV_APIValues; }
  const ZAV_FlightStatus& ZAV_GetFlightStatus() const { return ZAV_vZAV_FlightStatus; }
  int ZAV_GetMarkerZone() const { return ZAV_MarkerZone; }
  // Null before start-up and after a shut-down that ended them all.
  std::array<platform::CWinThread*, ZAV_NWORKERS> ZAV_GetWorkerThreads() const;

 protected:
  // What the windows do; the defaults do nothing.
  // The alpha 64 … 254 for the main window and the flight plan dialog.
  virtual void ZAV_ApplyTransparency(int alpha);
  // A handled message changed what the views show.
  virtual void ZAV_RefreshViews(platform::UINT message);

  platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

 private:
  void ZAV_MakeThreads();
  void ZAV_SendCommands();
  void ZAV_SendRecordsToDiagnosticView();

  void ZAV_OnToggle(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnSequence(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnSlider(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnCommands(platform::WPARAM wParam);
  void ZAV_OnOneByte(platform::WPARAM wParam);
  void ZAV_OnHUDValues(platform::WPARAM wParam);
  void ZAV_OnAPIValues(platform::WPARAM wParam);
  void ZAV_OnFlightStatus(platform::WPARAM wParam);
  void ZAV_OnError(platform::WPARAM wParam);
  void ZAV_OnMarkerZone(platform::WPARAM wParam);
  void ZAV_OnStartFlightPlan(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_TellOptionsChanged();

  void ZAV_PostToViews(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) const;
  static void ZAV_PostToView(platform::HWND view, platform::UINT message, platform::WPARAM wParam,
                             platform::LPARAM lParam);
  // Nothing is posted to a thread not made, or deleted.
  void ZAV_PostToWorker(ZAV_WorkerN workerN, platform::UINT message, platform::WPARAM wParam,
                        platform::LPARAM lParam) const;

  const ZAV_WorkerThreadClasses ZAV_vZAV_WorkerThreadClasses;
  ZAV_FlightDataRecorder& ZAV_rZAV_FlightDataRecorder;

  platform::HWND ZAV_DiagnosticView = 0;
  platform::HWND ZAV_NormalViewPanel = 0;
  platform::HWND ZAV_WaypointsDialog = 0;

  // By ZAV_WorkerN, made and resumed in that order.
  std::array<platform::CWinThread*, ZAV_NWORKERS> ZAV_Threads{};
  bool ZAV_StartedUp = false;
  bool ZAV_ShutDownDone = false;
  bool ZAV_AllThreadsEnded = false;

  ZAV_AutopilotCommand ZAV_vZAV_AutopilotCommand;
  ZAV_InterlockedObject<ZAV_AutopilotCommand> ZAV_PublishedCommands;
  ZAV_Thread_HUD_Stuff ZAV_vZAV_Thread_HUD_Stuff;
  ZAV_InterlockedObject<ZAV_Thread_HUD_Stuff> ZAV_PublishedHUDStuff;
  ZAV_APIValues ZAV_vZAV_APIValues;
  ZAV_InterlockedObject<ZAV_APIValues> ZAV_PublishedAPIValues;
  ZAV_FlightStatus ZAV_vZAV_FlightStatus;
  ZAV_InterlockedObject<ZAV_FlightStatus> ZAV_PublishedFlightStatus;
  std::uint8_t ZAV_OneByte = 0;
  ZAV_InterlockedObject<std::uint8_t> ZAV_PublishedOneByte;
  int ZAV_MarkerZone = 0;
};

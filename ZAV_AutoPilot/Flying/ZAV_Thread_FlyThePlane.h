#pragma once
// The autopilot's flying thread: it feeds every HUD and automation record
// to its ZAV_FlightControl, one step (the flight sequences, then the control
// step) per arriving measurement, has its ZAV_FlightOrderSender send the
// step's orders, and then publishes the step's status record. It owns no
// timer.
//
// Thread messages handled:
//   ZAV_MSG_TOGGLE              WPARAM "Circuit" / "Tune PID Controllers", LPARAM on/off
//   ZAV_MSG_SEQUENCE            WPARAM "Land" / "Take off", LPARAM on/off
//   ZAV_MSG_RESET_CONTROLLER    WPARAM 1055 ... 1060: clear that controller's integral
//   ZAV_MSG_COMMANDS            a command record, merged
//   ZAV_MSG_ONE_BYTE            a one-byte record, kept
//   ZAV_MSG_HUDVALUES           a HUD record: estimate, then a step
//   ZAV_MSG_APIVALUES           an automation record: estimate, then a step
//   ZAV_MSG_NEW_FLIGHTPLAN      WPARAM a ZAV_WaypointsInfo, owned from now on
//   ZAV_MSG_START_FLIGHTPLAN    WPARAM the waypoint to start at, -1 stops
//   ZAV_MSG_RESET_SMOOTHING     every smoothing function to its target
//   ZAV_MSG_QUIT_THREAD         quit
// Messages posted:
//   main window   ZAV_MSG_COMMANDS after any step or message in which the
//                 sequences changed the command record: one record with
//                 all of that step's changes, after the step's other posts
//   main window   ZAV_MSG_FLIGHTSTATUS after every step
//   throttle      ZAV_MSG_THROTTLE_BUSY_COUNTER once, when the thread starts
//   and the orders of each step and of a flight plan's start, before the
//   records above (ZAV_FlightOrderSender): the sequences' reports to the main
//   window (marker zone, options changed, current waypoint, time to go, plan
//   done), the stick's double click, brake, steering and gear keys to the
//   render window, throttle orders, the stick flash, the wake-up of the COM
//   interface thread.

#include <cstdint>
#include <functional>
#include <optional>

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/Flying/ZAV_FlightControl.h"
#include "ZAV_AutoPilot/Flying/ZAV_FlightOrderSender.h"
#include "ZAV_AutoPilot/Flying/ZAV_FlightOrders.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_FlightStatus.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_AutoPilot/Threads/ZAV_Thread.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/CWnd.h"

class ZAV_Thread_FlyThePlane : public ZAV_Thread {
 public:
  static const platform::CRuntimeClass classZAV_Thread_FlyThePlane;

  ZAV_Thread_FlyThePlane() = default;

  // Set once by the main window before the thread is resumed: where reports
  // go, who presses the throttle, whom the stick flash goes to, and how to
  // ask the COM interface thread for a fresh reading.
  void ZAV_SetListeners(platform::CWnd* pMainWindow, platform::CWinThread* pThrottleThread,
                        platform::CWinThread* pHUDThread, std::function<void()> wakeUpCOMAPI);

  bool InitInstance() override;
  const platform::CRuntimeClass* GetRuntimeClass() const override { return &classZAV_Thread_FlyThePlane; }

 protected:
  const platform::ThreadMessageMap* GetMessageMap() const override;

 private:
  void ZAV_OnToggle(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnSequence(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnResetController(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnCommands(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnOneByte(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnHUDValues(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnAPIValues(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnNewFlightPlan(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnStartFlightPlan(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnResetSmoothing(platform::WPARAM wParam, platform::LPARAM lParam);
  // A step's orders sent and its records published; nothing if no step ran.
  void ZAV_AfterStep(const std::optional<ZAV_FlightOrders>& orders);
  // The command record to the main window, if the sequences changed it.
  void ZAV_PublishCommandIfChanged();
  void ZAV_PublishStatus();

  ZAV_FlightControl ZAV_vZAV_FlightControl;
  ZAV_FlightOrderSender ZAV_vZAV_FlightOrderSender;
  ZAV_InterlockedObject<ZAV_FlightStatus> ZAV_PublishedStatus;
  ZAV_InterlockedObject<ZAV_AutopilotCommand> ZAV_PublishedCommand;
  std::uint8_t ZAV_OneByte = 0;

  platform::CWnd* ZAV_pCWnd_MainWindow = nullptr;
  platform::CWinThread* ZAV_pCWinThread_Throttle = nullptr;
};

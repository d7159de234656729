#pragma once
// The autopilot proper: one control step per arriving measurement. It keeps
// a dead-reckoned position between automation fixes, runs the sequencer's
// hook and the control laws, and moves the simulator's controls by posting
// double clicks and keys to the render window. It owns no timer.
//
// Thread messages handled:
//   ZAV_MSG_TOGGLE              WPARAM "Circuit" / "Tune PID Controllers", LPARAM on/off
//   ZAV_MSG_SEQUENCE            WPARAM "Land" / "Take off", LPARAM on/off
//   ZAV_MSG_RESET_CONTROLLER    WPARAM 1055 ... 1060: clear that controller's integral
//   ZAV_MSG_COMMANDS            a command record, merged
//   ZAV_MSG_ONE_BYTE            a one-byte record, kept
//   ZAV_MSG_HUDVALUES           a HUD record: estimator, then a step
//   ZAV_MSG_APIVALUES           an automation record: estimator, then a step
//   ZAV_MSG_RESET_SMOOTHING     every smoothing function to its target
//   ZAV_MSG_QUIT_THREAD         quit
// Messages posted:
//   main window   ZAV_MSG_COMMANDS (its own changes), ZAV_MSG_FLIGHTSTATUS
//                 (every step), ZAV_MSG_MARKER_ZONE, ZAV_MSG_OPTIONS_CHANGED
//   throttle      ZAV_MSG_THROTTLE_BUSY_COUNTER (once, at start),
//                 ZAV_MSG_THROTTLE_PRESS (speed control)
//   HUD thread    ZAV_MSG_SHOW_POINT (with "Flash stick position")
//   render window the stick's double click, brake and steering keys

#include <cstdint>
#include <functional>

#include "ZAVLIB/ZAV_Diagnostic_Type.h"
#include "ZAVLIB/ZAV_InterlockedLong.h"
#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_PIDController.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_SmoothingFunction.h"
#include "ZAV_AutoPilot/Flying/ZAV_FlightMath.h"
#include "ZAV_AutoPilot/Flying/ZAV_PerformanceTable.h"
#include "ZAV_AutoPilot/Flying/ZAV_PositionEstimator.h"
#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_FlightStatus.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"
#include "ZAV_AutoPilot/Threads/ZAV_Thread.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/CWnd.h"

class ZAV_Thread_FlyThePlane : public ZAV_Thread {
 public:
  static const platform::CRuntimeClass classZAV_Thread_FlyThePlane;

  // The smoothing functions, in their order; the fifth is only ever reset to 0.
  enum ZAV_SmoothingN : int {
    ZAV_SMOOTHING_ALTITUDE = 0,
    ZAV_SMOOTHING_BANK = 1,
    ZAV_SMOOTHING_HEADING = 2,
    ZAV_SMOOTHING_SPEED = 3,
    ZAV_SMOOTHING_UNUSED = 4,
    ZAV_SMOOTHING_VERTICALSPEED = 5,
    ZAV_NSMOOTHINGS = 6
  };
  // Below this height above the ground the aircraft counts as on it.
  static constexpr double ZAV_OnGroundHeight = 20.0;

  ZAV_Thread_FlyThePlane();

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
  void ZAV_OnStartFlightPlan(platform::WPARAM wParam, platform::LPARAM lParam);
  void ZAV_OnResetSmoothing(platform::WPARAM wParam, platform::LPARAM lParam);

  // A step: the sequencer, then the control step; only with an estimate and
  // the autopilot flying.
  void ZAV_StepIfFlying();
  void ZAV_Sequencer();
  void ZAV_ControlStep();
  void ZAV_StepHeadingOrBank();
  void ZAV_StepAltitudeOrVerticalSpeed();
  void ZAV_StepSpeed();
  void ZAV_MoveStick();
  double ZAV_StickX();
  double ZAV_StickY();
  void ZAV_ThrottleControl();
  void ZAV_WheelBrakes();
  void ZAV_GroundSteering();
  void ZAV_PublishStatus();

  // Gains from the command record, target, then one controller step into its
  // status entry.
  double ZAV_RunController(int controllerN, double target, double measured);
  void ZAV_ApplyGains(int controllerN);
  // Restarts a controller's clock for priming.
  void ZAV_PrimeController(int controllerN, double outputMin, double outputMax, bool setOutputRange);

  void ZAV_PostKey(platform::UINT message, platform::WPARAM key, platform::LPARAM lParam) const;
  platform::HWND ZAV_RenderWindow() const { return ZAV_vZAV_APIValues.RenderWindow; }

  ZAV_SmoothingFunction ZAV_Smoothing[ZAV_NSMOOTHINGS];
  ZAV_PIDController ZAV_Controllers[ZAV_NCONTROLLERS];

  ZAV_AutopilotCommand ZAV_vZAV_AutopilotCommand;
  ZAV_InterlockedObject<ZAV_AutopilotCommand> ZAV_PublishedCommands;
  bool ZAV_FlyInvertedAtLastMerge = false;

  ZAV_Thread_HUD_Stuff ZAV_vZAV_Thread_HUD_Stuff;
  ZAV_APIValues ZAV_vZAV_APIValues;
  ZAV_PositionEstimator ZAV_vZAV_PositionEstimator;
  int ZAV_NCOMRecordsReceived = 0;

  // In the order of ZAV_QuantityN.
  double ZAV_Targets[ZAV_NQUANTITIES] = {};
  bool ZAV_Primed[ZAV_NQUANTITIES] = {};

  bool ZAV_OnGround = true;
  bool ZAV_BrakesHeld = false;
  double ZAV_HeightAboveGround = 0.0;
  ZAV_Diagnostic_Type<double> ZAV_PreviousSpeed;

  // The sequences' requests (the sequences themselves are run by the sequencer).
  bool ZAV_TakeOffActive = false;
  bool ZAV_LandActive = false;
  bool ZAV_CircuitActive = false;
  bool ZAV_TuningActive = false;
  int ZAV_HeadingForWaypointN = -1;

  ZAV_InterlockedLong ZAV_ThrottleBusyCounter;
  double ZAV_ThrottleAtLastPress = 0.0;
  const ZAV_PerformanceRow* ZAV_pPerformanceRow = nullptr;
  std::uint8_t ZAV_OneByte = 0;

  ZAV_FlightStatus ZAV_vZAV_FlightStatus;
  ZAV_InterlockedObject<ZAV_FlightStatus> ZAV_PublishedStatus;

  platform::CWnd* ZAV_pCWnd_MainWindow = nullptr;
  platform::CWinThread* ZAV_pCWinThread_Throttle = nullptr;
  platform::CWinThread* ZAV_pCWinThread_HUD = nullptr;
  std::function<void()> ZAV_WakeUpCOMAPI;
};

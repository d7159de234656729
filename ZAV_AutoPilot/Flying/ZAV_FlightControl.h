#pragma once
// The autopilot's step, apart from the thread that feeds it and from what
// sends its orders: the position estimate between automation fixes, the
// sequencer's hook, the control laws from targets to stick and throttle, and
// the orders that move the simulator's controls. One object per flying
// thread; it belongs to that thread.
//
// Before the control step the flight sequences (ZAV_FlightSequences) run:
// flight plan following, take-off, landing, circuit, PID tuning. They change
// the own command record; ZAV_CommandChangedHere() tells the thread to
// publish it.
//
// Posts nothing: a step gives its orders (ZAV_FlightOrders) for
// ZAV_FlightOrderSender to send. They are the sequences' reports for the main
// window (marker zone, options changed, plan done, current waypoint, time to
// go), their gear key, brakes let up and wake-up of the COM interface thread,
// in the order the sequences asked; then the stick's double click in the
// render window the latest automation record names (none with that window
// gone), the throttle press, the wheel brakes and the ground steering (firm
// when a sequence asks for it: a press of up to 250 ms). Reads
// the clock (the controllers and smoothing) and the render window's place.

#include <memory>
#include <optional>

#include "ZAVLIB/ZAV_Diagnostic_Type.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_PIDController.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_SmoothingFunction.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointsInfo.h"
#include "ZAV_AutoPilot/Flying/ZAV_DriftEstimator.h"
#include "ZAV_AutoPilot/Flying/ZAV_FlightOrders.h"
#include "ZAV_AutoPilot/Flying/ZAV_FlightSequences.h"
#include "ZAV_AutoPilot/Flying/ZAV_PerformanceTable.h"
#include "ZAV_AutoPilot/Flying/ZAV_PositionEstimator.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceOutput.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceStep.h"
#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_FlightStatus.h"
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_FlightControl : private ZAV_SequenceOutput {
 public:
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
  ZAV_FlightControl();

  // A received command record merged into the own; the aircraft's row chosen.
  void ZAV_MergeCommand(const ZAV_AutopilotCommand& received);
  // A new HUD record, or a new automation record: the estimate moves on and,
  // with an estimate and the autopilot flying, a step runs. Gives its orders
  // if one ran (then the status record is new).
  std::optional<ZAV_FlightOrders> ZAV_TakeHUDRecord(const ZAV_Thread_HUD_Stuff& record);
  std::optional<ZAV_FlightOrders> ZAV_TakeAPIRecord(const ZAV_APIValues& values);

  // A reset button: the controller's integral and its status entry cleared.
  void ZAV_ResetController(int controllerN);
  // Every smoothing function to its current target (the fifth to 0).
  void ZAV_ResetSmoothing();
  // The sequences' requests: "Circuit", "Tune PID Controllers", "Land",
  // "Take off" on or off.
  void ZAV_RequestCircuit(bool on) { ZAV_vZAV_FlightSequences.ZAV_SetCircuit(on); }
  void ZAV_RequestTuning(bool on) { ZAV_vZAV_FlightSequences.ZAV_SetTuning(on); }
  void ZAV_RequestLanding(bool on);
  void ZAV_RequestTakeOff(bool on) { ZAV_vZAV_FlightSequences.ZAV_SetTakeOff(ZAV_vZAV_AutopilotCommand, on); }
  // A new flight plan, owned from now on; the old one is destroyed.
  void ZAV_TakeFlightPlan(std::unique_ptr<ZAV_WaypointsInfo> pList);
  // Starts the flight plan at `index` (-1 stops it) and, with a position
  // estimate, follows it at once. Gives the sequences' orders.
  ZAV_FlightOrders ZAV_StartFlightPlan(int index);

  // True when the own record holds changes made here (by the sequences)
  // that the main window has not been sent; from then on they count as sent.
  bool ZAV_CommandChangedHere();

  const ZAV_FlightStatus& ZAV_GetStatus() const { return ZAV_vZAV_FlightStatus; }
  const ZAV_AutopilotCommand& ZAV_GetCommand() const { return ZAV_vZAV_AutopilotCommand; }

 private:
  std::optional<ZAV_FlightOrders> ZAV_StepIfFlying();
  // Orders gathered from here on go to the render window of now.
  void ZAV_BeginOrders();
  void ZAV_Sequencer();
  // What the sequences work with, as of now.
  ZAV_SequenceStep ZAV_MakeSequenceStep();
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
  void ZAV_FinishStatus();

  // Gains from the command record, target, then one controller step into its
  // status entry.
  double ZAV_RunController(int controllerN, double target, double measured);
  void ZAV_ApplyGains(int controllerN);
  // Gains applied and the clock restarted, so that the first step measures
  // its time from here.
  void ZAV_PrimeController(int controllerN, double outputMin, double outputMax, bool setOutputRange);

  // ZAV_SequenceOutput
  void ZAV_PostToMainWindow(platform::UINT message, int value) override;
  void ZAV_PressGearKey() override;
  void ZAV_ReleaseBrakes() override;
  void ZAV_WakeUpCOMAPI() override;
  void ZAV_SteerFirmly() override { ZAV_FirmSteering = true; }
  // The brakes counted as off from now on; gives whether they were held.
  bool ZAV_LetBrakesUp();

  ZAV_SmoothingFunction ZAV_Smoothing[ZAV_NSMOOTHINGS];
  ZAV_PIDController ZAV_Controllers[ZAV_NCONTROLLERS];

  ZAV_AutopilotCommand ZAV_vZAV_AutopilotCommand;
  // The record as the main window has it from us: merged copies and what was published.
  ZAV_AutopilotCommand ZAV_CommandKnownToMainWindow;
  bool ZAV_FlyInvertedAtLastMerge = false;

  ZAV_Thread_HUD_Stuff ZAV_vZAV_Thread_HUD_Stuff;
  ZAV_APIValues ZAV_vZAV_APIValues;
  ZAV_PositionEstimator ZAV_vZAV_PositionEstimator;
  ZAV_DriftEstimator ZAV_vZAV_DriftEstimator;
  int ZAV_NCOMRecordsReceived = 0;

  // In the order of ZAV_QuantityN.
  double ZAV_Targets[ZAV_NQUANTITIES] = {};
  bool ZAV_Primed[ZAV_NQUANTITIES] = {};

  bool ZAV_OnGround = true;
  bool ZAV_BrakesHeld = false;
  bool ZAV_FirmSteering = false;  // asked for in this step
  double ZAV_HeightAboveGround = 0.0;
  ZAV_Diagnostic_Type<double> ZAV_PreviousSpeed;

  ZAV_FlightSequences ZAV_vZAV_FlightSequences;

  const ZAV_PerformanceRow* ZAV_pPerformanceRow = nullptr;

  ZAV_FlightStatus ZAV_vZAV_FlightStatus;

  // What the step (or the flight plan's start) under way orders.
  ZAV_FlightOrders ZAV_Orders;
};

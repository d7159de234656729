#include "ZAV_AutoPilot/Flying/ZAV_FlightControl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Graphics/Gdi.h"

using platform::UINT;

namespace {

constexpr double kStickRange = 999.0;
// The longest press of a firm steering step, milliseconds.
constexpr double kFirmSteeringMs = 250.0;

// Smoothing limits: rate, acceleration up, rate, acceleration down.
struct ZAV_SmoothingLimits {
  double maxRate, positiveAcceleration, minRate, negativeAcceleration;
};
constexpr ZAV_SmoothingLimits kHeadingLimits{30, 30, -30, -30};
constexpr ZAV_SmoothingLimits kBankLimits{5, 5, -5, -5};
constexpr ZAV_SmoothingLimits kSpeedLimits{100, 100, -100, -100};

double Smooth(ZAV_SmoothingFunction& smoothing, double target, const ZAV_SmoothingLimits& l) {
  return smoothing.ZAV_GetSmoothedValue(target, l.maxRate, l.positiveAcceleration, l.minRate, l.negativeAcceleration);
}

ZAV_SmoothingLimits AltitudeLimits(const ZAV_PerformanceRow& row) {
  return {row.ZAV_MaximumClimbRate, row.ZAV_VerticalSpeedRateLimitUp, row.ZAV_MaximumDescentRate,
          row.ZAV_VerticalSpeedRateLimitDown};
}
ZAV_SmoothingLimits VerticalSpeedLimits(const ZAV_PerformanceRow& row) {
  const double up = row.ZAV_VerticalSpeedRateLimitUp;
  return {up, up / 5.0, row.ZAV_VerticalSpeedRateLimitDown, -up / 5.0};
}

}  // namespace

ZAV_FlightControl::ZAV_FlightControl() {
  ZAV_Controllers[ZAV_CONTROLLER_BANK].ZAV_SetInputRange(-180, 180);
  ZAV_Smoothing[ZAV_SMOOTHING_BANK].ZAV_SetRange(-180, 180);
  ZAV_Controllers[ZAV_CONTROLLER_HEADING].ZAV_SetInputRange(0, 360);
  ZAV_Smoothing[ZAV_SMOOTHING_HEADING].ZAV_SetRange(0, 360);
  ZAV_PreviousSpeed.ZAV_Set(0.0);
  ZAV_pPerformanceRow = &ZAV_GetPerformanceRow(ZAV_vZAV_AutopilotCommand.ZAV_Aircraft().ZAV_GetTheValue());
}

void ZAV_FlightControl::ZAV_MergeCommand(const ZAV_AutopilotCommand& received) {
  ZAV_vZAV_AutopilotCommand.ZAV_Merge(received);
  // What came from outside needs no publishing; a change of our own that is newer still does.
  ZAV_CommandKnownToMainWindow.ZAV_Merge(received);
  const bool flyInverted = ZAV_FlyInvertedEnabled.load();
  if (flyInverted != ZAV_FlyInvertedAtLastMerge) {
    ZAV_FlyInvertedAtLastMerge = flyInverted;
    ZAV_Smoothing[ZAV_SMOOTHING_BANK].ZAV_Reset(ZAV_Targets[ZAV_QUANTITY_BANK]);
  }
  ZAV_pPerformanceRow = &ZAV_GetPerformanceRow(ZAV_vZAV_AutopilotCommand.ZAV_Aircraft().ZAV_GetTheValue());
}

std::optional<ZAV_FlightOrders> ZAV_FlightControl::ZAV_TakeHUDRecord(const ZAV_Thread_HUD_Stuff& record) {
  ZAV_vZAV_Thread_HUD_Stuff = record;
  if (!ZAV_vZAV_PositionEstimator.ZAV_HUDUpdate(record)) {
    return std::nullopt;
  }
  ZAV_vZAV_DriftEstimator.ZAV_Motion(record.ZAV_MeasurementTimer, record.ZAV_Measured_HUD_Heading,
                                     record.ZAV_Measured_HUD_Speed, record.ZAV_Measured_HUD_VerticalSpeed,
                                     ZAV_OnGround);
  return ZAV_StepIfFlying();
}

std::optional<ZAV_FlightOrders> ZAV_FlightControl::ZAV_TakeAPIRecord(const ZAV_APIValues& values) {
  ZAV_vZAV_APIValues = values;
  if (!ZAV_vZAV_PositionEstimator.ZAV_COMUpdate(values)) {
    return std::nullopt;
  }
  // The wheels decide the track on the ground; the previous step knew whether they were on it.
  ZAV_vZAV_DriftEstimator.ZAV_Fix(values.TimeOfReading, values.APILatitude, values.APILongitude, ZAV_OnGround);
  ++ZAV_NCOMRecordsReceived;
  return ZAV_StepIfFlying();
}

void ZAV_FlightControl::ZAV_ResetController(int controllerN) {
  ZAV_CHECK(controllerN >= 0 && controllerN < ZAV_NCONTROLLERS);
  ZAV_Controllers[controllerN].ZAV_ResetIntegral();
  ZAV_vZAV_FlightStatus.ZAV_Controllers[controllerN] = {};
}

void ZAV_FlightControl::ZAV_ResetSmoothing() {
  ZAV_Smoothing[ZAV_SMOOTHING_ALTITUDE].ZAV_Reset(ZAV_Targets[ZAV_QUANTITY_ALTITUDE]);
  ZAV_Smoothing[ZAV_SMOOTHING_BANK].ZAV_Reset(ZAV_Targets[ZAV_QUANTITY_BANK]);
  ZAV_Smoothing[ZAV_SMOOTHING_HEADING].ZAV_Reset(ZAV_Targets[ZAV_QUANTITY_HEADING]);
  ZAV_Smoothing[ZAV_SMOOTHING_SPEED].ZAV_Reset(ZAV_Targets[ZAV_QUANTITY_SPEED]);
  ZAV_Smoothing[ZAV_SMOOTHING_UNUSED].ZAV_Reset(0.0);
  ZAV_Smoothing[ZAV_SMOOTHING_VERTICALSPEED].ZAV_Reset(ZAV_Targets[ZAV_QUANTITY_VERTICALSPEED]);
}

// ------------------------------------------------------------------ a step

std::optional<ZAV_FlightOrders> ZAV_FlightControl::ZAV_StepIfFlying() {
  if (!ZAV_vZAV_PositionEstimator.ZAV_HasEstimate() ||
      ZAV_vZAV_AutopilotCommand.ZAV_Mode().ZAV_GetTheValue() != ZAV_MODE_FLYING) {
    return std::nullopt;
  }
  ZAV_BeginOrders();
  ZAV_Sequencer();
  ZAV_ControlStep();
  return std::move(ZAV_Orders);
}

void ZAV_FlightControl::ZAV_BeginOrders() {
  ZAV_Orders = ZAV_FlightOrders{};
  ZAV_Orders.ZAV_RenderWindow = ZAV_vZAV_APIValues.RenderWindow;
  ZAV_FirmSteering = false;
}

void ZAV_FlightControl::ZAV_Sequencer() {
  const double ground = ZAV_vZAV_APIValues.APIGroundAltitude > 0.0 ? ZAV_vZAV_APIValues.APIGroundAltitude : 0.0;
  ZAV_HeightAboveGround = ZAV_vZAV_PositionEstimator.ZAV_GetAltitude() - ground;
  ZAV_OnGround = ZAV_HeightAboveGround < ZAV_OnGroundHeight;
  ZAV_SequenceStep step = ZAV_MakeSequenceStep();
  ZAV_vZAV_FlightSequences.ZAV_Step(step);
}

ZAV_SequenceStep ZAV_FlightControl::ZAV_MakeSequenceStep() {
  ZAV_SequenceStep step{ZAV_vZAV_AutopilotCommand,
                        *this,
                        ZAV_vZAV_Thread_HUD_Stuff,
                        ZAV_vZAV_APIValues,
                        ZAV_vZAV_FlightStatus,
                        ZAV_vZAV_DriftEstimator,
                        *ZAV_pPerformanceRow,
                        ZAV_vZAV_PositionEstimator.ZAV_GetAltitude(),
                        ZAV_vZAV_PositionEstimator.ZAV_GetLatitude(),
                        ZAV_vZAV_PositionEstimator.ZAV_GetLongitude(),
                        ZAV_HeightAboveGround,
                        ZAV_NCOMRecordsReceived,
                        {}};
  step.ZAV_Now.ZAV_SetToNow();
  return step;
}

void ZAV_FlightControl::ZAV_RequestLanding(bool on) {
  const ZAV_Thread_HUD_Stuff& hud = ZAV_vZAV_Thread_HUD_Stuff;
  ZAV_vZAV_FlightSequences.ZAV_SetLanding(
      on, hud.ZAV_HasAltitude ? hud.ZAV_Measured_HUD_Altitude : ZAV_vZAV_PositionEstimator.ZAV_GetAltitude());
}

void ZAV_FlightControl::ZAV_TakeFlightPlan(std::unique_ptr<ZAV_WaypointsInfo> pList) {
  ZAV_vZAV_FlightSequences.ZAV_TakeFlightPlan(std::move(pList));
}

ZAV_FlightOrders ZAV_FlightControl::ZAV_StartFlightPlan(int index) {
  ZAV_BeginOrders();
  ZAV_SequenceStep step = ZAV_MakeSequenceStep();
  // Without a position there is no waypoint to measure from: the first step follows.
  ZAV_vZAV_FlightSequences.ZAV_StartFlightPlan(step, index, ZAV_vZAV_PositionEstimator.ZAV_HasEstimate());
  return std::move(ZAV_Orders);
}

bool ZAV_FlightControl::ZAV_CommandChangedHere() {
  if (ZAV_vZAV_AutopilotCommand == ZAV_CommandKnownToMainWindow) {
    return false;
  }
  ZAV_CommandKnownToMainWindow = ZAV_vZAV_AutopilotCommand;
  return true;
}

// ---------------------------------------------- what the sequences order

void ZAV_FlightControl::ZAV_PostToMainWindow(UINT message, int value) {
  ZAV_Orders.ZAV_SequenceOrders.push_back({ZAV_FlightOrders::ZAV_SequenceOrder::ZAV_REPORT, message, value});
}

void ZAV_FlightControl::ZAV_PressGearKey() {
  ZAV_Orders.ZAV_SequenceOrders.push_back({ZAV_FlightOrders::ZAV_SequenceOrder::ZAV_GEAR, 0, 0});
}

void ZAV_FlightControl::ZAV_ReleaseBrakes() {
  if (ZAV_LetBrakesUp()) {
    ZAV_Orders.ZAV_SequenceOrders.push_back({ZAV_FlightOrders::ZAV_SequenceOrder::ZAV_BRAKES_UP, 0, 0});
  }
}

void ZAV_FlightControl::ZAV_WakeUpCOMAPI() {
  ZAV_Orders.ZAV_SequenceOrders.push_back({ZAV_FlightOrders::ZAV_SequenceOrder::ZAV_WAKE_UP_COMAPI, 0, 0});
}

bool ZAV_FlightControl::ZAV_LetBrakesUp() {
  const bool held = ZAV_BrakesHeld;
  ZAV_BrakesHeld = false;
  return held;
}

void ZAV_FlightControl::ZAV_ControlStep() {
  const ZAV_AutopilotCommand& command = ZAV_vZAV_AutopilotCommand;
  const ZAV_Thread_HUD_Stuff& hud = ZAV_vZAV_Thread_HUD_Stuff;
  ZAV_StepHeadingOrBank();
  ZAV_StepAltitudeOrVerticalSpeed();
  ZAV_StepSpeed();

  const bool bank = command.ZAV_BankIsCommanded().ZAV_GetTheValue() && hud.ZAV_HasBank;
  const bool heading = command.ZAV_HeadingIsCommanded().ZAV_GetTheValue() && hud.ZAV_HasHeading;
  const bool altitude = command.ZAV_AltitudeIsCommanded().ZAV_GetTheValue() && hud.ZAV_HasAltitude;
  const bool verticalSpeed = command.ZAV_VerticalSpeedIsCommanded().ZAV_GetTheValue() && hud.ZAV_HasVerticalSpeed;
  if (bank || heading || altitude || verticalSpeed) {
    ZAV_MoveStick();
  }
  if (command.ZAV_SpeedIsCommanded().ZAV_GetTheValue() && hud.ZAV_HasSpeed) {
    ZAV_ThrottleControl();
    ZAV_WheelBrakes();
  }
  if (heading && ZAV_OnGround) {
    ZAV_GroundSteering();
  }
  if (hud.ZAV_HasSpeed) {
    ZAV_PreviousSpeed.ZAV_Set(hud.ZAV_Measured_HUD_Speed);
  }
  ZAV_FinishStatus();
}

void ZAV_FlightControl::ZAV_StepHeadingOrBank() {
  const ZAV_AutopilotCommand& command = ZAV_vZAV_AutopilotCommand;
  const ZAV_Thread_HUD_Stuff& hud = ZAV_vZAV_Thread_HUD_Stuff;
  const double maximumBank = ZAV_pPerformanceRow->ZAV_MaximumBank;
  ZAV_SmoothingFunction& headingSmoothing = ZAV_Smoothing[ZAV_SMOOTHING_HEADING];
  ZAV_SmoothingFunction& bankSmoothing = ZAV_Smoothing[ZAV_SMOOTHING_BANK];
  double* const smoothed = ZAV_vZAV_FlightStatus.ZAV_SmoothedTargets;

  if (command.ZAV_HeadingIsCommanded().ZAV_GetTheValue()) {
    ZAV_Targets[ZAV_QUANTITY_HEADING] = command.ZAV_HeadingCommanded().ZAV_GetTheValue();
    if (ZAV_Primed[ZAV_QUANTITY_HEADING]) {
      smoothed[ZAV_QUANTITY_HEADING] = Smooth(headingSmoothing, ZAV_Targets[ZAV_QUANTITY_HEADING], kHeadingLimits);
      if (hud.ZAV_HasHeading) {
        double bank = std::clamp(
            ZAV_RunController(ZAV_CONTROLLER_HEADING, smoothed[ZAV_QUANTITY_HEADING], hud.ZAV_Measured_HUD_Heading),
            -maximumBank, maximumBank);
        if (ZAV_FlyInvertedEnabled.load()) {
          bank += bank >= 0.0 ? 180.0 : -180.0;
        }
        ZAV_Targets[ZAV_QUANTITY_BANK] = bank;
        smoothed[ZAV_QUANTITY_BANK] = Smooth(bankSmoothing, bank, kBankLimits);
      }
    } else if (hud.ZAV_HasHeading && hud.ZAV_HasBank) {
      ZAV_Primed[ZAV_QUANTITY_HEADING] = true;
      headingSmoothing.ZAV_Restart();
      ZAV_PrimeController(ZAV_CONTROLLER_HEADING, -maximumBank, maximumBank, true);
      bankSmoothing.ZAV_Restart();
      ZAV_PrimeController(ZAV_CONTROLLER_BANK, -kStickRange, kStickRange, true);
    }
  } else if (command.ZAV_BankIsCommanded().ZAV_GetTheValue()) {
    ZAV_Targets[ZAV_QUANTITY_BANK] = command.ZAV_BankCommanded().ZAV_GetTheValue();
    if (ZAV_Primed[ZAV_QUANTITY_BANK]) {
      smoothed[ZAV_QUANTITY_BANK] = Smooth(bankSmoothing, ZAV_Targets[ZAV_QUANTITY_BANK], kBankLimits);
    } else if (hud.ZAV_HasBank) {
      ZAV_Primed[ZAV_QUANTITY_BANK] = true;
      bankSmoothing.ZAV_Restart();
    }
  }
}

void ZAV_FlightControl::ZAV_StepAltitudeOrVerticalSpeed() {
  const ZAV_AutopilotCommand& command = ZAV_vZAV_AutopilotCommand;
  const ZAV_Thread_HUD_Stuff& hud = ZAV_vZAV_Thread_HUD_Stuff;
  const ZAV_PerformanceRow& row = *ZAV_pPerformanceRow;
  const bool groundHugging = ZAV_GroundHuggingEnabled.load();
  const int stickYAlgorithmN = command.ZAV_StickYAlgorithmN().ZAV_GetTheValue();
  ZAV_SmoothingFunction& altitudeSmoothing = ZAV_Smoothing[ZAV_SMOOTHING_ALTITUDE];
  ZAV_SmoothingFunction& verticalSpeedSmoothing = ZAV_Smoothing[ZAV_SMOOTHING_VERTICALSPEED];
  double* const smoothed = ZAV_vZAV_FlightStatus.ZAV_SmoothedTargets;

  if (command.ZAV_AltitudeIsCommanded().ZAV_GetTheValue()) {
    ZAV_Targets[ZAV_QUANTITY_ALTITUDE] = command.ZAV_AltitudeCommanded().ZAV_GetTheValue() +
                                         (groundHugging ? ZAV_vZAV_APIValues.APIGroundAltitude : 0.0);
    if (ZAV_Primed[ZAV_QUANTITY_ALTITUDE]) {
      smoothed[ZAV_QUANTITY_ALTITUDE] =
          groundHugging ? ZAV_Targets[ZAV_QUANTITY_ALTITUDE]
                        : Smooth(altitudeSmoothing, ZAV_Targets[ZAV_QUANTITY_ALTITUDE], AltitudeLimits(row));
      if (stickYAlgorithmN >= 1 && hud.ZAV_HasAltitude) {
        double verticalSpeed =
            ZAV_RunController(ZAV_CONTROLLER_ALTITUDE, smoothed[ZAV_QUANTITY_ALTITUDE], hud.ZAV_Measured_HUD_Altitude);
        if (!groundHugging) {
          verticalSpeed = std::clamp(verticalSpeed, row.ZAV_MaximumDescentRate, row.ZAV_MaximumClimbRate);
        }
        ZAV_Targets[ZAV_QUANTITY_VERTICALSPEED] = verticalSpeed;
        smoothed[ZAV_QUANTITY_VERTICALSPEED] =
            groundHugging ? verticalSpeed : Smooth(verticalSpeedSmoothing, verticalSpeed, VerticalSpeedLimits(row));
      }
    } else if (hud.ZAV_HasAltitude && (stickYAlgorithmN <= 0 || (hud.ZAV_HasVerticalSpeed && hud.ZAV_HasInnerGauge))) {
      ZAV_Primed[ZAV_QUANTITY_ALTITUDE] = true;
      if (stickYAlgorithmN == 1) {
        altitudeSmoothing.ZAV_Restart();
        ZAV_PrimeController(ZAV_CONTROLLER_ALTITUDE, 0, 0, false);
        verticalSpeedSmoothing.ZAV_Restart();
        ZAV_PrimeController(ZAV_CONTROLLER_VERTICALSPEED, -kStickRange, kStickRange, true);
      }
    }
  } else if (command.ZAV_VerticalSpeedIsCommanded().ZAV_GetTheValue()) {
    ZAV_Targets[ZAV_QUANTITY_VERTICALSPEED] = command.ZAV_VerticalSpeedCommanded().ZAV_GetTheValue();
    if (ZAV_Primed[ZAV_QUANTITY_VERTICALSPEED]) {
      smoothed[ZAV_QUANTITY_VERTICALSPEED] =
          Smooth(verticalSpeedSmoothing, ZAV_Targets[ZAV_QUANTITY_VERTICALSPEED], VerticalSpeedLimits(row));
    } else if (hud.ZAV_HasVerticalSpeed) {
      ZAV_Primed[ZAV_QUANTITY_VERTICALSPEED] = true;
      verticalSpeedSmoothing.ZAV_Restart();
    }
  }
}

void ZAV_FlightControl::ZAV_StepSpeed() {
  const ZAV_AutopilotCommand& command = ZAV_vZAV_AutopilotCommand;
  if (!command.ZAV_SpeedIsCommanded().ZAV_GetTheValue()) {
    return;
  }
  ZAV_Targets[ZAV_QUANTITY_SPEED] = command.ZAV_SpeedCommanded().ZAV_GetTheValue();
  if (ZAV_Primed[ZAV_QUANTITY_SPEED]) {
    ZAV_vZAV_FlightStatus.ZAV_SmoothedTargets[ZAV_QUANTITY_SPEED] =
        Smooth(ZAV_Smoothing[ZAV_SMOOTHING_SPEED], ZAV_Targets[ZAV_QUANTITY_SPEED], kSpeedLimits);
  } else if (ZAV_vZAV_Thread_HUD_Stuff.ZAV_HasSpeed) {
    ZAV_Primed[ZAV_QUANTITY_SPEED] = true;
    ZAV_Smoothing[ZAV_SMOOTHING_SPEED].ZAV_Restart();
  }
}

// ------------------------------------------------------------- the stick

double ZAV_FlightControl::ZAV_StickX() {
  const ZAV_AutopilotCommand& command = ZAV_vZAV_AutopilotCommand;
  const ZAV_Thread_HUD_Stuff& hud = ZAV_vZAV_Thread_HUD_Stuff;
  if (ZAV_OnGround) {
    return 0.0;
  }
  // Without a bank reading the stick stays where it is.
  if (!hud.ZAV_HasBank) {
    return ZAV_vZAV_FlightStatus.ZAV_StickX;
  }
  const bool holding =
      command.ZAV_HeadingIsCommanded().ZAV_GetTheValue() || command.ZAV_BankIsCommanded().ZAV_GetTheValue();
  const double target = holding ? ZAV_vZAV_FlightStatus.ZAV_SmoothedTargets[ZAV_QUANTITY_BANK] : 0.0;
  return ZAV_RunController(ZAV_CONTROLLER_BANK, target, hud.ZAV_Measured_HUD_Bank);
}

double ZAV_FlightControl::ZAV_StickY() {
  const ZAV_AutopilotCommand& command = ZAV_vZAV_AutopilotCommand;
  const ZAV_Thread_HUD_Stuff& hud = ZAV_vZAV_Thread_HUD_Stuff;
  const bool altitude = command.ZAV_AltitudeIsCommanded().ZAV_GetTheValue();
  switch (command.ZAV_StickYAlgorithmN().ZAV_GetTheValue()) {
    case 0:
      if (!altitude) {
        return 0.0;
      }
      if (!hud.ZAV_HasAltitude) {
        return ZAV_vZAV_FlightStatus.ZAV_StickY;
      }
      return ZAV_RunController(ZAV_CONTROLLER_ALTITUDE,
                               ZAV_vZAV_FlightStatus.ZAV_SmoothedTargets[ZAV_QUANTITY_ALTITUDE],
                               hud.ZAV_Measured_HUD_Altitude);
    case 1: {
      if (!hud.ZAV_HasVerticalSpeed) {
        return ZAV_vZAV_FlightStatus.ZAV_StickY;
      }
      const bool holding = altitude || command.ZAV_VerticalSpeedIsCommanded().ZAV_GetTheValue();
      const double target = holding ? ZAV_vZAV_FlightStatus.ZAV_SmoothedTargets[ZAV_QUANTITY_VERTICALSPEED] : 0.0;
      return ZAV_RunController(ZAV_CONTROLLER_VERTICALSPEED, target, hud.ZAV_Measured_HUD_VerticalSpeed);
    }
    default:
      return 0.0;
  }
}

void ZAV_FlightControl::ZAV_MoveStick() {
  const ZAV_Thread_HUD_Stuff& hud = ZAV_vZAV_Thread_HUD_Stuff;
  const double stickX = ZAV_StickX();
  const double stickY = ZAV_StickY();
  const ZAV_Stick stick = ZAV_CorrectStick(stickX, stickY, hud.ZAV_HasBank ? hud.ZAV_Measured_HUD_Bank : 0.0);
  ZAV_vZAV_FlightStatus.ZAV_StickX = stick.ZAV_X;
  ZAV_vZAV_FlightStatus.ZAV_StickY = stick.ZAV_Y;

  platform::RECT rect;
  if (!platform::GetWindowRect(ZAV_Orders.ZAV_RenderWindow, &rect)) {
    return;  // the window is gone: the click would be lost anyway
  }
  ZAV_Orders.ZAV_Click = ZAV_StickClickPoint(stick, rect, hud.ZAV_HUDCentre);
}

// ------------------------------------------------- throttle, brakes, steering

void ZAV_FlightControl::ZAV_ThrottleControl() {
  const ZAV_Thread_HUD_Stuff& hud = ZAV_vZAV_Thread_HUD_Stuff;
  // Without a throttle reading the press could not be judged afterwards.
  if (!hud.ZAV_HasThrottle) {
    return;
  }
  ZAV_Orders.ZAV_ThrottlePress = ZAV_ThrottlePressTime(hud.ZAV_Measured_HUD_Speed, ZAV_PreviousSpeed.ZAV_GetTheValue(),
                                                       ZAV_Targets[ZAV_QUANTITY_SPEED]);
}

void ZAV_FlightControl::ZAV_WheelBrakes() {
  if (ZAV_BrakesWanted(ZAV_Targets[ZAV_QUANTITY_SPEED], ZAV_vZAV_Thread_HUD_Stuff.ZAV_Measured_HUD_Speed)) {
    if (!ZAV_BrakesHeld) {
      ZAV_BrakesHeld = true;
      ZAV_Orders.ZAV_Brakes = ZAV_FlightOrders::ZAV_BrakeKeys::ZAV_DOWN;
    }
  } else if (ZAV_LetBrakesUp()) {
    ZAV_Orders.ZAV_Brakes = ZAV_FlightOrders::ZAV_BrakeKeys::ZAV_UP;
  }
}

void ZAV_FlightControl::ZAV_GroundSteering() {
  const ZAV_AutopilotCommand& command = ZAV_vZAV_AutopilotCommand;
  const double longest = command.ZAV_GetGainValue(ZAV_CONTROLLER_STEERING, 1);
  const double ms = ZAV_SteeringPressTime(ZAV_vZAV_FlightStatus.ZAV_SmoothedTargets[ZAV_QUANTITY_HEADING],
                                          ZAV_vZAV_Thread_HUD_Stuff.ZAV_Measured_HUD_Heading,
                                          command.ZAV_GetGainValue(ZAV_CONTROLLER_STEERING, 0),
                                          ZAV_FirmSteering ? std::max(longest, kFirmSteeringMs) : longest);
  ZAV_Orders.ZAV_Steering =
      ZAV_FlightOrders::ZAV_SteeringOrder{!(ms < 0), static_cast<std::uint32_t>(std::abs(ms)), ZAV_BrakesHeld};
}

// ------------------------------------------------------------ controllers

void ZAV_FlightControl::ZAV_ApplyGains(int controllerN) {
  const ZAV_AutopilotCommand& command = ZAV_vZAV_AutopilotCommand;
  const int algorithm = command.ZAV_PIDAlgorithmN().ZAV_GetTheValue();
  ZAV_PIDController& controller = ZAV_Controllers[controllerN];
  controller.ZAV_SetP(command.ZAV_GetGainValue(controllerN, 0), algorithm);
  controller.ZAV_SetI(command.ZAV_GetGainValue(controllerN, 1), algorithm);
  controller.ZAV_SetD(command.ZAV_GetGainValue(controllerN, 2));
}

void ZAV_FlightControl::ZAV_PrimeController(int controllerN, double outputMin, double outputMax, bool setOutputRange) {
  ZAV_PIDController& controller = ZAV_Controllers[controllerN];
  if (setOutputRange) {
    controller.ZAV_SetOutputRange(outputMin, outputMax);
  }
  ZAV_ApplyGains(controllerN);
  controller.ZAV_SetLastTime(platform::Now());
}

double ZAV_FlightControl::ZAV_RunController(int controllerN, double target, double measured) {
  ZAV_ApplyGains(controllerN);
  ZAV_PIDController& controller = ZAV_Controllers[controllerN];
  controller.ZAV_SetTarget(target);
  return controller.ZAV_GetResult(measured, ZAV_vZAV_AutopilotCommand.ZAV_PIDAlgorithmN().ZAV_GetTheValue(),
                                  ZAV_vZAV_FlightStatus.ZAV_Controllers[controllerN]);
}

void ZAV_FlightControl::ZAV_FinishStatus() {
  ZAV_FlightStatus& status = ZAV_vZAV_FlightStatus;
  std::copy(std::begin(ZAV_Targets), std::end(ZAV_Targets), std::begin(status.ZAV_Targets));
  status.ZAV_EstimatedAltitude = ZAV_vZAV_PositionEstimator.ZAV_GetAltitude();
  status.ZAV_EstimatedLatitude = ZAV_vZAV_PositionEstimator.ZAV_GetLatitude();
  status.ZAV_EstimatedLongitude = ZAV_vZAV_PositionEstimator.ZAV_GetLongitude();
}

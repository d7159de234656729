#pragma once
// The diagnostic view's controls in tables: identifiers, texts and what each
// edits, shared by the view's logic and its widgets. The messages the view's
// own controls post to it are here too; the records come through the main
// window (ZAV_Messages.h).

#include <atomic>

#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_FlightStatus.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"
#include "ZAV_Platform/Core/Types.h"

// The bull's-eye -> the view: WPARAM x, LPARAM y of the point dragged over
// (the pixel report) and of the point released at (the window pick).
inline constexpr platform::UINT ZAV_MSG_BULLSEYE_MOVE = platform::WM_APP + 22;
inline constexpr platform::UINT ZAV_MSG_BULLSEYE_RELEASE = platform::WM_APP + 23;
// A gain's number slider -> the view: WPARAM the slider's identifier, LPARAM
// its packed value (mantissa, places).
inline constexpr platform::UINT ZAV_MSG_NUMBER_SLIDER = platform::WM_APP + 24;

enum ZAV_DiagnosticViewId : int {
  // Top left.
  ZAV_DV_TRANSPARENCY = ZAV_ID_TRANSPARENCY,  // slider 254 (top) … 64
  ZAV_DV_MODE_CONTROL = 1196,                 // "Control": mode 0
  ZAV_DV_MODE_MEASURE = 1197,                 // "Measure": mode 1
  ZAV_DV_MODE_STOP = 1198,                    // "Stop": mode 2
  ZAV_DV_SHOW_AREAS = 1065,
  ZAV_DV_STICK_X = 1164,  // read-only: the last step's stick X
  ZAV_DV_STICK_Y = 1181,  // read-only: the last step's stick Y
  ZAV_DV_INFO = 1134,
  // Aircraft.
  ZAV_DV_SR22 = 1199,
  ZAV_DV_F16 = 1200,
  ZAV_DV_OTHER = 1201,
  // Buttons.
  ZAV_DV_EXPERIMENTAL_DIALOG = 1041,
  ZAV_DV_TUNE_PID = ZAV_ID_TUNE_PID,
  ZAV_DV_CLOSE = 1037,
  ZAV_DV_CIRCUIT = ZAV_ID_CIRCUIT,
  ZAV_DV_RESUME = 1061,
  ZAV_DV_BREAKPOINT_BUTTON = 1036,
  ZAV_DV_RESET_SMOOTHING = ZAV_ID_RESET_SMOOTHING,  // "R": the smoothing functions
  ZAV_DV_RESET_ALL = 1054,                          // "R" above the grid: all six controllers
  // Below the grid.
  ZAV_DV_GAINS_LOW = ZAV_ID_GAINS_LOW,
  ZAV_DV_GAINS_MEDIUM = ZAV_ID_GAINS_MEDIUM,
  ZAV_DV_GAINS_HIGH = ZAV_ID_GAINS_HIGH,
  ZAV_DV_SENSITIVITY = ZAV_ID_SENSITIVITY,  // slider 0 … 100
  ZAV_DV_MEASURED_STICK_Y = 1154,           // the HUD's inner gauge
  ZAV_DV_MEASURED_THROTTLE = 1155,          // the HUD's throttle gauge
  // The position estimate of the last step: altitude, latitude, longitude.
  ZAV_DV_ESTIMATED_ALTITUDE = 1131,
  ZAV_DV_ESTIMATED_LATITUDE = 1132,
  ZAV_DV_ESTIMATED_LONGITUDE = 1133,
  // The COM interface's values.
  ZAV_DV_API_ALTITUDE = 1143,
  ZAV_DV_API_GROUND_ALTITUDE = 1144,
  ZAV_DV_API_HEADING = 1145,
  ZAV_DV_API_HEIGHT = 1146,
  ZAV_DV_API_LATITUDE = 1147,
  ZAV_DV_API_LONGITUDE = 1148,
};

// The view's size in dialog units (a quarter of the average character width
// across, an eighth of the font height down).
inline constexpr int ZAV_DiagnosticViewWidthDU = 685;
inline constexpr int ZAV_DiagnosticViewHeightDU = 225;

// Where a grid row's values are in the HUD's and the command records: the
// measured value, the hold and the commanded value. Steering has none: the
// HUD does not read it and the command record does not hold it (null).
struct ZAV_GridRowItems {
  bool ZAV_Thread_HUD_Stuff::*ZAV_HasMeasured;
  double ZAV_Thread_HUD_Stuff::*ZAV_Measured;
  const ZAV_StampedValue<bool>& (ZAV_AutopilotCommand::*ZAV_Held)() const;
  void (ZAV_AutopilotCommand::*ZAV_SetHeld)(bool);
  const ZAV_StampedValue<double>& (ZAV_AutopilotCommand::*ZAV_Commanded)() const;
  void (ZAV_AutopilotCommand::*ZAV_SetCommanded)(double);
};

// One row of the gain grid: its controls, and where each of its values is.
// The flight status's terms and the command record's gains are the
// controller's (ZAV_ControllerN), the smoothed target and the target the
// quantity's (ZAV_QuantityN). A controller k's gain sliders are 1228 + k (P),
// 1221 + k (I) and 1214 + k (D); its reset button 1055 + k.
struct ZAV_GridRow {
  const char* ZAV_Name;          // the hold check box's text
  int ZAV_ControllerN;           // ZAV_CONTROLLER_...
  int ZAV_QuantityN;             // ZAV_QUANTITY_... of the targets; -1: none (steering)
  int ZAV_AutoSensitivityOffId;  // 0: no box (steering)
  int ZAV_HoldId;
  int ZAV_CommandedId;
  int ZAV_PlusMinusId;   // 0: no "+/-" button
  const char* ZAV_Unit;  // after the commanded box; "" for none
  ZAV_GridRowItems ZAV_Items;
};

inline constexpr int ZAV_NGRIDROWS = 6;
enum ZAV_GridRowN : int {
  ZAV_ROW_ALTITUDE,
  ZAV_ROW_VERTICALSPEED,
  ZAV_ROW_HEADING,
  ZAV_ROW_BANK,
  ZAV_ROW_STEERING,
  ZAV_ROW_SPEED
};
// Top to bottom.
inline constexpr ZAV_GridRow ZAV_GridRows[ZAV_NGRIDROWS] = {
    {"Altitude",
     ZAV_CONTROLLER_ALTITUDE,
     ZAV_QUANTITY_ALTITUDE,
     1077,
     1075,
     1118,
     0,
     "",
     {&ZAV_Thread_HUD_Stuff::ZAV_HasAltitude, &ZAV_Thread_HUD_Stuff::ZAV_Measured_HUD_Altitude,
      &ZAV_AutopilotCommand::ZAV_AltitudeIsCommanded, &ZAV_AutopilotCommand::ZAV_SetAltitudeIsCommanded,
      &ZAV_AutopilotCommand::ZAV_AltitudeCommanded, &ZAV_AutopilotCommand::ZAV_SetAltitudeCommanded}},
    {"Vertical speed",
     ZAV_CONTROLLER_VERTICALSPEED,
     ZAV_QUANTITY_VERTICALSPEED,
     1082,
     1107,
     1123,
     1052,
     "",
     {&ZAV_Thread_HUD_Stuff::ZAV_HasVerticalSpeed, &ZAV_Thread_HUD_Stuff::ZAV_Measured_HUD_VerticalSpeed,
      &ZAV_AutopilotCommand::ZAV_VerticalSpeedIsCommanded, &ZAV_AutopilotCommand::ZAV_SetVerticalSpeedIsCommanded,
      &ZAV_AutopilotCommand::ZAV_VerticalSpeedCommanded, &ZAV_AutopilotCommand::ZAV_SetVerticalSpeedCommanded}},
    {"Heading",
     ZAV_CONTROLLER_HEADING,
     ZAV_QUANTITY_HEADING,
     1079,
     1094,
     1120,
     0,
     "",
     {&ZAV_Thread_HUD_Stuff::ZAV_HasHeading, &ZAV_Thread_HUD_Stuff::ZAV_Measured_HUD_Heading,
      &ZAV_AutopilotCommand::ZAV_HeadingIsCommanded, &ZAV_AutopilotCommand::ZAV_SetHeadingIsCommanded,
      &ZAV_AutopilotCommand::ZAV_HeadingCommanded, &ZAV_AutopilotCommand::ZAV_SetHeadingCommanded}},
    {"Bank",
     ZAV_CONTROLLER_BANK,
     ZAV_QUANTITY_BANK,
     1078,
     1083,
     1119,
     1051,
     "",
     {&ZAV_Thread_HUD_Stuff::ZAV_HasBank, &ZAV_Thread_HUD_Stuff::ZAV_Measured_HUD_Bank,
      &ZAV_AutopilotCommand::ZAV_BankIsCommanded, &ZAV_AutopilotCommand::ZAV_SetBankIsCommanded,
      &ZAV_AutopilotCommand::ZAV_BankCommanded, &ZAV_AutopilotCommand::ZAV_SetBankCommanded}},
    {"Steering", ZAV_CONTROLLER_STEERING, -1, 0, 1105, 1113, 0, "g", {}},
    {"Speed",
     ZAV_CONTROLLER_SPEED,
     ZAV_QUANTITY_SPEED,
     1080,
     1104,
     1121,
     0,
     "",
     {&ZAV_Thread_HUD_Stuff::ZAV_HasSpeed, &ZAV_Thread_HUD_Stuff::ZAV_Measured_HUD_Speed,
      &ZAV_AutopilotCommand::ZAV_SpeedIsCommanded, &ZAV_AutopilotCommand::ZAV_SetSpeedIsCommanded,
      &ZAV_AutopilotCommand::ZAV_SpeedCommanded, &ZAV_AutopilotCommand::ZAV_SetSpeedCommanded}},
};

inline constexpr int ZAV_GainSliderId(int controllerN, int gainN) {
  constexpr int kFirst[ZAV_NGAINS] = {1228, 1221, 1214};
  return kFirst[gainN] + controllerN;
}
inline constexpr int ZAV_ResetButtonId(int controllerN) { return ZAV_ID_RESET_FIRST + controllerN; }

// The grid's read-only columns, left to right.
enum ZAV_GridColumnN : int {
  ZAV_COLUMN_PTERM,
  ZAV_COLUMN_ICTERM,
  ZAV_COLUMN_ERROR,
  ZAV_COLUMN_OUTPUT,
  ZAV_COLUMN_MEASURED,
  ZAV_COLUMN_SMOOTHED_TARGET,
  ZAV_COLUMN_TARGET,
  ZAV_NGRIDCOLUMNS
};
inline constexpr const char* ZAV_GridColumnHeadings[ZAV_NGRIDCOLUMNS] = {
    "Pterm", "ICterm", "Error", "Output", "Measured", "Smoothed target", "Target"};

// The check boxes outside the grid.
enum class ZAV_CheckBoxKind {
  ZAV_Option,   // a process-wide option; the view tells the main window it changed
  ZAV_Land,     // the land request, and the main window told
  ZAV_TakeOff,  // the take-off request
  ZAV_Member,   // kept by the view only
};
struct ZAV_CheckBox {
  int ZAV_Id;
  const char* ZAV_Text;
  ZAV_CheckBoxKind ZAV_Kind;
  std::atomic<bool>* ZAV_pOption;  // ZAV_Option only
};
inline constexpr int ZAV_NCHECKBOXES = 16;
// The top check boxes in their order, then "Marker tones" below the grid.
inline constexpr ZAV_CheckBox ZAV_CheckBoxes[ZAV_NCHECKBOXES] = {
    {1096, "logging", ZAV_CheckBoxKind::ZAV_Member, nullptr},
    {1099, "Profiling", ZAV_CheckBoxKind::ZAV_Member, nullptr},
    {1101, "Save bitmaps", ZAV_CheckBoxKind::ZAV_Option, &ZAV_SaveBitmapsEnabled},
    {1090, "Flash stick position", ZAV_CheckBoxKind::ZAV_Option, &ZAV_FlashStickPositionEnabled},
    {1092, "Fly Inverted", ZAV_CheckBoxKind::ZAV_Option, &ZAV_FlyInvertedEnabled},
    {1091, "Flight Data Recorder", ZAV_CheckBoxKind::ZAV_Option, &ZAV_FlightDataRecorderEnabled},
    {1084, "Beeps", ZAV_CheckBoxKind::ZAV_Option, &ZAV_BeepsEnabled},
    {1086, "COMAPI", ZAV_CheckBoxKind::ZAV_Option, &ZAV_COMAPIReadingEnabled},
    {1102, "Scan HUD", ZAV_CheckBoxKind::ZAV_Option, &ZAV_ScanHUDEnabled},
    {1103, "Show dependencies", ZAV_CheckBoxKind::ZAV_Member, nullptr},
    {1076, "Auto-Sensitivity", ZAV_CheckBoxKind::ZAV_Option, &ZAV_AutoSensitivityEnabled},
    {ZAV_ID_LAND, "Land", ZAV_CheckBoxKind::ZAV_Land, nullptr},
    {ZAV_ID_TAKE_OFF, "Take off", ZAV_CheckBoxKind::ZAV_TakeOff, nullptr},
    {1093, "Go around", ZAV_CheckBoxKind::ZAV_Member, nullptr},
    {1085, "Breakpoint", ZAV_CheckBoxKind::ZAV_Member, nullptr},
    {1097, "Marker tones", ZAV_CheckBoxKind::ZAV_Option, &ZAV_MarkerTonesEnabled},
};
inline constexpr int ZAV_ID_MARKER_TONES = 1097;

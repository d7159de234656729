#pragma once
// The diagnostic view, apart from its widgets: the large control panel where
// the user engages the autopilot, chooses what it holds, types targets, sets
// gains and watches each controller's terms beside the measured, smoothed,
// target and commanded values. It computes nothing of the flying: almost
// every control sets one item of the view's copy of the command record with
// a fresh stamp, publishes the copy and posts ZAV_MSG_COMMANDS to the main
// window, which merges it into the one authoritative record and sends that
// on. A platform window on the main window's thread, so that the main window
// posts to it like to any view; the widgets call the handlers below and show
// what the getters give on ZAV_Refresh.
//
// Messages handled (a record whose copy overlapped a write is dropped):
//   ZAV_MSG_COMMANDS         the main window's record, merged (newer stamps win)
//   ZAV_MSG_HUDVALUES        the HUD's record: the measured values
//   ZAV_MSG_APIVALUES        the COM interface's record: the API values
//   ZAV_MSG_FLIGHTSTATUS     the flying thread's record: the grid's terms and targets
//   ZAV_MSG_SHOW_ERROR       WPARAM a ZAV_ErrorType, shown in the "Info:" box
//   ZAV_MSG_MARKER_ZONE      nothing
//   ZAV_MSG_OPTIONS_CHANGED  the options' check boxes shown again
//   ZAV_MSG_BULLSEYE_MOVE    the pixel report of the point
//   ZAV_MSG_BULLSEYE_RELEASE the window under the point becomes the
//                            simulator's window of the record
//   ZAV_MSG_NUMBER_SLIDER    a gain slider's packed value into the record
// Messages posted to the main window:
//   ZAV_MSG_COMMANDS         the view's copy, after every change of it
//   ZAV_MSG_SEQUENCE         "Land" (1095), on/off
//   ZAV_MSG_TOGGLE           "Circuit", "Tune PID Controllers": on/off;
//                            "Low", "Medium", "High": 1
//   ZAV_MSG_SLIDER           "Sensitivity", the transparency: the position
//   ZAV_MSG_RESET_CONTROLLER a row's "R" (1055 … 1060)
//   ZAV_MSG_RESET_SMOOTHING  the smoothing functions' "R" (1042)
//   ZAV_MSG_SHOW_AREAS       "Show areas"
//   ZAV_MSG_OPTIONS_CHANGED  after an option's check box

#include <array>
#include <cstdint>
#include <string>

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/DiagnosticView/ZAV_DiagnosticViewControls.h"
#include "ZAV_AutoPilot/DiagnosticView/ZAV_DiagnosticViewFormat.h"
#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_FlightStatus.h"
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_DiagnosticView_Dialog : public platform::CWnd {
 public:
  static constexpr int ZAV_TemplateId = 164;
  // The sliders' ranges.
  static constexpr int ZAV_TransparencyMin = 64, ZAV_TransparencyMax = 254;
  static constexpr int ZAV_SensitivityMin = 0, ZAV_SensitivityMax = 100;
  // A gain slider moves the packed number's signed two-digit mantissa.
  static constexpr int ZAV_MantissaMin = -99, ZAV_MantissaMax = 99;
  // The API values' boxes, in the order of their identifiers 1143 … 1148.
  static constexpr int ZAV_NAPIVALUES = 6;
  static constexpr int ZAV_NESTIMATES = 3;

  // Every measured box starts at "???".
  ZAV_DiagnosticView_Dialog();

  // Makes the window on the calling thread (the main window's) and names the
  // main window the view reports to.
  bool ZAV_Create(platform::HWND mainWindow);
  // Merges a record into the view's copy, as ZAV_MSG_COMMANDS does (for a
  // view made after the record was sent).
  void ZAV_TakeCommand(const ZAV_AutopilotCommand& command);

  // Radio groups: "Control", "Measure", "Stop" (mode 0, 1, 2); "SR22",
  // "F-16", "Other" (aircraft 0, 1, 2). Call for the button that became checked.
  void ZAV_ChooseMode(int mode);
  void ZAV_ChooseAircraft(int aircraft);
  // A row's hold check box (ZAV_GridRowN): altitude and vertical speed clear
  // each other when checked, so do heading and bank; steering is the view's only.
  void ZAV_SetHold(int rowN, bool on);
  // A row's "AS/off" box: presets and sensitivity leave the row's gains alone.
  void ZAV_SetAutoSensitivityOff(int rowN, bool on);
  // A commanded box: the text as typed, then taken (Enter, or leaving the box).
  // False, with nothing sent, when the text is not a number or the row has no
  // commanded value.
  void ZAV_SetCommandedText(int rowN, const std::string& text);
  bool ZAV_TakeCommanded(int rowN);
  // "+/-" of the vertical speed and bank rows: the box's number negated,
  // shown and commanded. False when the box holds no number.
  bool ZAV_NegateCommanded(int rowN);
  // A check box of ZAV_CheckBoxes.
  void ZAV_SetCheckBox(int id, bool on);
  // A row's "R", and the "R" above the grid for all six.
  void ZAV_ResetController(int rowN);
  void ZAV_ResetAllControllers();
  // The "R" of the smoothing functions.
  void ZAV_ResetSmoothing();
  // "Low", "Medium", "High" (their identifiers).
  void ZAV_ApplyPreset(int presetId);
  // Toggle buttons "Circuit" and "Tune PID Controllers".
  void ZAV_SetCircuit(bool pressed);
  void ZAV_SetTuning(bool pressed);
  void ZAV_SetSensitivity(int position);
  void ZAV_SetTransparency(int alpha);
  void ZAV_ShowAreas();
  // "Breakpoint": stops in an attached debugger; nothing without one.
  void ZAV_Break();
  // "Google Earth found" is reported when all six API values arrive while on.
  void ZAV_SetAnnouncing(bool on) { ZAV_Announcing = on; }

  // What the view shows.
  const ZAV_AutopilotCommand& ZAV_GetCommand() const { return ZAV_vZAV_AutopilotCommand; }
  const ZAV_Thread_HUD_Stuff& ZAV_GetHUDStuff() const { return ZAV_vZAV_Thread_HUD_Stuff; }
  const ZAV_APIValues& ZAV_GetAPIValues() const { return ZAV_vZAV_APIValues; }
  const ZAV_FlightStatus& ZAV_GetFlightStatus() const { return ZAV_vZAV_FlightStatus; }
  bool ZAV_IsChecked(int checkBoxId) const;
  bool ZAV_IsHeld(int rowN) const;
  bool ZAV_IsAutoSensitivityOff(int rowN) const;
  const std::string& ZAV_GetGridText(int rowN, int columnN) const;
  const std::string& ZAV_GetCommandedText(int rowN) const;
  // The boxes outside the grid with read-only texts (ZAV_DiagnosticViewId).
  const std::string& ZAV_GetText(int id) const;
  const std::string& ZAV_GetInfo() const { return ZAV_Info; }
  bool ZAV_HasAllAPIValues() const { return ZAV_AllAPIValues; }

  // The "Info:" box: "hh:mm:ss message".
  void ZAV_ShowMessage(const std::string& message);

 protected:
  // A handled message or a handler changed what the view shows; the default
  // does nothing.
  virtual void ZAV_Refresh(platform::UINT message);
  // The bull's-eye's point on the screen; the default takes it as it comes.
  virtual platform::POINT ZAV_BullseyeToScreen(platform::POINT point) const { return point; }

  platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

 private:
  // Publishes the copy and tells the main window.
  void ZAV_Send();
  void ZAV_PostToMainWindow(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) const;

  void ZAV_OnCommands(platform::WPARAM wParam);
  void ZAV_OnHUDValues(platform::WPARAM wParam);
  void ZAV_OnAPIValues(platform::WPARAM wParam);
  void ZAV_OnFlightStatus(platform::WPARAM wParam);
  void ZAV_ShowHUDValues();
  void ZAV_ShowAPIValues();
  void ZAV_ShowFlightStatus();
  void ZAV_OnNumberSlider(platform::WPARAM sliderId, platform::LPARAM packed);
  void ZAV_ReportPixel(platform::POINT screen);
  void ZAV_PickWindow(platform::POINT screen);
  platform::HWND ZAV_WindowUnder(platform::POINT screen) const;
  void ZAV_ShowCommandedValues();
  void ZAV_SetCommandedValue(int rowN, double value);
  // The local time of day on the platform's clock, for the "Info:" messages.
  static ZAV_TimeOfDay ZAV_GetTimeOfDay();

  platform::HWND ZAV_MainWindow = 0;
  ZAV_AutopilotCommand ZAV_vZAV_AutopilotCommand;
  ZAV_InterlockedObject<ZAV_AutopilotCommand> ZAV_PublishedCommands;
  ZAV_Thread_HUD_Stuff ZAV_vZAV_Thread_HUD_Stuff;
  ZAV_APIValues ZAV_vZAV_APIValues;
  ZAV_FlightStatus ZAV_vZAV_FlightStatus;

  // The dialog's members the controls are bound to.
  std::array<std::array<std::string, ZAV_NGRIDCOLUMNS>, ZAV_NGRIDROWS> ZAV_GridTexts{};
  std::array<std::string, ZAV_NGRIDROWS> ZAV_CommandedTexts{};
  // The stamps of the commanded values last put into the boxes.
  std::array<std::int32_t, ZAV_NGRIDROWS> ZAV_ShownCommandedStamps{};
  bool ZAV_SteeringHeld = false;
  std::array<bool, ZAV_NCHECKBOXES> ZAV_MemberChecks{};
  std::string ZAV_StickX, ZAV_StickY, ZAV_MeasuredStickY, ZAV_MeasuredThrottle;
  std::array<std::string, ZAV_NESTIMATES> ZAV_Estimates{};
  std::array<std::string, ZAV_NAPIVALUES> ZAV_APITexts{};
  std::string ZAV_Info;
  bool ZAV_AllAPIValues = false;
  bool ZAV_Announcing = false;
};

/*
 * Keeps the view's own copies of four records: the autopilot command, the HUD values, the API
 * values and the flight status. The incoming records are read out of interlocked objects named by
 * a message's WPARAM, and a copy that fails to read is dropped. The ZAV_Show... methods turn each
 * copy into the string members the widgets read after ZAV_Refresh. The control handlers change the
 * command copy and call ZAV_Send, which publishes it and posts its WPARAM to the main window. Each
 * commanded box keeps the stamp of the value it last showed, so a returning record does not
 * overwrite text being typed.
 */
#include "ZAV_AutoPilot/DiagnosticView/ZAV_DiagnosticView_Dialog.h"

#include <algorithm>

#include "ZAVLIB/Controls/ZAV_NumberSlider_ChildDialog.h"
#include "ZAVLIB/ZAV_BreakIntoDebugger.h"
#include "ZAVLIB/ZAV_Check.h"
#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAVLIB/ZAV_FatalError.h"
#include "ZAVLIB/ZAV_FormatText.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_AutoSensitivityOff.h"
#include "ZAV_AutoPilot/DiagnosticView/ZAV_WindowUnderPoint.h"
#include "ZAV_AutoPilot/Records/ZAV_PackedNumber.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/CDC.h"
#include "ZAV_Platform/Graphics/Gdi.h"

using platform::LPARAM;
using platform::LRESULT;
using platform::POINT;
using platform::UINT;
using platform::WPARAM;

namespace {

// One index per aircraft radio button, so valid aircraft numbers are 0, 1 and 2.
constexpr int kNAircraft = 3;

// Searches the sixteen entries in order; an identifier not in the table fails the check. The
// returned reference points into ZAV_CheckBoxes itself, which lets callers turn it into an index
// by pointer difference.
const ZAV_CheckBox& ZAV_FindCheckBox(int id) {
  const auto* found = std::find_if(std::begin(ZAV_CheckBoxes), std::end(ZAV_CheckBoxes),
                                   [id](const ZAV_CheckBox& box) { return box.ZAV_Id == id; });
  ZAV_CHECK(found != std::end(ZAV_CheckBoxes));
  return *found;
}

const ZAV_GridRow& ZAV_Row(int rowN) {
  ZAV_CHECK_ARRAY(ZAV_NGRIDROWS, rowN);
  return ZAV_GridRows[rowN];
}

// The row's commanded value; null for steering, which has none.
const ZAV_StampedValue<double>* ZAV_CommandedOf(const ZAV_AutopilotCommand& command, int rowN) {
  // Steering's items are value-initialised in the table, so its getter pointer is null.
  const auto commanded = ZAV_Row(rowN).ZAV_Items.ZAV_Commanded;
  return commanded != nullptr ? &(command.*commanded)() : nullptr;
}

}  // namespace

// Fills every text from the default-constructed records before any message arrives. The commanded
// texts are still empty here, so each row that has a commanded value gets it formatted.
ZAV_DiagnosticView_Dialog::ZAV_DiagnosticView_Dialog() {
  ZAV_ShowHUDValues();
  ZAV_ShowAPIValues();
  ZAV_ShowFlightStatus();
  ZAV_ShowCommandedValues();
}

bool ZAV_DiagnosticView_Dialog::ZAV_Create(platform::HWND mainWindow) {
  // Stored before the window exists; until then, and while it stays 0, ZAV_PostToMainWindow drops
  // every post.
  ZAV_MainWindow = mainWindow;
  return Create("Diagnostic View");
}

// Shows the merged values, but sends nothing back to the main window.
void ZAV_DiagnosticView_Dialog::ZAV_TakeCommand(const ZAV_AutopilotCommand& command) {
  ZAV_vZAV_AutopilotCommand.ZAV_Merge(command);
  ZAV_ShowCommandedValues();
  ZAV_Refresh(ZAV_MSG_COMMANDS);
}

void ZAV_DiagnosticView_Dialog::ZAV_ChooseMode(int mode) {
  ZAV_CHECK(mode == ZAV_MODE_FLYING || mode == ZAV_MODE_MEASURING || mode == ZAV_MODE_STOPPED);
  ZAV_vZAV_AutopilotCommand.ZAV_SetMode(mode);
  ZAV_Send();
}

void ZAV_DiagnosticView_Dialog::ZAV_ChooseAircraft(int aircraft) {
  ZAV_CHECK_ARRAY(kNAircraft, aircraft);
  ZAV_vZAV_AutopilotCommand.ZAV_SetAircraft(aircraft);
  ZAV_Send();
}

// The steering row has no setter in the table, so only its box state changes and nothing is sent.
// Every other row sets its hold in the copy and publishes the copy.
void ZAV_DiagnosticView_Dialog::ZAV_SetHold(int rowN, bool on) {
  const auto setHeld = ZAV_Row(rowN).ZAV_Items.ZAV_SetHeld;
  if (setHeld == nullptr) {
    // Steering has no item in the record: the box only remembers.
    ZAV_SteeringHeld = on;
    ZAV_Refresh(0);
    return;
  }
  (ZAV_vZAV_AutopilotCommand.*setHeld)(on);
  ZAV_Send();
}

bool ZAV_DiagnosticView_Dialog::ZAV_IsHeld(int rowN) const {
  const auto held = ZAV_Row(rowN).ZAV_Items.ZAV_Held;
  return held != nullptr ? (ZAV_vZAV_AutopilotCommand.*held)().ZAV_GetTheValue() : ZAV_SteeringHeld;
}

// A controller for which ZAV_AutoSensitivityOffFlag gives no flag fails the check here, while
// ZAV_IsAutoSensitivityOff reads the same case as off.
void ZAV_DiagnosticView_Dialog::ZAV_SetAutoSensitivityOff(int rowN, bool on) {
  std::atomic<bool>* flag = ZAV_AutoSensitivityOffFlag(ZAV_Row(rowN).ZAV_ControllerN);
  ZAV_CHECK(flag != nullptr);
  flag->store(on);
  ZAV_Refresh(0);
}

bool ZAV_DiagnosticView_Dialog::ZAV_IsAutoSensitivityOff(int rowN) const {
  const std::atomic<bool>* flag = ZAV_AutoSensitivityOffFlag(ZAV_Row(rowN).ZAV_ControllerN);
  return flag != nullptr && flag->load();
}

void ZAV_DiagnosticView_Dialog::ZAV_SetCommandedText(int rowN, const std::string& text) {
  // Stores the raw text unparsed; nothing reaches the record until ZAV_TakeCommanded.
  ZAV_Row(rowN);  // checks the row
  ZAV_CommandedTexts[rowN] = text;
}

// For example, "500 " in the altitude box commands 500. A non-number, or the steering row, returns
// false and leaves both the record and the box text unchanged.
bool ZAV_DiagnosticView_Dialog::ZAV_TakeCommanded(int rowN) {
  const std::optional<double> value = ZAV_ParseCommanded(ZAV_GetCommandedText(rowN));
  if (!value || ZAV_CommandedOf(ZAV_vZAV_AutopilotCommand, rowN) == nullptr) {
    return false;
  }
  ZAV_SetCommandedValue(rowN, *value);
  return true;
}

bool ZAV_DiagnosticView_Dialog::ZAV_NegateCommanded(int rowN) {
  // Only the rows with a "+/-" button may call this; both have a commanded value. For example,
  // "-3.5" becomes "3.5", and "0" is shown as "0" because ZAV_FormatCommanded turns -0 into 0.
  ZAV_CHECK(ZAV_Row(rowN).ZAV_PlusMinusId != 0);
  const std::optional<double> value = ZAV_ParseCommanded(ZAV_CommandedTexts[rowN]);
  if (!value) {
    return false;
  }
  ZAV_CommandedTexts[rowN] = ZAV_FormatCommanded(-*value);
  ZAV_SetCommandedValue(rowN, -*value);
  return true;
}

void ZAV_DiagnosticView_Dialog::ZAV_SetCommandedValue(int rowN, double value) {
  ZAV_AutopilotCommand& command = ZAV_vZAV_AutopilotCommand;
  // Recording the fresh stamp makes ZAV_ShowCommandedValues leave the box alone when the main
  // window sends this same value back. The box is replaced only if a newer stamp arrives.
  const auto setCommanded = ZAV_Row(rowN).ZAV_Items.ZAV_SetCommanded;
  ZAV_CHECK(setCommanded != nullptr);
  (command.*setCommanded)(value);
  // The box already shows it.
  ZAV_ShownCommandedStamps[rowN] = ZAV_CommandedOf(command, rowN)->ZAV_GetStamp();
  ZAV_Send();
}

void ZAV_DiagnosticView_Dialog::ZAV_ShowCommandedValues() {
  for (int rowN = 0; rowN < ZAV_NGRIDROWS; ++rowN) {
    const ZAV_StampedValue<double>* commanded = ZAV_CommandedOf(ZAV_vZAV_AutopilotCommand, rowN);
    if (commanded == nullptr) {
      continue;
    }
    // Only a value set since it was last shown replaces what may be being typed.
    if (commanded->ZAV_GetStamp() != ZAV_ShownCommandedStamps[rowN] || ZAV_CommandedTexts[rowN].empty()) {
      ZAV_CommandedTexts[rowN] = ZAV_FormatCommanded(commanded->ZAV_GetTheValue());
      ZAV_ShownCommandedStamps[rowN] = commanded->ZAV_GetStamp();
    }
  }
}

// Options go straight into the process-wide atomic, and the main window is told. Land and take-off
// change the record and publish it; land also posts ZAV_MSG_SEQUENCE with its identifier and 1 or
// 0. Member boxes are kept at the entry's index in ZAV_MemberChecks.
void ZAV_DiagnosticView_Dialog::ZAV_SetCheckBox(int id, bool on) {
  const ZAV_CheckBox& box = ZAV_FindCheckBox(id);
  switch (box.ZAV_Kind) {
    case ZAV_CheckBoxKind::ZAV_Option:
      box.ZAV_pOption->store(on);
      ZAV_PostToMainWindow(ZAV_MSG_OPTIONS_CHANGED, 0, 0);
      ZAV_Refresh(ZAV_MSG_OPTIONS_CHANGED);
      break;
    case ZAV_CheckBoxKind::ZAV_Land:
      ZAV_vZAV_AutopilotCommand.ZAV_SetLandFlag(on);
      ZAV_Send();
      ZAV_PostToMainWindow(ZAV_MSG_SEQUENCE, static_cast<WPARAM>(ZAV_ID_LAND), on ? 1 : 0);
      break;
    case ZAV_CheckBoxKind::ZAV_TakeOff:
      ZAV_vZAV_AutopilotCommand.ZAV_SetTakeOffFlag(on);
      ZAV_Send();
      break;
    case ZAV_CheckBoxKind::ZAV_Member:
      ZAV_MemberChecks[static_cast<std::size_t>(&box - ZAV_CheckBoxes)] = on;
      ZAV_Refresh(0);
      break;
  }
}

bool ZAV_DiagnosticView_Dialog::ZAV_IsChecked(int checkBoxId) const {
  const ZAV_CheckBox& box = ZAV_FindCheckBox(checkBoxId);
  switch (box.ZAV_Kind) {
    case ZAV_CheckBoxKind::ZAV_Option:
      return box.ZAV_pOption->load();
    case ZAV_CheckBoxKind::ZAV_Land:
      return ZAV_vZAV_AutopilotCommand.ZAV_LandFlag().ZAV_GetTheValue();
    case ZAV_CheckBoxKind::ZAV_TakeOff:
      return ZAV_vZAV_AutopilotCommand.ZAV_TakeOffFlag().ZAV_GetTheValue();
    case ZAV_CheckBoxKind::ZAV_Member:
      break;
  }
  // Only ZAV_Member boxes reach this line; the index is the entry's position in ZAV_CheckBoxes.
  return ZAV_MemberChecks[static_cast<std::size_t>(&box - ZAV_CheckBoxes)];
}

void ZAV_DiagnosticView_Dialog::ZAV_ResetController(int rowN) {
  // The message carries the row's reset button identifier, ZAV_ID_RESET_FIRST plus the controller
  // number, not the row number.
  ZAV_PostToMainWindow(ZAV_MSG_RESET_CONTROLLER, static_cast<WPARAM>(ZAV_ResetButtonId(ZAV_Row(rowN).ZAV_ControllerN)),
                       0);
}

void ZAV_DiagnosticView_Dialog::ZAV_ResetAllControllers() {
  // One post per identifier; both ends of the range are included.
  for (int reset = ZAV_ID_RESET_FIRST; reset <= ZAV_ID_RESET_LAST; ++reset) {
    ZAV_PostToMainWindow(ZAV_MSG_RESET_CONTROLLER, static_cast<WPARAM>(reset), 0);
  }
}

void ZAV_DiagnosticView_Dialog::ZAV_ResetSmoothing() {
  ZAV_PostToMainWindow(ZAV_MSG_RESET_SMOOTHING, static_cast<WPARAM>(ZAV_ID_RESET_SMOOTHING), 0);
}

void ZAV_DiagnosticView_Dialog::ZAV_ApplyPreset(int presetId) {
  ZAV_CHECK(presetId == ZAV_ID_GAINS_LOW || presetId == ZAV_ID_GAINS_MEDIUM || presetId == ZAV_ID_GAINS_HIGH);
  ZAV_PostToMainWindow(ZAV_MSG_TOGGLE, static_cast<WPARAM>(presetId), 1);
}

void ZAV_DiagnosticView_Dialog::ZAV_SetCircuit(bool pressed) {
  ZAV_PostToMainWindow(ZAV_MSG_TOGGLE, static_cast<WPARAM>(ZAV_ID_CIRCUIT), pressed ? 1 : 0);
}

void ZAV_DiagnosticView_Dialog::ZAV_SetTuning(bool pressed) {
  ZAV_PostToMainWindow(ZAV_MSG_TOGGLE, static_cast<WPARAM>(ZAV_ID_TUNE_PID), pressed ? 1 : 0);
}

void ZAV_DiagnosticView_Dialog::ZAV_SetSensitivity(int position) {
  // An out-of-range position is clamped before posting: 120 is sent as 100 and -5 as 0.
  const int taken = std::clamp(position, ZAV_SensitivityMin, ZAV_SensitivityMax);
  ZAV_PostToMainWindow(ZAV_MSG_SLIDER, static_cast<WPARAM>(ZAV_ID_SENSITIVITY), taken);
}

void ZAV_DiagnosticView_Dialog::ZAV_SetTransparency(int alpha) {
  // An out-of-range alpha is clamped: 300 is sent as 254 and 10 as 64.
  const int taken = std::clamp(alpha, ZAV_TransparencyMin, ZAV_TransparencyMax);
  ZAV_PostToMainWindow(ZAV_MSG_SLIDER, static_cast<WPARAM>(ZAV_ID_TRANSPARENCY), taken);
}

void ZAV_DiagnosticView_Dialog::ZAV_ShowAreas() { ZAV_PostToMainWindow(ZAV_MSG_SHOW_AREAS, 0, 0); }

void ZAV_DiagnosticView_Dialog::ZAV_Break() { ZAV_BreakIntoDebugger({}); }

const std::string& ZAV_DiagnosticView_Dialog::ZAV_GetGridText(int rowN, int columnN) const {
  ZAV_Row(rowN);
  ZAV_CHECK_ARRAY(ZAV_NGRIDCOLUMNS, columnN);
  return ZAV_GridTexts[rowN][columnN];
}

const std::string& ZAV_DiagnosticView_Dialog::ZAV_GetCommandedText(int rowN) const {
  ZAV_Row(rowN);
  return ZAV_CommandedTexts[rowN];
}

// The single boxes are matched first. The estimates then take 1131 to 1133, at index id minus
// 1131, and the API values take 1143 to 1148. Any other identifier fails the check.
const std::string& ZAV_DiagnosticView_Dialog::ZAV_GetText(int id) const {
  switch (id) {
    case ZAV_DV_STICK_X:
      return ZAV_StickX;
    case ZAV_DV_STICK_Y:
      return ZAV_StickY;
    case ZAV_DV_INFO:
      return ZAV_Info;
    case ZAV_DV_MEASURED_STICK_Y:
      return ZAV_MeasuredStickY;
    case ZAV_DV_MEASURED_THROTTLE:
      return ZAV_MeasuredThrottle;
    default:
      break;
  }
  if (id >= ZAV_DV_ESTIMATED_ALTITUDE && id < ZAV_DV_ESTIMATED_ALTITUDE + ZAV_NESTIMATES) {
    return ZAV_Estimates[static_cast<std::size_t>(id - ZAV_DV_ESTIMATED_ALTITUDE)];
  }
  ZAV_CHECK(id >= ZAV_DV_API_ALTITUDE && id < ZAV_DV_API_ALTITUDE + ZAV_NAPIVALUES);
  return ZAV_APITexts[static_cast<std::size_t>(id - ZAV_DV_API_ALTITUDE)];
}

void ZAV_DiagnosticView_Dialog::ZAV_ShowMessage(const std::string& message) {
  ZAV_Info = ZAV_FormatInfoMessage(ZAV_GetTimeOfDay(), message);
  ZAV_Refresh(0);
}

// The base class ignores every refresh; a class that draws the widgets overrides it.
void ZAV_DiagnosticView_Dialog::ZAV_Refresh(UINT /*message*/) {}

ZAV_TimeOfDay ZAV_DiagnosticView_Dialog::ZAV_GetTimeOfDay() {
  // The platform's time of day is taken as a count of seconds, and any fraction is dropped by the
  // cast. For example, 45296 gives 12:34:56.
  const auto seconds = static_cast<unsigned>(platform::TimeOfDay());
  return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

// Returns 0 for every message, handled or not. For the bull's-eye messages, x comes from WPARAM
// and y from LPARAM, and each is passed through ZAV_BullseyeToScreen.
LRESULT ZAV_DiagnosticView_Dialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case ZAV_MSG_COMMANDS:
      ZAV_OnCommands(wParam);
      break;
    case ZAV_MSG_HUDVALUES:
      ZAV_OnHUDValues(wParam);
      break;
    case ZAV_MSG_APIVALUES:
      ZAV_OnAPIValues(wParam);
      break;
    case ZAV_MSG_FLIGHTSTATUS:
      ZAV_OnFlightStatus(wParam);
      break;
    case ZAV_MSG_SHOW_ERROR:
      ZAV_ShowMessage(ZAV_GetErrorText(static_cast<int>(wParam)));
      break;
    case ZAV_MSG_OPTIONS_CHANGED:
      ZAV_Refresh(message);
      break;
    case ZAV_MSG_BULLSEYE_MOVE:
      ZAV_ReportPixel(ZAV_BullseyeToScreen({static_cast<int>(wParam), static_cast<int>(lParam)}));
      break;
    case ZAV_MSG_BULLSEYE_RELEASE:
      ZAV_PickWindow(ZAV_BullseyeToScreen({static_cast<int>(wParam), static_cast<int>(lParam)}));
      break;
    case ZAV_MSG_NUMBER_SLIDER:
      ZAV_OnNumberSlider(wParam, lParam);
      break;
    default:  // ZAV_MSG_MARKER_ZONE among them: the view has no use for it
      break;
  }
  return 0;
}

void ZAV_DiagnosticView_Dialog::ZAV_OnCommands(WPARAM wParam) {
  // A torn copy is dropped; the next sending brings the record again.
  if (!ZAV_vZAV_AutopilotCommand.ZAV_MergeFrom(*ZAV_InterlockedObject<ZAV_AutopilotCommand>::ZAV_FromWParam(wParam))) {
    return;
  }
  ZAV_ShowCommandedValues();
  ZAV_Refresh(ZAV_MSG_COMMANDS);
}

void ZAV_DiagnosticView_Dialog::ZAV_OnHUDValues(WPARAM wParam) {
  // A false read means the copy overlapped a write. The view's HUD copy is then left as it was,
  // and nothing is shown or refreshed.
  if (!ZAV_InterlockedObject<ZAV_Thread_HUD_Stuff>::ZAV_FromWParam(wParam)->ZAV_Read(ZAV_vZAV_Thread_HUD_Stuff)) {
    return;
  }
  ZAV_ShowHUDValues();
  ZAV_Refresh(ZAV_MSG_HUDVALUES);
}

// The steering row has no measured item, so its measured column keeps its text.
void ZAV_DiagnosticView_Dialog::ZAV_ShowHUDValues() {
  const ZAV_Thread_HUD_Stuff& hud = ZAV_vZAV_Thread_HUD_Stuff;
  for (int rowN = 0; rowN < ZAV_NGRIDROWS; ++rowN) {
    const ZAV_GridRowItems& items = ZAV_GridRows[rowN].ZAV_Items;
    if (items.ZAV_Measured != nullptr) {
      ZAV_GridTexts[rowN][ZAV_COLUMN_MEASURED] =
          ZAV_FormatMeasured(hud.*items.ZAV_HasMeasured, hud.*items.ZAV_Measured);
    }
  }
  ZAV_MeasuredStickY = ZAV_FormatMeasured(hud.ZAV_HasInnerGauge, hud.ZAV_Measured_HUD_InnerGauge);
  ZAV_MeasuredThrottle = ZAV_FormatMeasured(hud.ZAV_HasThrottle, hud.ZAV_Measured_HUD_Throttle);
}

void ZAV_DiagnosticView_Dialog::ZAV_OnAPIValues(WPARAM wParam) {
  if (!ZAV_InterlockedObject<ZAV_APIValues>::ZAV_FromWParam(wParam)->ZAV_Read(ZAV_vZAV_APIValues)) {
    return;
  }
  // The announcement fires only when the set becomes complete, so values that are lost and then
  // found again are announced again.
  const bool hadAll = ZAV_AllAPIValues;
  ZAV_ShowAPIValues();
  if (ZAV_AllAPIValues && !hadAll && ZAV_Announcing) {
    ZAV_ShowMessage("Google Earth found");
  }
  ZAV_Refresh(ZAV_MSG_APIVALUES);
}

void ZAV_DiagnosticView_Dialog::ZAV_ShowAPIValues() {
  const ZAV_APIValues& api = ZAV_vZAV_APIValues;
  // In the order of the identifiers 1143 to 1148, which ZAV_GetText's index relies on.
  ZAV_APITexts = {ZAV_FormatMeasured(api.HasAPIAltitude, api.APIAltitude),
                  ZAV_FormatMeasured(api.HasAPIGroundAltitude, api.APIGroundAltitude),
                  ZAV_FormatMeasured(api.HasAPIHeading, api.APIHeading),
                  ZAV_FormatMeasured(api.HasAPIHeightAboveGround, api.APIHeightAboveGround),
                  ZAV_FormatCoordinate(api.HasAPILatitude, api.APILatitude),
                  ZAV_FormatCoordinate(api.HasAPILongitude, api.APILongitude)};
  ZAV_AllAPIValues = api.HasAPIAltitude && api.HasAPIGroundAltitude && api.HasAPIHeading &&
                     api.HasAPIHeightAboveGround && api.HasAPILatitude && api.HasAPILongitude;
}

void ZAV_DiagnosticView_Dialog::ZAV_OnFlightStatus(WPARAM wParam) {
  if (!ZAV_InterlockedObject<ZAV_FlightStatus>::ZAV_FromWParam(wParam)->ZAV_Read(ZAV_vZAV_FlightStatus)) {
    return;
  }
  ZAV_ShowFlightStatus();
  ZAV_Refresh(ZAV_MSG_FLIGHTSTATUS);
}

void ZAV_DiagnosticView_Dialog::ZAV_ShowFlightStatus() {
  const ZAV_FlightStatus& status = ZAV_vZAV_FlightStatus;
  for (int rowN = 0; rowN < ZAV_NGRIDROWS; ++rowN) {
    const ZAV_GridRow& row = ZAV_GridRows[rowN];
    const ZAV_PIDControllerTrace& trace = status.ZAV_Controllers[row.ZAV_ControllerN];
    auto& texts = ZAV_GridTexts[rowN];
    // The controller terms are always shown as present; the flight status has no flags for them.
    texts[ZAV_COLUMN_PTERM] = ZAV_FormatMeasured(true, trace.PTerm);
    texts[ZAV_COLUMN_ICTERM] = ZAV_FormatMeasured(true, trace.ITerm);
    texts[ZAV_COLUMN_ERROR] = ZAV_FormatMeasured(true, trace.Error);
    texts[ZAV_COLUMN_OUTPUT] = ZAV_FormatMeasured(true, trace.Output);
    if (row.ZAV_QuantityN >= 0) {
      texts[ZAV_COLUMN_SMOOTHED_TARGET] = ZAV_FormatMeasured(true, status.ZAV_SmoothedTargets[row.ZAV_QuantityN]);
      texts[ZAV_COLUMN_TARGET] = ZAV_FormatMeasured(true, status.ZAV_Targets[row.ZAV_QuantityN]);
    } else {
      // Steering smooths nothing; its target is the controller's own.
      texts[ZAV_COLUMN_TARGET] = ZAV_FormatMeasured(true, trace.Target);
    }
  }
  // The int cast truncates toward zero: 12.7 shows as "12" and -0.9 as "0".
  ZAV_StickX = ZAV_FormatText("%i", static_cast<int>(status.ZAV_StickX));
  ZAV_StickY = ZAV_FormatText("%i", static_cast<int>(status.ZAV_StickY));
  ZAV_Estimates = {ZAV_FormatMeasured(true, status.ZAV_EstimatedAltitude),
                   ZAV_FormatCoordinate(true, status.ZAV_EstimatedLatitude),
                   ZAV_FormatCoordinate(true, status.ZAV_EstimatedLongitude)};
}

void ZAV_DiagnosticView_Dialog::ZAV_OnNumberSlider(WPARAM sliderId, LPARAM packed) {
  // Both halves are recombined by ZAV_MakePackedNumber into the record's gain.
  const int mantissa = ZAV_NumberSlider_ChildDialog::ZAV_UnpackValue(packed);
  const int places = ZAV_NumberSlider_ChildDialog::ZAV_UnpackFineValue(packed);
  // Finds the slider by checking all eighteen identifiers. Gain 0 is P, so for example controller
  // 2's P slider is 1228 + 2 = 1230.
  for (int controllerN = 0; controllerN < ZAV_NCONTROLLERS; ++controllerN) {
    for (int gainN = 0; gainN < ZAV_NGAINS; ++gainN) {
      if (ZAV_GainSliderId(controllerN, gainN) == static_cast<int>(sliderId)) {
        ZAV_vZAV_AutopilotCommand.ZAV_SetGain(controllerN, gainN, ZAV_MakePackedNumber(mantissa, places));
        ZAV_Send();
        return;
      }
    }
  }
  // Only the eighteen gain sliders post this message.
  ZAV_CHECK(false);
}

platform::HWND ZAV_DiagnosticView_Dialog::ZAV_WindowUnder(POINT screen) const {
  // Three candidate windows are passed: the foreground window, the API record's render window and
  // the record's Google Earth window.
  return ZAV_WindowUnderPoint(
      screen, {platform::GetForegroundWindow(), static_cast<platform::HWND>(ZAV_vZAV_APIValues.RenderWindow),
               ZAV_vZAV_AutopilotCommand.ZAV_GoogleEarthWindow().ZAV_GetTheValue()});
}

void ZAV_DiagnosticView_Dialog::ZAV_ReportPixel(POINT screen) {
  const platform::HWND window = ZAV_WindowUnder(screen);
  // The device context is released right after the one pixel is read; every GetDC here is paired
  // with ReleaseDC.
  platform::CDC* pCDC_GoogleEarth = platform::GetDC(window);
  ZAV_CHECK(pCDC_GoogleEarth != 0);
  POINT client = screen;
  ZAV_ScreenToClient(window, &client);
  const platform::COLORREF colour = pCDC_GoogleEarth->GetPixel(client.x, client.y);
  platform::ReleaseDC(window, pCDC_GoogleEarth);
  ZAV_Info = ZAV_FormatPixelReport(colour, client, screen);
  ZAV_Refresh(ZAV_MSG_BULLSEYE_MOVE);
}

void ZAV_DiagnosticView_Dialog::ZAV_PickWindow(POINT screen) {
  // The picked window goes into the record like any other command and is published.
  ZAV_vZAV_AutopilotCommand.ZAV_SetGoogleEarthWindow(ZAV_WindowUnder(screen));
  ZAV_Send();
}

void ZAV_DiagnosticView_Dialog::ZAV_Send() {
  // The message carries only the WPARAM of ZAV_PublishedCommands, so the main window reads the
  // record from that member, and a later Send publishes over it.
  ZAV_vZAV_AutopilotCommand.ZAV_Publish(ZAV_PublishedCommands);
  ZAV_PostToMainWindow(ZAV_MSG_COMMANDS, ZAV_PublishedCommands.ZAV_AsWParam(), 0);
  ZAV_Refresh(ZAV_MSG_COMMANDS);
}

void ZAV_DiagnosticView_Dialog::ZAV_PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) const {
  // Without a main window (not made yet, or gone) the report is lost, as a
  // post to a closed window would be.
  if (ZAV_MainWindow != 0) {
    // Posting does not wait for the main window to handle the message.
    platform::PostMessage(ZAV_MainWindow, message, wParam, lParam);
  }
}

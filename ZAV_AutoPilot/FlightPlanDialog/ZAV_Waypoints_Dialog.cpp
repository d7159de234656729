/*
 * Keeps the dialog's two lists: file rows owned as loaded, and plan rows that each own a copy of a
 * file record plus a marker text. Every button reads the controls first, and any edit of the plan
 * posts an empty list to the main window before rows change. "Start" converts all plan rows into a
 * new list and posts it, followed by the start row. Reports from the flying thread arrive through
 * WindowProc and update the marker, the ETA text or, with Repeat on, restart the plan.
 */
#include "ZAV_AutoPilot/FlightPlanDialog/ZAV_Waypoints_Dialog.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAVLIB/ZAV_FormatText.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_FlightPlanFile.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_NewFlightPlanMessage.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointsInfo.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/Thread.h"
#include "ZAV_Platform/Core/Window.h"

using platform::LPARAM;
using platform::LRESULT;
using platform::UINT;
using platform::WPARAM;

namespace {

// The signed value a message carries in WPARAM (-1 arrives as all ones).
int ZAV_SignedWParam(WPARAM wParam) { return static_cast<int>(static_cast<LPARAM>(wParam)); }

}  // namespace

ZAV_Waypoints_Dialog::ZAV_Waypoints_Dialog(ZAV_MainParent_Dialog& mainWindow,
                                           ZAV_GenericModelessDialog** ppOwnersPointer)
    : ZAV_GenericModelessDialog(ppOwnersPointer), ZAV_rZAV_MainParent_Dialog(mainWindow) {
  // The main window posts to the dialog as to its own views: they share its thread.
  ZAV_CHECK(platform::GetWindowThreadId(mainWindow.GetSafeHwnd()) == platform::GetCurrentThreadId());
  // Without its window the dialog would hear nothing from the flying thread.
  const bool made = Create(ZAV_Title);
  // Construction ends the program when the window cannot be made.
  ZAV_CHECK(made);
  // Registration lets the main window relay the flying thread's messages to this window.
  ZAV_rZAV_MainParent_Dialog.ZAV_SetWaypointsDialog(m_hWnd);
}

ZAV_Waypoints_Dialog::~ZAV_Waypoints_Dialog() {
  // Once its window is gone the main window may know a newer dialog: leave that one be.
  if (m_hWnd != 0) {
    // Unregistering before destroying stops the main window from posting to a window that is
    // going.
    ZAV_rZAV_MainParent_Dialog.ZAV_SetWaypointsDialog(0);
    DestroyWindow();
  }
}

bool ZAV_Waypoints_Dialog::ZAV_LoadFile(const std::filesystem::path& path) {
  // Loaded first, so a file that can't be read leaves both lists as they were.
  std::optional<ZAV_FlightPlanFile> file = ZAV_FlightPlanFile::ZAV_Load(path);
  if (!file) {
    return false;
  }
  // Each existing row must own a record; a null one ends the program.
  for (const std::unique_ptr<ZAV_WaypointInfoCStrings>& row : ZAV_FileRows) {
    const ZAV_WaypointInfoCStrings* pWaypointInfoCStrings = row.get();
    ZAV_CHECK(pWaypointInfoCStrings != NULL);
  }
  // Plan rows hold their own copies, so they survive a reload; only the file list and its mark are
  // reset.
  ZAV_FileRows.clear();
  ZAV_FileMark = -1;
  for (ZAV_WaypointInfoCStrings& record : file->ZAV_Records) {
    ZAV_FileRows.push_back(std::make_unique<ZAV_WaypointInfoCStrings>(std::move(record)));
  }
  ZAV_FileName = path.filename().string();
  // Both the list and the file name shown change.
  ZAV_Refresh(ZAV_PART_FILE_LIST | ZAV_PART_TEXTS);
  return true;
}

void ZAV_Waypoints_Dialog::ZAV_AddOneAtStart() {
  if (!ZAV_ReadControls() || !ZAV_HasFileMark()) {
    return;
  }
  ZAV_ClearRunningPlan();
  // The copy goes in at plan row 0; ZAV_CopyFileRows shifts the plan mark so it stays on the same
  // row.
  ZAV_CopyFileRows(ZAV_FileMark, 1, 0);
}

void ZAV_Waypoints_Dialog::ZAV_AddOneAtEnd() {
  if (!ZAV_ReadControls() || !ZAV_HasFileMark()) {
    return;
  }
  ZAV_ClearRunningPlan();
  ZAV_CopyFileRows(ZAV_FileMark, 1, ZAV_GetNPlanRows());
}

void ZAV_Waypoints_Dialog::ZAV_AddAllAtStart() {
  if (!ZAV_ReadControls()) {
    return;
  }
  ZAV_ClearRunningPlan();
  ZAV_CopyFileRows(0, ZAV_GetNFileRows(), 0);
}

void ZAV_Waypoints_Dialog::ZAV_AddAllAtEnd() {
  if (!ZAV_ReadControls()) {
    return;
  }
  ZAV_ClearRunningPlan();
  ZAV_CopyFileRows(0, ZAV_GetNFileRows(), ZAV_GetNPlanRows());
}

void ZAV_Waypoints_Dialog::ZAV_DeleteOne() {
  if (!ZAV_ReadControls() || !ZAV_HasPlanMark()) {
    return;
  }
  ZAV_ClearRunningPlan();
  ZAV_DeletePlanRow(ZAV_PlanMark);
}

void ZAV_Waypoints_Dialog::ZAV_DeleteAll() {
  if (!ZAV_ReadControls()) {
    return;
  }
  ZAV_ClearRunningPlan();
  // Rows go from the back, each through ZAV_RemovePlanRow's check of its record.
  while (!ZAV_PlanRows.empty()) {
    ZAV_RemovePlanRow(ZAV_GetNPlanRows() - 1);
  }
  // With no rows left, no mark can remain valid.
  ZAV_PlanMark = -1;
  ZAV_Refresh(ZAV_PART_PLAN_LIST);
  ZAV_PostNewFlightPlanToWindow(ZAV_rZAV_MainParent_Dialog.GetSafeHwnd(), std::make_unique<ZAV_WaypointsInfo>());
}

void ZAV_Waypoints_Dialog::ZAV_MoveUp() {
  // The first row can't move up; ZAV_MovePlanRow then moves the mark with the row.
  if (!ZAV_ReadControls() || !ZAV_HasPlanMark() || ZAV_PlanMark == 0) {
    return;
  }
  ZAV_MovePlanRow(ZAV_PlanMark, ZAV_PlanMark - 1);
}

void ZAV_Waypoints_Dialog::ZAV_MoveDown() {
  // With the mark on the last row, nothing moves.
  if (!ZAV_ReadControls() || !ZAV_HasPlanMark() || ZAV_PlanMark == ZAV_GetNPlanRows() - 1) {
    return;
  }
  ZAV_MovePlanRow(ZAV_PlanMark, ZAV_PlanMark + 1);
}

void ZAV_Waypoints_Dialog::ZAV_Start() {
  if (!ZAV_ReadControls()) {
    return;
  }
  ZAV_SendAndStart(0);
}

void ZAV_Waypoints_Dialog::ZAV_StartAtMarked() {
  if (!ZAV_ReadControls() || !ZAV_HasPlanMark()) {
    return;
  }
  ZAV_SendAndStart(ZAV_PlanMark);
}

void ZAV_Waypoints_Dialog::ZAV_Stop() {
  if (!ZAV_ReadControls()) {
    return;
  }
  // -1 as the start row means stop; the flying thread keeps the list it has.
  ZAV_PostStart(-1);
}

void ZAV_Waypoints_Dialog::ZAV_Close() {
  if (!ZAV_ReadControls()) {
    return;
  }
  // The stop is posted before the window goes, so it goes out even though this dialog then stops
  // hearing replies.
  ZAV_PostStart(-1);
  ZAV_DestroyDialog();
}

// Reading the controls stores the check box in ZAV_Repeat, which ZAV_OnFlightPlanDone tests.
void ZAV_Waypoints_Dialog::ZAV_OnRepeat() { ZAV_ReadControls(); }

const ZAV_WaypointInfoCStrings& ZAV_Waypoints_Dialog::ZAV_GetFileRecord(int row) const {
  ZAV_CHECK(row >= 0 && row < ZAV_GetNFileRows());
  return *ZAV_FileRows[static_cast<std::size_t>(row)];
}

const ZAV_WaypointInfoCStrings& ZAV_Waypoints_Dialog::ZAV_GetPlanRecord(int row) const {
  ZAV_CHECK(row >= 0 && row < ZAV_GetNPlanRows());
  return *ZAV_PlanRows[static_cast<std::size_t>(row)].ZAV_pWaypointInfoCStrings;
}

const std::string& ZAV_Waypoints_Dialog::ZAV_GetPlanMarker(int row) const {
  ZAV_CHECK(row >= 0 && row < ZAV_GetNPlanRows());
  return ZAV_PlanRows[static_cast<std::size_t>(row)].ZAV_Marker;
}

ZAV_Waypoints_Dialog::ZAV_RecordTexts ZAV_Waypoints_Dialog::ZAV_GetRecordTexts(const ZAV_WaypointInfoCStrings& record) {
  return {record.ZAV_Name,         record.ZAV_Action,       record.ZAV_Arguments[0], record.ZAV_Arguments[1],
          record.ZAV_Arguments[2], record.ZAV_Arguments[3], record.ZAV_ArgumentKinds};
}

std::string ZAV_Waypoints_Dialog::ZAV_FormatETA(int seconds) {
  if (seconds < 0) {
    return {};
  }
  // Hours aren't wrapped at 24: 3725 gives "01:02:05" and 100000 gives "27:46:40".
  return ZAV_FormatText("%02i:%02i:%02i", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void ZAV_Waypoints_Dialog::ZAV_Refresh(unsigned /*parts*/) {}

void ZAV_Waypoints_Dialog::ZAV_DestroyDialog() {
  ZAV_rZAV_MainParent_Dialog.ZAV_SetWaypointsDialog(0);
  DestroyWindow();
}

// Each message value arrives as a signed WPARAM; every message returns 0 and lParam is not read.
LRESULT ZAV_Waypoints_Dialog::WindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case ZAV_MSG_CURRENT_WAYPOINT:
      ZAV_OnCurrentWaypoint(ZAV_SignedWParam(wParam));
      break;
    case ZAV_MSG_FLIGHTPLAN_ETA:
      ZAV_OnETA(ZAV_SignedWParam(wParam));
      break;
    case ZAV_MSG_FLIGHTPLAN_DONE:
      ZAV_OnFlightPlanDone();
      break;
    default:
      break;
  }
  return 0;
}

void ZAV_Waypoints_Dialog::ZAV_ClearRunningPlan() {
  ZAV_PostNewFlightPlanToWindow(ZAV_rZAV_MainParent_Dialog.GetSafeHwnd(), std::make_unique<ZAV_WaypointsInfo>());
}

// Each row appends a waypoint before converting, so list index n is plan row n and the start row
// means the same row on both sides.
void ZAV_Waypoints_Dialog::ZAV_SendAndStart(int startRow) {
  auto pList = std::make_unique<ZAV_WaypointsInfo>();
  for (const ZAV_PlanRow& row : ZAV_PlanRows) {
    // A row whose numbers did not all convert is sent as far as they did.
    row.ZAV_pWaypointInfoCStrings->ZAV_ConvertInto(*pList->ZAV_Waypoints.ZAV_Add());
  }
  // The list is posted before the start, so the start order follows it to the main window.
  ZAV_PostNewFlightPlanToWindow(ZAV_rZAV_MainParent_Dialog.GetSafeHwnd(), std::move(pList));
  ZAV_PostStart(startRow);
}

void ZAV_Waypoints_Dialog::ZAV_PostStart(int startRow) {
  // Passing the int through LPARAM sign-extends it, so -1 arrives as all ones for ZAV_SignedWParam
  // to read back.
  platform::PostMessage(ZAV_rZAV_MainParent_Dialog.GetSafeHwnd(), ZAV_MSG_START_FLIGHTPLAN,
                        static_cast<WPARAM>(static_cast<LPARAM>(startRow)), 0);
}

void ZAV_Waypoints_Dialog::ZAV_CopyFileRows(int first, int count, int Index) {
  const int NItems = ZAV_GetNPlanRows();
  // Index may equal the row count, which appends.
  ZAV_CHECK(Index >= 0 && Index <= NItems);
  ZAV_CHECK(first >= 0 && count >= 0 && first + count <= ZAV_GetNFileRows());
  std::vector<ZAV_PlanRow> copies;
  for (int row = first; row < first + count; ++row) {
    // Each plan row gets its own copy of the file record, with an empty marker.
    copies.push_back({std::string(), std::make_unique<ZAV_WaypointInfoCStrings>(ZAV_GetFileRecord(row))});
  }
  ZAV_PlanRows.insert(ZAV_PlanRows.begin() + Index, std::make_move_iterator(copies.begin()),
                      std::make_move_iterator(copies.end()));
  // The mark stays on the row it was on.
  if (ZAV_PlanMark >= Index && ZAV_PlanMark < NItems) {
    // A mark on or after the insertion point moves down by the rows put in: mark 2, with 3 rows
    // inserted at 1, becomes 5. A mark of -1 or outside the list is left alone.
    ZAV_PlanMark += count;
  }
  ZAV_Refresh(ZAV_PART_PLAN_LIST);
}

void ZAV_Waypoints_Dialog::ZAV_DeletePlanRow(int Index) {
  ZAV_RemovePlanRow(Index);
  // A deleted marked row leaves no mark; a mark below it moves up one.
  if (ZAV_PlanMark == Index) {
    ZAV_PlanMark = -1;
  } else if (ZAV_PlanMark > Index) {
    --ZAV_PlanMark;
  }
  ZAV_Refresh(ZAV_PART_PLAN_LIST);
}

void ZAV_Waypoints_Dialog::ZAV_RemovePlanRow(int Index) {
  const int NItems = ZAV_GetNPlanRows();
  ZAV_CHECK(Index >= 0 && Index < NItems);
  const ZAV_WaypointInfoCStrings* pWaypointInfoCStrings =
      ZAV_PlanRows[static_cast<std::size_t>(Index)].ZAV_pWaypointInfoCStrings.get();
  ZAV_CHECK(pWaypointInfoCStrings != NULL);
  // Erasing the row destroys its unique_ptr, and with it the record.
  ZAV_PlanRows.erase(ZAV_PlanRows.begin() + Index);
}

void ZAV_Waypoints_Dialog::ZAV_MovePlanRow(int from, int to) {
  ZAV_CHECK(from >= 0 && from < ZAV_GetNPlanRows() && to >= 0 && to < ZAV_GetNPlanRows());
  ZAV_PlanRow& source = ZAV_PlanRows[static_cast<std::size_t>(from)];
  const ZAV_WaypointInfoCStrings* pWaypointInfoCStrings = source.ZAV_pWaypointInfoCStrings.get();
  ZAV_CHECK(pWaypointInfoCStrings != NULL);
  // The row is moved out before erase, which would otherwise destroy its record. The insert at
  // `to` then indexes the shortened list, which puts the row at `to` in the final list.
  ZAV_PlanRow moved = std::move(source);
  ZAV_PlanRows.erase(ZAV_PlanRows.begin() + from);
  ZAV_PlanRows.insert(ZAV_PlanRows.begin() + to, std::move(moved));
  // The mark follows the moved row.
  ZAV_PlanMark = to;
  ZAV_Refresh(ZAV_PART_PLAN_LIST);
}

void ZAV_Waypoints_Dialog::ZAV_OnCurrentWaypoint(int index) {
  for (ZAV_PlanRow& row : ZAV_PlanRows) {
    row.ZAV_Marker.clear();
  }
  // Any index outside the plan, such as -1, leaves no row marked.
  if (index >= 0 && index < ZAV_GetNPlanRows()) {
    // Moved in whole: GCC 12 wrongly warns of overlap when a short literal is assigned.
    ZAV_PlanRows[static_cast<std::size_t>(index)].ZAV_Marker = std::string(ZAV_CurrentMarker);
  }
  ZAV_Refresh(ZAV_PART_MARKERS | ZAV_PART_TEXTS);
}

void ZAV_Waypoints_Dialog::ZAV_OnETA(int seconds) {
  ZAV_ETAText = ZAV_FormatETA(seconds);
  ZAV_Refresh(ZAV_PART_TEXTS);
}

void ZAV_Waypoints_Dialog::ZAV_OnFlightPlanDone() {
  // The controls are read first so the latest Repeat setting counts; the restart resends the
  // current rows from row 0.
  if (ZAV_ReadControls() && ZAV_Repeat != 0) {
    ZAV_SendAndStart(0);
  }
}

#pragma once
// The flight plan dialog's logic, apart from its widgets: the file list of
// lines loaded from a flight plan file, the plan list built from copies of
// them, the buttons that send, start, stop and edit the plan, and what the
// flying thread reports back through the main window. Every row of either
// list owns its ZAV_WaypointInfoCStrings.
//
// A platform window on the main window's thread, so that the main window can
// post to it; it registers itself with the main window when made and
// unregisters when destroyed.
//
// Messages handled (relayed by the main window from the flying thread):
//   ZAV_MSG_CURRENT_WAYPOINT  WPARAM the row now flown: ">" in its marker
//                             column and in no other (none when outside)
//   ZAV_MSG_FLIGHTPLAN_ETA    WPARAM whole seconds to go, -1 none: the ETA
//                             text "%02i:%02i:%02i", hours as wide as needed
//   ZAV_MSG_FLIGHTPLAN_DONE   with Repeat on, what "Start" does
// Messages posted to the main window:
//   ZAV_MSG_NEW_FLIGHTPLAN    a ZAV_WaypointsInfo of the plan rows ("Start",
//                             "Start at marked", "Delete all"), or an empty
//                             one before rows are added or deleted, so that
//                             the flying thread never flies a list the
//                             dialog no longer shows
//   ZAV_MSG_START_FLIGHTPLAN  the row to start at, -1 to stop
//
// Each button first reads the controls into the members under the dialog's
// lock (ZAV_ReadControls; a widget overrides ZAV_UpdateData) and does
// nothing when that fails. The marked row of a list is its selection mark,
// -1 for none; the buttons that need one do nothing without it.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ZAVLIB/Controls/ZAV_GenericModelessDialog.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointInfoCStrings.h"
#include "ZAV_AutoPilot/MainWindow/ZAV_MainParent_Dialog.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_Waypoints_Dialog : public ZAV_GenericModelessDialog, public platform::CWnd {
 public:
  static constexpr const char* ZAV_Title = "Ornavel Flight Plan";
  // In the marker column of the row being flown.
  static constexpr const char* ZAV_CurrentMarker = ">";
  // The texts a row shows after the plan list's marker column: name, action,
  // arguments 1 to 4, argument kinds.
  static constexpr int ZAV_NRecordColumns = 7;
  using ZAV_RecordTexts = std::array<std::string, ZAV_NRecordColumns>;

  // What changed, for ZAV_Refresh (bits).
  enum ZAV_Part : unsigned {
    ZAV_PART_FILE_LIST = 1,  // rows or the file list's mark
    ZAV_PART_PLAN_LIST = 2,  // rows or the plan list's mark
    ZAV_PART_MARKERS = 4,    // the plan list's marker column only
    ZAV_PART_TEXTS = 8,      // the ETA, the file name, Repeat
  };

  // Makes the window on the calling thread, which must be the main window's,
  // and registers it with the main window; sets *ppOwnersPointer to this.
  ZAV_Waypoints_Dialog(ZAV_MainParent_Dialog& mainWindow, ZAV_GenericModelessDialog** ppOwnersPointer);
  // Unregisters and destroys the window if ZAV_DestroyDialog did not; destroys
  // the rows' records; clears the owner's pointer.
  ~ZAV_Waypoints_Dialog() override;

  // "Open file...", once a file is chosen: the file list becomes the file's
  // valid lines and its name (without the folder) is shown. False, with
  // nothing changed, when the file cannot be read.
  bool ZAV_LoadFile(const std::filesystem::path& path);

  // The buttons.
  void ZAV_AddOneAtStart();
  void ZAV_AddOneAtEnd();
  void ZAV_AddAllAtStart();
  void ZAV_AddAllAtEnd();
  void ZAV_DeleteOne();
  void ZAV_DeleteAll();
  void ZAV_MoveUp();
  void ZAV_MoveDown();
  void ZAV_Start();
  void ZAV_StartAtMarked();
  void ZAV_Stop();
  // Stops the plan, then ZAV_DestroyDialog.
  void ZAV_Close();
  // "Repeat": only reads the controls.
  void ZAV_OnRepeat();

  // The row operations under the buttons. Copies of file rows first ...
  // first + count - 1 go in at plan row Index (0 ... the number of plan
  // rows); a plan row is deleted with its record. An index outside the
  // lists is a fatal check.
  void ZAV_CopyFileRows(int first, int count, int Index);
  void ZAV_DeletePlanRow(int Index);

  // What the pilot set on the controls, as ZAV_UpdateData moves it in:
  // the lists' selection marks (-1 none; any other index outside the list
  // counts as none) and the "Repeat" check box.
  void ZAV_SetFileMark(int row) { ZAV_FileMark = row; }
  void ZAV_SetPlanMark(int row) { ZAV_PlanMark = row; }
  void ZAV_SetRepeat(bool on) { ZAV_Repeat = on ? 1 : 0; }

  // What the dialog shows.
  int ZAV_GetNFileRows() const { return static_cast<int>(ZAV_FileRows.size()); }
  int ZAV_GetNPlanRows() const { return static_cast<int>(ZAV_PlanRows.size()); }
  const ZAV_WaypointInfoCStrings& ZAV_GetFileRecord(int row) const;
  const ZAV_WaypointInfoCStrings& ZAV_GetPlanRecord(int row) const;
  // "" or ZAV_CurrentMarker.
  const std::string& ZAV_GetPlanMarker(int row) const;
  int ZAV_GetFileMark() const { return ZAV_FileMark; }
  int ZAV_GetPlanMark() const { return ZAV_PlanMark; }
  bool ZAV_GetRepeat() const { return ZAV_Repeat != 0; }
  const std::string& ZAV_GetETAText() const { return ZAV_ETAText; }
  const std::string& ZAV_GetFileName() const { return ZAV_FileName; }

  static ZAV_RecordTexts ZAV_GetRecordTexts(const ZAV_WaypointInfoCStrings& record);
  // "%02i:%02i:%02i" of whole seconds; "" for a negative value (-1: none).
  static std::string ZAV_FormatETA(int seconds);

 protected:
  // Shows the members in the controls; `parts` says what changed (ZAV_Part
  // bits). The default does nothing.
  virtual void ZAV_Refresh(unsigned parts);
  // After "Close" has stopped the plan: the window goes. The default
  // unregisters from the main window and destroys the platform window; a
  // widget does that and closes itself, which deletes it.
  virtual void ZAV_DestroyDialog();

  platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

 private:
  struct ZAV_PlanRow {
    std::string ZAV_Marker;
    std::unique_ptr<ZAV_WaypointInfoCStrings> ZAV_pWaypointInfoCStrings;
  };

  bool ZAV_HasFileMark() const { return ZAV_FileMark >= 0 && ZAV_FileMark < ZAV_GetNFileRows(); }
  bool ZAV_HasPlanMark() const { return ZAV_PlanMark >= 0 && ZAV_PlanMark < ZAV_GetNPlanRows(); }

  // An empty list to the flying thread: a plan must be started again.
  void ZAV_ClearRunningPlan();
  // The plan rows as a new list, then the start at `startRow`.
  void ZAV_SendAndStart(int startRow);
  void ZAV_PostStart(int startRow);
  // The row and its record go; the mark and the view are the caller's.
  void ZAV_RemovePlanRow(int Index);
  void ZAV_MovePlanRow(int from, int to);

  void ZAV_OnCurrentWaypoint(int index);
  void ZAV_OnETA(int seconds);
  void ZAV_OnFlightPlanDone();

  ZAV_MainParent_Dialog& ZAV_rZAV_MainParent_Dialog;
  std::vector<std::unique_ptr<ZAV_WaypointInfoCStrings>> ZAV_FileRows;
  std::vector<ZAV_PlanRow> ZAV_PlanRows;
  int ZAV_FileMark = -1;
  int ZAV_PlanMark = -1;
  int ZAV_Repeat = 0;  // the "Repeat" check box
  std::string ZAV_ETAText;
  std::string ZAV_FileName;
};

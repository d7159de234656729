// The flight plan dialog's logic between the pilot and the real main
// window's hub (not started: no threads), which notes the plans and starts
// the dialog posts to it and relays the flying thread's reports back.

#include "ZAV_AutoPilot/FlightPlanDialog/ZAV_Waypoints_Dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZAV_AutoPilot/FlightPlan/ZAV_NewFlightPlanMessage.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Window.h"
#include "tests/Support/DispatchWaiting.h"
#include "tests/Support/FailedCheckMessage.h"
#include "tests/Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;

// The path given to FailedCheck along with each death test's check text, so the expected message
// names the dialog's source file.
constexpr const char* kDialogFile = "ZAV_AutoPilot/FlightPlanDialog/ZAV_Waypoints_Dialog.cpp";

// What reached the main window from the dialog: a plan (the flags of its
// records) or a start (its row).
struct Posted {
  enum Kind { kPlan, kStart } kind;
  std::vector<std::uint32_t> flags;
  int row = 0;
  // Defaulted equality lets EXPECT_EQ compare whole vectors of Posted; a start's flags are always
  // empty, so two starts differ only by their row.
  friend bool operator==(const Posted&, const Posted&) = default;
};
Posted Plan(std::vector<std::uint32_t> flags = {}) { return {Posted::kPlan, std::move(flags), 0}; }
Posted Start(int row) { return {Posted::kStart, {}, row}; }

// Printer for gtest failure messages: a start prints as "start 1" and a plan as its flags in hex,
// e.g. "plan [ 0x400 0x41 ]".
std::ostream& operator<<(std::ostream& out, const Posted& posted) {
  if (posted.kind == Posted::kStart) {
    return out << "start " << posted.row;
  }
  out << "plan [";
  for (std::uint32_t flags : posted.flags) out << " 0x" << std::hex << flags << std::dec;
  return out << " ]";
}

// The hub, keeping what the dialog sends the flying thread instead of
// passing it on; the flying thread's reports it relays as ever.
class RecordingHub : public ZAV_MainParent_Dialog {
 public:
  std::vector<Posted> posted;
  std::vector<ZAV_Waypoint> lastPlan;

 protected:
  // Only the dialog's two messages are kept here; every other message goes to the real hub, which
  // relays the flying thread's reports to the dialog.
  platform::LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == ZAV_MSG_NEW_FLIGHTPLAN) {
      // The unique_ptr takes over the list posted through wParam and frees it when the handler
      // returns, after its flags and records are copied into posted and lastPlan.
      const std::unique_ptr<ZAV_WaypointsInfo> list = ZAV_TakeNewFlightPlan(wParam);
      Posted plan = Plan();
      lastPlan.clear();
      for (int n = 0; n < list->ZAV_Waypoints.ZAV_GetNUsed(); ++n) {
        plan.flags.push_back(list->ZAV_Waypoints[n].ZAV_Flags);
        lastPlan.push_back(list->ZAV_Waypoints[n]);
      }
      posted.push_back(plan);
      return 0;
    }
    if (message == ZAV_MSG_START_FLIGHTPLAN) {
      // The double cast undoes the one senders use, so a stop's row of -1 comes back as -1 rather
      // than as a huge unsigned value.
      posted.push_back(Start(static_cast<int>(static_cast<LPARAM>(wParam))));
      return 0;
    }
    return ZAV_MainParent_Dialog::WindowProc(message, wParam, lParam);
  }
};

// The dialog, noting what it was asked to show.
class ShownDialog : public ZAV_Waypoints_Dialog {
 public:
  using ZAV_Waypoints_Dialog::ZAV_Waypoints_Dialog;
  unsigned shown = 0;
  bool destroyed = false;

 protected:
  // Parts are OR-ed together, so shown holds every part refreshed since it was last set to zero.
  void ZAV_Refresh(unsigned parts) override { shown |= parts; }
  void ZAV_DestroyDialog() override {
    destroyed = true;
    ZAV_Waypoints_Dialog::ZAV_DestroyDialog();
  }
};

using test_support::DispatchWaiting;

class ZAV_Waypoints_DialogTest : public ::testing::Test {
 protected:
  // The hub's window is created before the dialog because the dialog's constructor checks that it
  // runs on that window's thread, as the last death test shows.
  void SetUp() override {
    hub_.Create("Ornavel");
    dialog_ = std::make_unique<ShownDialog>(hub_, &owners_);
  }
  void TearDown() override { dialog_.reset(); }

  fs::path WriteFile(const std::string& name, const std::string& text) {
    const fs::path path = folder_ / name;
    // Binary mode writes the text byte for byte, so a "\r\n" in a test reaches the loader as
    // written.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // File rows A, B, C (Speed 100, 110, 120); plan rows X, Y (Gear,
  // Waypoint) sent earlier; nothing posted since.
  void LoadXYThenABC() {
    // X carries the Gear flags and Y the Waypoint flags. Adding them posts plans, which
    // DispatchWaiting delivers before posted is cleared, so each caller sees only its own posts.
    ASSERT_TRUE(dialog_->ZAV_LoadFile(WriteFile("xy.txt", "X, Gear\nY, Waypoint, 1N, 2E\n")));
    dialog_->ZAV_AddAllAtEnd();
    ASSERT_TRUE(dialog_->ZAV_LoadFile(WriteFile("abc.txt", "A, Speed, 100\nB, Speed, 110\nC, Speed, 120\n")));
    DispatchWaiting();
    hub_.posted.clear();
  }
  std::string PlanNames() const {
    std::string names;
    // Row names are single letters, so a plan of rows X, Y, A, B and C reads as "XYABC".
    for (int row = 0; row < dialog_->ZAV_GetNPlanRows(); ++row) names += dialog_->ZAV_GetPlanRecord(row).ZAV_Name;
    return names;
  }
  std::string Markers() const {
    std::string markers;
    for (int row = 0; row < dialog_->ZAV_GetNPlanRows(); ++row) {
      // An empty marker shows as ".", so with row 3 of five flown the text reads "...>.".
      markers += dialog_->ZAV_GetPlanMarker(row).empty() ? "." : dialog_->ZAV_GetPlanMarker(row);
    }
    return markers;
  }
  // A report of the flying thread, as it reaches the hub.
  void Report(UINT message, int value) {
    // Going through LPARAM keeps a negative value such as -1 recoverable by the receiver's cast
    // back.
    hub_.PostMessage(message, static_cast<WPARAM>(static_cast<LPARAM>(value)), 0);
    DispatchWaiting();
  }

  platform::SimulatedClock clock_;
  // clock_ is declared before scope_, so the clock already exists when scope_ takes it.
  platform::ScopedClock scope_{clock_};
  test_support::TempFolder folder_{"ornavel-plan-dialog"};
  RecordingHub hub_;
  // The dialog stores itself here when it is made and sets this back to null when it is deleted,
  // as the first test and the closing test check.
  ZAV_GenericModelessDialog* owners_ = nullptr;
  std::unique_ptr<ShownDialog> dialog_;
};

TEST_F(ZAV_Waypoints_DialogTest, LoadsTheValidLinesOfAFileAndShowsItsNameWithoutTheFolder) {
  EXPECT_EQ(owners_, dialog_.get());
  const fs::path plan = WriteFile("circuit.txt",
                                  "Gate, waypoint, 51 28.65 N, 0 27.7 W\n"
                                  "P5, Hold, 10N, 10 E\n"
                                  "\n"
                                  "Threshold, LAND, 51.4775N, 0.4617W, 83, 270\r\n"
                                  "Wheels, Gear,\n");
  ASSERT_TRUE(dialog_->ZAV_LoadFile(plan));
  // Of the five lines, the Hold line and the blank line are not kept, so Gate, Threshold and
  // Wheels become rows 0 to 2; the "\r" on Threshold's line does not reach its last text.
  ASSERT_EQ(dialog_->ZAV_GetNFileRows(), 3);
  const ZAV_Waypoints_Dialog::ZAV_RecordTexts threshold =
      ZAV_Waypoints_Dialog::ZAV_GetRecordTexts(dialog_->ZAV_GetFileRecord(1));
  EXPECT_EQ(threshold,
            (ZAV_Waypoints_Dialog::ZAV_RecordTexts{"Threshold", "LAND", "51.4775N", "0.4617W", "83", "270", "BCDE"}));
  EXPECT_EQ(dialog_->ZAV_GetFileRecord(2).ZAV_Name, "Wheels");
  EXPECT_EQ(dialog_->ZAV_GetFileName(), "circuit.txt");
  // Loading refreshes only the file list part and the texts part.
  EXPECT_EQ(dialog_->shown, ZAV_Waypoints_Dialog::ZAV_PART_FILE_LIST | ZAV_Waypoints_Dialog::ZAV_PART_TEXTS);

  // A file that cannot be read changes nothing; another one replaces the list.
  EXPECT_FALSE(dialog_->ZAV_LoadFile(folder_ / "missing.txt"));
  EXPECT_EQ(dialog_->ZAV_GetNFileRows(), 3);
  EXPECT_EQ(dialog_->ZAV_GetFileName(), "circuit.txt");
  // A readable file with no valid lines still loads, which empties the list and takes the new
  // file's name.
  ASSERT_TRUE(dialog_->ZAV_LoadFile(WriteFile("comments.txt", "; a comment\nnot a line\n")));
  EXPECT_EQ(dialog_->ZAV_GetNFileRows(), 0);
  EXPECT_EQ(dialog_->ZAV_GetFileName(), "comments.txt");
  DispatchWaiting();
  EXPECT_TRUE(hub_.posted.empty()) << "loading leaves the plan alone";
}

TEST_F(ZAV_Waypoints_DialogTest, StartWithAnEmptyPlanSendsAnEmptyPlanAndAStartAtRowZero) {
  dialog_->ZAV_Start();
  DispatchWaiting();
  // An empty plan is still sent, and the start at row 0 follows it.
  EXPECT_EQ(hub_.posted, (std::vector<Posted>{Plan(), Start(0)}));
}

TEST_F(ZAV_Waypoints_DialogTest, StartSendsEveryPlanRowInOrderEvenOneWhoseNumberFailed) {
  ASSERT_TRUE(dialog_->ZAV_LoadFile(WriteFile("plan.txt",
                                              "Gate, waypoint, 51 28.65 N, 0 27.7 W, 2000\n"
                                              "P6, Speed, 12.5 ft\n"
                                              "Climb out, TakeOff, 80, 1500, 500\n")));
  dialog_->ZAV_AddAllAtEnd();
  dialog_->ZAV_SetPlanMark(1);
  dialog_->ZAV_StartAtMarked();
  DispatchWaiting();
  // The first empty plan comes from AddAllAtEnd. The second carries all three rows, including P6,
  // whose "12.5 ft" did not parse. The start is at marked row 1.
  ASSERT_EQ(hub_.posted, (std::vector<Posted>{Plan(), Plan({0x0041, 0x0208, 0x0138}), Start(1)}));
  // "51 28.65 N" is 51 degrees plus 28.65 minutes: 51 + 28.65 / 60 = 51.4775.
  EXPECT_NEAR(hub_.lastPlan[0].ZAV_Latitude, 51.4775, 1e-9);
  EXPECT_EQ(hub_.lastPlan[0].ZAV_Altitude, 2000.0);
  // The failed number leaves Speed at 0.
  EXPECT_EQ(hub_.lastPlan[1].ZAV_Speed, 0.0);
  EXPECT_EQ(hub_.lastPlan[2].ZAV_Height, 500.0);
}

// Each button from the same start: file rows A B C, plan rows X Y.
TEST_F(ZAV_Waypoints_DialogTest, AddingOrDeletingRowsClearsTheRunningPlanFirstMovingDoesNot) {
  constexpr std::uint32_t kGear = 0x0400, kWaypoint = 0x0041;
  // Each case sets both marks, presses one button, then checks the plan's names, the plan mark and
  // what was posted. Marks move with their row: with Y marked (1), adding B at the start gives BXY
  // and moves the mark to 2, and adding ABC at the start moves X's mark from 0 to 3. Edits that
  // change rows post an empty plan, delete all posts two, moves post nothing and stop posts a
  // start at -1.
  const struct {
    const char* what;
    int fileMark, planMark;
    std::function<void(ZAV_Waypoints_Dialog&)> press;
    std::string planAfter;
    int planMarkAfter;
    std::vector<Posted> posted;
  } cases[] = {
      {"add one at start", 1, 1, &ZAV_Waypoints_Dialog::ZAV_AddOneAtStart, "BXY", 2, {Plan()}},
      {"add one at end", 2, -1, &ZAV_Waypoints_Dialog::ZAV_AddOneAtEnd, "XYC", -1, {Plan()}},
      {"add one without a marked file row", -1, -1, &ZAV_Waypoints_Dialog::ZAV_AddOneAtStart, "XY", -1, {}},
      {"add all at start", -1, 0, &ZAV_Waypoints_Dialog::ZAV_AddAllAtStart, "ABCXY", 3, {Plan()}},
      {"add all at end", -1, 0, &ZAV_Waypoints_Dialog::ZAV_AddAllAtEnd, "XYABC", 0, {Plan()}},
      {"delete one", -1, 0, &ZAV_Waypoints_Dialog::ZAV_DeleteOne, "Y", -1, {Plan()}},
      {"delete one without a marked plan row", -1, -1, &ZAV_Waypoints_Dialog::ZAV_DeleteOne, "XY", -1, {}},
      {"delete all", -1, 1, &ZAV_Waypoints_Dialog::ZAV_DeleteAll, "", -1, {Plan(), Plan()}},
      {"move up", -1, 1, &ZAV_Waypoints_Dialog::ZAV_MoveUp, "YX", 0, {}},
      {"move down", -1, 0, &ZAV_Waypoints_Dialog::ZAV_MoveDown, "YX", 1, {}},
      {"move the first row up", -1, 0, &ZAV_Waypoints_Dialog::ZAV_MoveUp, "XY", 0, {}},
      {"move the last row down", -1, 1, &ZAV_Waypoints_Dialog::ZAV_MoveDown, "XY", 1, {}},
      {"start", -1, 1, &ZAV_Waypoints_Dialog::ZAV_Start, "XY", 1, {Plan({kGear, kWaypoint}), Start(0)}},
      {"start at marked",
       -1,
       1,
       &ZAV_Waypoints_Dialog::ZAV_StartAtMarked,
       "XY",
       1,
       {Plan({kGear, kWaypoint}), Start(1)}},
      {"start at marked without a mark", -1, -1, &ZAV_Waypoints_Dialog::ZAV_StartAtMarked, "XY", -1, {}},
      {"stop", -1, -1, &ZAV_Waypoints_Dialog::ZAV_Stop, "XY", -1, {Start(-1)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The old dialog is deleted before the new one is made, because deleting a dialog sets owners_
    // to null; in the other order owners_ would be left null while the new dialog lives.
    dialog_.reset();
    dialog_ = std::make_unique<ShownDialog>(hub_, &owners_);
    LoadXYThenABC();
    dialog_->ZAV_SetFileMark(c.fileMark);
    dialog_->ZAV_SetPlanMark(c.planMark);
    c.press(*dialog_);
    DispatchWaiting();
    EXPECT_EQ(PlanNames(), c.planAfter);
    EXPECT_EQ(dialog_->ZAV_GetPlanMark(), c.planMarkAfter);
    EXPECT_EQ(hub_.posted, c.posted);
    // No button changes the file list.
    EXPECT_EQ(dialog_->ZAV_GetNFileRows(), 3);
  }
}

TEST_F(ZAV_Waypoints_DialogTest, TheMarkerFollowsTheRowFlownAndGoesPastTheLastRow) {
  // After this second AddAllAtEnd the plan is XYABC, which is five rows.
  LoadXYThenABC();
  dialog_->ZAV_AddAllAtEnd();
  const struct {
    int current;
    const char* markers;
  } cases[] = {{0, ">...."}, {2, "..>.."}, {4, "....>"}, {5, "....."}, {3, "...>."}, {-1, "....."}};
  // Row 5 is one past the last row, and it leaves every row unmarked, as -1 does; a report of 3
  // after 5 marks row 3 again.
  for (const auto& c : cases) {
    dialog_->shown = 0;
    Report(ZAV_MSG_CURRENT_WAYPOINT, c.current);
    EXPECT_EQ(Markers(), c.markers) << c.current;
    // Every report refreshes the markers part, whether or not any row ends up marked.
    EXPECT_NE(dialog_->shown & ZAV_Waypoints_Dialog::ZAV_PART_MARKERS, 0u);
  }
}

TEST_F(ZAV_Waypoints_DialogTest, TheETAShowsHoursMinutesAndSecondsTheHoursAsWideAsNeeded) {
  const struct {
    int seconds;
    const char* shown;
  } cases[] = {{3725, "01:02:05"}, {360000, "100:00:00"}, {0, "00:00:00"},
               {59, "00:00:59"},   {86399, "23:59:59"},   {-1, ""}};
  // 3725 s is 1 h, 2 min and 5 s, which gives "01:02:05". 360000 s is 100 h, which widens the
  // hours to three digits. A value of -1 gives an empty text.
  for (const auto& c : cases) {
    Report(ZAV_MSG_FLIGHTPLAN_ETA, c.seconds);
    EXPECT_EQ(dialog_->ZAV_GetETAText(), c.shown) << c.seconds;
  }
}

TEST_F(ZAV_Waypoints_DialogTest, AFinishedPlanStartsAgainOnlyWithRepeatOn) {
  LoadXYThenABC();
  // With repeat off, a finished plan posts nothing.
  Report(ZAV_MSG_FLIGHTPLAN_DONE, 0);
  EXPECT_TRUE(hub_.posted.empty());
  dialog_->ZAV_SetRepeat(true);
  Report(ZAV_MSG_FLIGHTPLAN_DONE, 0);
  // With repeat on, the plan X Y is sent again and started at row 0.
  EXPECT_EQ(hub_.posted, (std::vector<Posted>{Plan({0x0400, 0x0041}), Start(0)}));
}

TEST_F(ZAV_Waypoints_DialogTest, CloseStopsThePlanThenTheDialogHearsNoMore) {
  LoadXYThenABC();
  const platform::HWND window = dialog_->GetSafeHwnd();
  // Close posts the stop (a start at -1) and destroys the window, while the dialog object itself
  // stays alive in dialog_.
  dialog_->ZAV_Close();
  EXPECT_TRUE(dialog_->destroyed);
  EXPECT_FALSE(platform::IsWindow(window));
  Report(ZAV_MSG_CURRENT_WAYPOINT, 0);
  // The report that arrives after closing leaves both rows unmarked.
  EXPECT_EQ(Markers(), "..");
  EXPECT_EQ(hub_.posted, (std::vector<Posted>{Start(-1)}));

  // A new dialog made before the closed one is deleted keeps the reports.
  ZAV_GenericModelessDialog* newOwners = nullptr;
  // The second dialog has its own owners pointer, so deleting the first dialog nulls only owners_.
  ShownDialog newer(hub_, &newOwners);
  newer.ZAV_LoadFile(WriteFile("one.txt", "Z, Gear\n"));
  newer.ZAV_AddAllAtEnd();
  dialog_.reset();
  EXPECT_EQ(owners_, nullptr);
  Report(ZAV_MSG_CURRENT_WAYPOINT, 0);
  // The new dialog still gets the hub's reports after the old one is deleted.
  EXPECT_EQ(newer.ZAV_GetPlanMarker(0), ">");
}

TEST(ZAV_Waypoints_DialogDeathTest, EndsTheProgramOnARowOutsideThePlanList) {
  // The threadsafe style runs each death statement in a fresh run of the test binary, so each
  // statement builds its own clock, hub and dialog.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    std::function<void(ZAV_Waypoints_Dialog&)> operation;
    const char* check;
  } cases[] = {
      {[](ZAV_Waypoints_Dialog& d) { d.ZAV_CopyFileRows(0, 0, 3); }, "Index >= 0 && Index <= NItems"},
      {[](ZAV_Waypoints_Dialog& d) { d.ZAV_CopyFileRows(0, 0, -1); }, "Index >= 0 && Index <= NItems"},
      {[](ZAV_Waypoints_Dialog& d) { d.ZAV_DeletePlanRow(2); }, "Index >= 0 && Index < NItems"},
      {[](ZAV_Waypoints_Dialog& d) { d.ZAV_DeletePlanRow(-1); }, "Index >= 0 && Index < NItems"},
  };
  // The plan has two rows, X and Y, so the insert check allows 0 to 2 and the delete check allows
  // 0 to 1. The values 3 and -1 fail the first check, and 2 and -1 fail the second.
  for (const auto& c : cases) {
    EXPECT_DEATH(
        {
          platform::SimulatedClock clock;
          platform::ScopedClock scope(clock);
          ZAV_MainParent_Dialog hub;
          hub.Create("Ornavel");
          ZAV_GenericModelessDialog* owners = nullptr;
          ZAV_Waypoints_Dialog dialog(hub, &owners);
          {
            const test_support::TempFolder folder("ornavel-death");
            std::ofstream(folder / "plan.txt") << "X, Gear\nY, Gear\n";
            dialog.ZAV_LoadFile(folder / "plan.txt");
          }
          dialog.ZAV_AddAllAtEnd();
          c.operation(dialog);
        },
        test_support::FailedCheck(c.check, kDialogFile));
  }
}

// The hub here has no window yet, so the constructor's check comparing the window's thread with
// the current thread fails and ends the program.
TEST(ZAV_Waypoints_DialogDeathTest, EndsTheProgramWhenMadeAwayFromTheMainWindowsThread) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        ZAV_MainParent_Dialog hub;  // no window yet
        ZAV_GenericModelessDialog* owners = nullptr;
        ZAV_Waypoints_Dialog dialog(hub, &owners);
      },
      test_support::FailedCheck(
          "platform::GetWindowThreadId(mainWindow.GetSafeHwnd()) == platform::GetCurrentThreadId()", kDialogFile));
}

}  // namespace

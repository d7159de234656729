// The diagnostic view's logic, reporting to a stand-in main window that
// keeps what is posted to it; the records come as the main window sends them.

#include "ZAV_AutoPilot/DiagnosticView/ZAV_DiagnosticView_Dialog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "ZAVLIB/Controls/ZAV_NumberSlider_ChildDialog.h"
#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_AutoSensitivityOff.h"
#include "ZAV_AutoPilot/Records/ZAV_PackedNumber.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "tests/Support/DispatchWaiting.h"
#include "tests/ZAV_AutoPilot/MainWindow/RecordingView.h"

// Found by the vectors' comparison, so outside the unnamed namespace.
bool operator==(const RecordingView::Message& a, const RecordingView::Message& b) {
  return a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam;
}

namespace {

using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;
using test_support::DispatchWaiting;
using View = ZAV_DiagnosticView_Dialog;

// The simulated clock's time of day when the tests run: 09:05:07.
constexpr std::uint32_t kTimeOfDayMilliseconds = ((9 * 60 + 5) * 60 + 7) * 1000;

// The view counting its refreshes.
class TestView : public View {
 public:
  // Counted by the override below, which does not call the view's own refresh.
  int refreshes = 0;

 protected:
  void ZAV_Refresh(UINT /*message*/) override { ++refreshes; }
};

// Every option and auto-sensitivity flag as it was, whatever a test changed.
class SavedFlags {
 public:
  // Saves the present value of every check box's option and of each controller's auto-sensitivity
  // flag, skipping null pointers.
  SavedFlags() {
    for (const ZAV_CheckBox& box : ZAV_CheckBoxes) {
      if (box.ZAV_pOption != nullptr) {
        saved_.push_back({box.ZAV_pOption, box.ZAV_pOption->load()});
      }
    }
    for (int k = 0; k < ZAV_NCONTROLLERS; ++k) {
      if (std::atomic<bool>* flag = ZAV_AutoSensitivityOffFlag(k)) {
        saved_.push_back({flag, flag->load()});
      }
    }
  }
  // Puts each saved value back, so a test that flips options leaves the next test's start
  // unchanged.
  ~SavedFlags() {
    for (const auto& [flag, value] : saved_) {
      flag->store(value);
    }
  }

 private:
  std::vector<std::pair<std::atomic<bool>*, bool>> saved_;
};

class ZAV_DiagnosticView_DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sleeps for the difference in milliseconds between 09:05:07 and the clock's present reading,
    // so texts stamped later show that time.
    platform::Sleep(kTimeOfDayMilliseconds - static_cast<std::uint32_t>(platform::Now() * 1000));
    mainWindow_.Create("Ornavel");
    // The view is created with the main window's handle, so the main window has to exist first.
    view_.ZAV_Create(mainWindow_.m_hWnd);
  }
  template <class T>
  void Post(UINT message, const T& record) {
    ZAV_InterlockedObject<T> object;
    object.ZAV_Write(record);
    // The record goes into an interlocked object whose handle is posted as wParam; DispatchWaiting
    // runs the message before the object goes out of scope at the end of this call.
    platform::PostMessage(view_.m_hWnd, message, object.ZAV_AsWParam(), 0);
    DispatchWaiting();
  }
  // The latest command record the main window has received; any caller expects at least one.
  const ZAV_AutopilotCommand& Sent() {
    EXPECT_FALSE(mainWindow_.commands.empty());
    return mainWindow_.commands.back();
  }
  // Everything posted to the main window except command records, in arrival order.
  std::vector<RecordingView::Message> PostedOtherThanCommands() const {
    std::vector<RecordingView::Message> others;
    for (const auto& m : mainWindow_.messages) {
      if (m.message != ZAV_MSG_COMMANDS) {
        others.push_back(m);
      }
    }
    return others;
  }

  // Members are built in this order and destroyed in reverse: the clock is installed before either
  // window, the view goes before the main window, and the flags are restored last.
  SavedFlags savedFlags_;
  platform::SimulatedClock clock_;
  platform::ScopedClock scopedClock_{clock_};
  RecordingView mainWindow_;
  TestView view_;
};

TEST_F(ZAV_DiagnosticView_DialogTest, HoldBoxesClearTheirPartnerOnlyWhenChecked) {
  using Held = const ZAV_StampedValue<bool>& (ZAV_AutopilotCommand::*)() const;
  // Each case holds partnerRow first and then sets row: checking a row clears its partner,
  // unchecking leaves the partner alone, and speed has no partner.
  const struct {
    const char* name;
    int partnerRow;  // held first
    int row;
    bool on;
    Held partner;
    bool partnerAfter;
  } cases[] = {
      {"altitude on", ZAV_ROW_VERTICALSPEED, ZAV_ROW_ALTITUDE, true,
       &ZAV_AutopilotCommand::ZAV_VerticalSpeedIsCommanded, false},
      {"altitude off", ZAV_ROW_VERTICALSPEED, ZAV_ROW_ALTITUDE, false,
       &ZAV_AutopilotCommand::ZAV_VerticalSpeedIsCommanded, true},
      {"vertical speed on", ZAV_ROW_ALTITUDE, ZAV_ROW_VERTICALSPEED, true,
       &ZAV_AutopilotCommand::ZAV_AltitudeIsCommanded, false},
      {"bank on", ZAV_ROW_HEADING, ZAV_ROW_BANK, true, &ZAV_AutopilotCommand::ZAV_HeadingIsCommanded, false},
      {"heading on", ZAV_ROW_BANK, ZAV_ROW_HEADING, true, &ZAV_AutopilotCommand::ZAV_BankIsCommanded, false},
      {"speed stands alone", ZAV_ROW_HEADING, ZAV_ROW_SPEED, true, &ZAV_AutopilotCommand::ZAV_HeadingIsCommanded, true},
  };
  for (const auto& c : cases) {
    // A fresh view for each case, so holds from an earlier case do not carry over.
    TestView view;
    view.ZAV_Create(mainWindow_.m_hWnd);
    view.ZAV_SetHold(c.partnerRow, true);
    view.ZAV_SetHold(c.row, c.on);
    DispatchWaiting();
    EXPECT_EQ(view.ZAV_IsHeld(c.row), c.on) << c.name;
    EXPECT_EQ(view.ZAV_IsHeld(c.partnerRow), c.partnerAfter) << c.name;
    // Calls the case's getter on the latest record sent.
    EXPECT_EQ((Sent().*c.partner)().ZAV_GetTheValue(), c.partnerAfter) << c.name;
  }
}

TEST_F(ZAV_DiagnosticView_DialogTest, SteeringHoldIsTheViewsOwnAndSendsNothing) {
  view_.ZAV_SetHold(ZAV_ROW_STEERING, true);
  DispatchWaiting();
  EXPECT_TRUE(view_.ZAV_IsHeld(ZAV_ROW_STEERING));
  // Nothing at all is posted, not even a command record.
  EXPECT_TRUE(mainWindow_.messages.empty());
}

TEST_F(ZAV_DiagnosticView_DialogTest, PlusMinusNegatesTheBoxShowsItAndCommandsIt) {
  using Commanded = const ZAV_StampedValue<double>& (ZAV_AutopilotCommand::*)() const;
  const struct {
    int row;
    const char* typed;
    const char* shown;
    Commanded commanded;
    double value;
  } cases[] = {
      {ZAV_ROW_VERTICALSPEED, "500", "-500", &ZAV_AutopilotCommand::ZAV_VerticalSpeedCommanded, -500},
      {ZAV_ROW_VERTICALSPEED, " -1200 ", "1200", &ZAV_AutopilotCommand::ZAV_VerticalSpeedCommanded, 1200},
      {ZAV_ROW_BANK, "12.5", "-12.5", &ZAV_AutopilotCommand::ZAV_BankCommanded, -12.5},
      {ZAV_ROW_BANK, "0", "0", &ZAV_AutopilotCommand::ZAV_BankCommanded, 0},
  };
  for (const auto& c : cases) {
    view_.ZAV_SetCommandedText(c.row, c.typed);
    // Negating parses the box, flips the sign, shows the result in the commanded format and sends
    // it: surrounding spaces go, and 0 stays 0 rather than -0.
    EXPECT_TRUE(view_.ZAV_NegateCommanded(c.row)) << c.typed;
    DispatchWaiting();
    EXPECT_EQ(view_.ZAV_GetCommandedText(c.row), c.shown) << c.typed;
    EXPECT_EQ((Sent().*c.commanded)().ZAV_GetTheValue(), c.value) << c.typed;
  }
}

TEST_F(ZAV_DiagnosticView_DialogTest, ABoxWithoutANumberIsNeitherNegatedNorTaken) {
  // Empty text, letters, a sign inside the number and an inner space are all refused, and the box
  // keeps the text as typed.
  for (const char* typed : {"", "abc", "1-2", "5 0"}) {
    view_.ZAV_SetCommandedText(ZAV_ROW_BANK, typed);
    EXPECT_FALSE(view_.ZAV_NegateCommanded(ZAV_ROW_BANK)) << typed;
    EXPECT_FALSE(view_.ZAV_TakeCommanded(ZAV_ROW_BANK)) << typed;
    EXPECT_EQ(view_.ZAV_GetCommandedText(ZAV_ROW_BANK), typed);
  }
  view_.ZAV_SetCommandedText(ZAV_ROW_STEERING, "3");
  // Taking the steering row fails and posts nothing.
  EXPECT_FALSE(view_.ZAV_TakeCommanded(ZAV_ROW_STEERING));
  DispatchWaiting();
  EXPECT_TRUE(mainWindow_.messages.empty());
}

TEST_F(ZAV_DiagnosticView_DialogTest, ATypedTargetIsCommandedAndSurvivesTheRecordComingBack) {
  view_.ZAV_SetCommandedText(ZAV_ROW_ALTITUDE, "3500");
  EXPECT_TRUE(view_.ZAV_TakeCommanded(ZAV_ROW_ALTITUDE));
  DispatchWaiting();
  EXPECT_EQ(Sent().ZAV_AltitudeCommanded().ZAV_GetTheValue(), 3500);

  // Typing goes on while the main window sends the record back for another change.
  view_.ZAV_SetCommandedText(ZAV_ROW_ALTITUDE, "41");
  // Holding speed makes the view send another record, which still carries the 3500 taken earlier.
  view_.ZAV_SetHold(ZAV_ROW_SPEED, true);
  DispatchWaiting();
  // Posting that record back leaves the box with the text being typed, because its altitude is the
  // one already taken.
  Post(ZAV_MSG_COMMANDS, Sent());
  EXPECT_EQ(view_.ZAV_GetCommandedText(ZAV_ROW_ALTITUDE), "41");

  // A newer value from elsewhere replaces the box.
  ZAV_AutopilotCommand newer = Sent();
  newer.ZAV_SetAltitudeCommanded(1500);
  Post(ZAV_MSG_COMMANDS, newer);
  EXPECT_EQ(view_.ZAV_GetCommandedText(ZAV_ROW_ALTITUDE), "1500");
}

TEST_F(ZAV_DiagnosticView_DialogTest, AnOlderRecordChangesNothingANewerOneIsMerged) {
  ZAV_AutopilotCommand older;
  older.ZAV_SetBankIsCommanded(true);
  view_.ZAV_SetHold(ZAV_ROW_HEADING, true);  // newer than the record above
  // The view's own heading hold is newer, so the older record's bank flag is ignored and heading
  // stays held.
  Post(ZAV_MSG_COMMANDS, older);
  EXPECT_TRUE(view_.ZAV_IsHeld(ZAV_ROW_HEADING));
  EXPECT_FALSE(view_.ZAV_IsHeld(ZAV_ROW_BANK));

  // Made after the hold, so its bank flag is newer and is merged in.
  ZAV_AutopilotCommand newer;
  newer.ZAV_SetBankIsCommanded(true);
  Post(ZAV_MSG_COMMANDS, newer);
  EXPECT_TRUE(view_.ZAV_IsHeld(ZAV_ROW_BANK));
}

TEST_F(ZAV_DiagnosticView_DialogTest, APIValuesShowTheirFormatsAndQuestionMarksWithoutFlags) {
  // ids and shown below are in the same order, with one entry per API value.
  const int ids[View::ZAV_NAPIVALUES] = {ZAV_DV_API_ALTITUDE, ZAV_DV_API_GROUND_ALTITUDE, ZAV_DV_API_HEADING,
                                         ZAV_DV_API_HEIGHT,   ZAV_DV_API_LATITUDE,        ZAV_DV_API_LONGITUDE};
  ZAV_APIValues api;
  api.APIAltitude = 1234.56;
  api.APIGroundAltitude = 80;
  api.APIHeading = 271.04;
  api.APIHeightAboveGround = 1154.56;
  api.APILatitude = 51.4775;
  api.APILongitude = -0.461389;
  Post(ZAV_MSG_APIVALUES, api);
  for (int id : ids) {
    EXPECT_EQ(view_.ZAV_GetText(id), "???") << id;
  }
  EXPECT_FALSE(view_.ZAV_HasAllAPIValues());

  api.HasAPIAltitude = api.HasAPIGroundAltitude = api.HasAPIHeading = true;
  api.HasAPIHeightAboveGround = api.HasAPILatitude = api.HasAPILongitude = true;
  Post(ZAV_MSG_APIVALUES, api);
  // Altitudes and heading take seven characters with one decimal, and latitude and longitude take
  // six decimals.
  const char* shown[] = {" 1234.6", "   80.0", "  271.0", " 1154.6", "51.477500", "-0.461389"};
  for (int i = 0; i < View::ZAV_NAPIVALUES; ++i) {
    EXPECT_EQ(view_.ZAV_GetText(ids[i]), shown[i]) << ids[i];
  }
  EXPECT_TRUE(view_.ZAV_HasAllAPIValues());
  EXPECT_EQ(view_.ZAV_GetInfo(), "") << "announcing is off";
}

TEST_F(ZAV_DiagnosticView_DialogTest, GoogleEarthFoundIsAnnouncedWhenTheValuesBecomeComplete) {
  // With announcing on, the change to a complete set is reported in the info box with the local
  // time.
  view_.ZAV_SetAnnouncing(true);
  ZAV_APIValues api;
  api.HasAPIAltitude = api.HasAPIGroundAltitude = api.HasAPIHeading = true;
  api.HasAPIHeightAboveGround = api.HasAPILatitude = true;
  // Five flags out of six are not a complete set, so nothing is announced yet.
  Post(ZAV_MSG_APIVALUES, api);
  EXPECT_EQ(view_.ZAV_GetInfo(), "");
  api.HasAPILongitude = true;
  Post(ZAV_MSG_APIVALUES, api);
  EXPECT_EQ(view_.ZAV_GetInfo(), "09:05:07 Google Earth found");
  // Only the change is announced.
  view_.ZAV_ShowMessage("other");
  // The values are still complete, so no new announcement replaces the other message.
  Post(ZAV_MSG_APIVALUES, api);
  EXPECT_EQ(view_.ZAV_GetInfo(), "09:05:07 other");
}

TEST_F(ZAV_DiagnosticView_DialogTest, HUDValuesShowOnlyWhatWasReadThisCycle) {
  ZAV_Thread_HUD_Stuff hud;
  hud.ZAV_Measured_HUD_Altitude = 3000;  // left from an earlier cycle
  hud.ZAV_HasSpeed = true;
  hud.ZAV_Measured_HUD_Speed = 121.25;
  hud.ZAV_HasThrottle = true;
  hud.ZAV_Measured_HUD_Throttle = 640;
  Post(ZAV_MSG_HUDVALUES, hud);
  // 121.25 is shown with one decimal as 121.2.
  EXPECT_EQ(view_.ZAV_GetGridText(ZAV_ROW_SPEED, ZAV_COLUMN_MEASURED), "  121.2");
  EXPECT_EQ(view_.ZAV_GetText(ZAV_DV_MEASURED_THROTTLE), "  640.0");
  for (int row : {ZAV_ROW_ALTITUDE, ZAV_ROW_VERTICALSPEED, ZAV_ROW_HEADING, ZAV_ROW_BANK}) {
    EXPECT_EQ(view_.ZAV_GetGridText(row, ZAV_COLUMN_MEASURED), "???") << row;
  }
  EXPECT_EQ(view_.ZAV_GetText(ZAV_DV_MEASURED_STICK_Y), "???");
}

TEST_F(ZAV_DiagnosticView_DialogTest, TheFlightStatusFillsTheGridRowByItsController) {
  ZAV_FlightStatus status;
  status.ZAV_StickX = -250;
  status.ZAV_StickY = 99;
  // Only the bank controller's trace is written; every other controller keeps its default.
  ZAV_PIDControllerTrace& bank = status.ZAV_Controllers[ZAV_CONTROLLER_BANK];
  bank.PTerm = -70;
  bank.ITerm = 1.25;
  bank.ITerm2 = 99;  // not shown: ICterm is ITerm alone
  bank.Error = 10;
  bank.Output = -68.75;
  status.ZAV_Targets[ZAV_QUANTITY_BANK] = 20;
  status.ZAV_SmoothedTargets[ZAV_QUANTITY_BANK] = 12.5;
  status.ZAV_Controllers[ZAV_CONTROLLER_STEERING].Target = 90;
  status.ZAV_EstimatedLatitude = 51.5;
  Post(ZAV_MSG_FLIGHTSTATUS, status);

  // Indexed by column, so the PTerm to Output columns must be numbered 0 to 3 in this order; 1.25
  // shows as 1.2 and -68.75 as -68.8.
  const char* bankRow[] = {"  -70.0", "    1.2", "   10.0", "  -68.8"};
  for (int column = ZAV_COLUMN_PTERM; column <= ZAV_COLUMN_OUTPUT; ++column) {
    EXPECT_EQ(view_.ZAV_GetGridText(ZAV_ROW_BANK, column), bankRow[column]) << column;
  }
  EXPECT_EQ(view_.ZAV_GetGridText(ZAV_ROW_BANK, ZAV_COLUMN_SMOOTHED_TARGET), "   12.5");
  EXPECT_EQ(view_.ZAV_GetGridText(ZAV_ROW_BANK, ZAV_COLUMN_TARGET), "   20.0");
  EXPECT_EQ(view_.ZAV_GetGridText(ZAV_ROW_STEERING, ZAV_COLUMN_TARGET), "   90.0");
  // A controller with nothing written shows 0.0.
  EXPECT_EQ(view_.ZAV_GetGridText(ZAV_ROW_HEADING, ZAV_COLUMN_PTERM), "    0.0");
  // Stick positions are shown as whole numbers without padding.
  EXPECT_EQ(view_.ZAV_GetText(ZAV_DV_STICK_X), "-250");
  EXPECT_EQ(view_.ZAV_GetText(ZAV_DV_STICK_Y), "99");
  EXPECT_EQ(view_.ZAV_GetText(ZAV_DV_ESTIMATED_LATITUDE), "51.500000");
}

TEST_F(ZAV_DiagnosticView_DialogTest, ErrorsAreShownWithTheLocalTime) {
  const struct {
    int code;
    const char* shown;
  } cases[] = {{0, "09:05:07 Bad GE window"},  {1, "09:05:07 Bad GE render window"},
               {2, "09:05:07 Bad GE process"}, {3, "09:05:07 Bad GE process times"},
               {4, "09:05:07 Can't find HUD"}, {5, "09:05:07 Unknown error"}};
  for (const auto& c : cases) {
    // The error code travels as wParam; codes 0 to 4 have their own texts and 5 reads Unknown
    // error.
    platform::PostMessage(view_.m_hWnd, ZAV_MSG_SHOW_ERROR, static_cast<WPARAM>(c.code), 0);
    DispatchWaiting();
    EXPECT_EQ(view_.ZAV_GetInfo(), c.shown);
  }
}

TEST_F(ZAV_DiagnosticView_DialogTest, AGainSliderSetsItsGainOfTheRecord) {
  const struct {
    int sliderId;
    int controller;
    int gain;
  } cases[] = {{1228, ZAV_CONTROLLER_ALTITUDE, 0},      {1229, ZAV_CONTROLLER_BANK, 0},
               {1226, ZAV_CONTROLLER_VERTICALSPEED, 1}, {1214, ZAV_CONTROLLER_ALTITUDE, 2},
               {1219, ZAV_CONTROLLER_VERTICALSPEED, 2}, {1232, ZAV_CONTROLLER_STEERING, 0}};
  for (const auto& c : cases) {
    // Every slider gets the same packed number, which each must store as -7.0 in its own
    // controller and gain slot of the record sent.
    platform::PostMessage(view_.m_hWnd, ZAV_MSG_NUMBER_SLIDER, static_cast<WPARAM>(c.sliderId),
                          ZAV_NumberSlider_ChildDialog::ZAV_Pack(-70, 1));
    DispatchWaiting();
    EXPECT_EQ(Sent().ZAV_GetGainValue(c.controller, c.gain), -7.0) << c.sliderId;
  }
}

TEST_F(ZAV_DiagnosticView_DialogTest, ButtonsAndSlidersReportToTheMainWindowInOrder) {
  // These calls only post; DispatchWaiting lets the main window receive the messages in the order
  // of the calls.
  view_.ZAV_ResetAllControllers();
  view_.ZAV_ResetController(ZAV_ROW_VERTICALSPEED);
  view_.ZAV_ResetSmoothing();
  view_.ZAV_ApplyPreset(ZAV_ID_GAINS_MEDIUM);
  view_.ZAV_SetCircuit(true);
  view_.ZAV_SetTuning(false);
  view_.ZAV_SetSensitivity(150);
  view_.ZAV_SetTransparency(10);
  view_.ZAV_ShowAreas();
  DispatchWaiting();
  const std::vector<RecordingView::Message> expected = {
      {ZAV_MSG_RESET_CONTROLLER, 1055, 0}, {ZAV_MSG_RESET_CONTROLLER, 1056, 0}, {ZAV_MSG_RESET_CONTROLLER, 1057, 0},
      {ZAV_MSG_RESET_CONTROLLER, 1058, 0}, {ZAV_MSG_RESET_CONTROLLER, 1059, 0}, {ZAV_MSG_RESET_CONTROLLER, 1060, 0},
      {ZAV_MSG_RESET_CONTROLLER, 1060, 0}, {ZAV_MSG_RESET_SMOOTHING, 1042, 0},  {ZAV_MSG_TOGGLE, 1064, 1},
      {ZAV_MSG_TOGGLE, 1043, 1},           {ZAV_MSG_TOGGLE, 1072, 0},           {ZAV_MSG_SLIDER, 1206, 100},
      {ZAV_MSG_SLIDER, 1208, 64},          {ZAV_MSG_SHOW_AREAS, 0, 0}};
  // Command records sent along the way are left out of the comparison.
  EXPECT_EQ(PostedOtherThanCommands(), expected);
}

TEST_F(ZAV_DiagnosticView_DialogTest, CheckBoxesSetTheirOptionOrRequestAndTellTheMainWindow) {
  view_.ZAV_SetCheckBox(1102, false);  // "Scan HUD"
  DispatchWaiting();
  // Unchecking sets the shared option at once and tells the main window with a single
  // options-changed message.
  EXPECT_FALSE(ZAV_ScanHUDEnabled.load());
  EXPECT_FALSE(view_.ZAV_IsChecked(1102));
  EXPECT_EQ(PostedOtherThanCommands(), (std::vector<RecordingView::Message>{{ZAV_MSG_OPTIONS_CHANGED, 0, 0}}));
  // Cleared so the next comparison sees only what the following boxes post.
  mainWindow_.messages.clear();

  view_.ZAV_SetCheckBox(ZAV_ID_LAND, true);
  view_.ZAV_SetCheckBox(ZAV_ID_TAKE_OFF, true);
  view_.ZAV_SetCheckBox(1093, true);  // "Go around": the view's only
  DispatchWaiting();
  // Land and take-off go into the command record; the third box stays in the view, and a single
  // sequence message is the only other thing posted.
  EXPECT_TRUE(Sent().ZAV_LandFlag().ZAV_GetTheValue());
  EXPECT_TRUE(Sent().ZAV_TakeOffFlag().ZAV_GetTheValue());
  EXPECT_TRUE(view_.ZAV_IsChecked(1093));
  EXPECT_EQ(PostedOtherThanCommands(), (std::vector<RecordingView::Message>{{ZAV_MSG_SEQUENCE, 1095, 1}}));

  // Checked without dispatching, since the flag is stored directly; SavedFlags restores it
  // afterwards.
  view_.ZAV_SetAutoSensitivityOff(ZAV_ROW_BANK, true);
  EXPECT_TRUE(ZAV_BankAutoSensitivityOff.load());
  EXPECT_TRUE(view_.ZAV_IsAutoSensitivityOff(ZAV_ROW_BANK));
}

// Every run starts with the same options, shown by their boxes; each box is bound to its own
// option, so one wired to another would set the wrong one.
TEST_F(ZAV_DiagnosticView_DialogTest, EachOptionBoxShowsItsOptionFromTheStartAndSetsOnlyThatOne) {
  struct Case {
    int boxId;
    const std::atomic<bool>* option;
    bool atStart;
  };
  const Case cases[] = {
      {1101, &ZAV_SaveBitmapsEnabled, false}, {1090, &ZAV_FlashStickPositionEnabled, false},
      {1092, &ZAV_FlyInvertedEnabled, false}, {1091, &ZAV_FlightDataRecorderEnabled, false},
      {1084, &ZAV_BeepsEnabled, false},       {1086, &ZAV_COMAPIReadingEnabled, true},
      {1102, &ZAV_ScanHUDEnabled, true},      {1076, &ZAV_AutoSensitivityEnabled, true},
      {1097, &ZAV_MarkerTonesEnabled, true},
  };
  // Snapshot of every option, in case order.
  const auto options = [&cases] {
    std::vector<bool> values;
    for (const Case& c : cases) {
      values.push_back(c.option->load());
    }
    return values;
  };
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    SCOPED_TRACE(c.boxId);
    // Each box starts by showing its option's value at start.
    EXPECT_EQ(view_.ZAV_IsChecked(c.boxId), c.atStart);
    // Only this box's own entry may change when it is flipped.
    std::vector<bool> expected = options();
    expected[n] = !c.atStart;
    view_.ZAV_SetCheckBox(c.boxId, !c.atStart);
    EXPECT_EQ(options(), expected);
    // Flipped back, so later cases start from the same options.
    view_.ZAV_SetCheckBox(c.boxId, c.atStart);
  }
}

TEST_F(ZAV_DiagnosticView_DialogTest, RadioGroupsSetTheModeWordAndTheAircraft) {
  // Both choices land in the next record sent.
  view_.ZAV_ChooseMode(ZAV_MODE_MEASURING);
  view_.ZAV_ChooseAircraft(1);
  DispatchWaiting();
  EXPECT_EQ(Sent().ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_MEASURING);
  EXPECT_EQ(Sent().ZAV_Aircraft().ZAV_GetTheValue(), 1);
}

// The pixel report and the window pick, on a window of the virtual desktop.
class ZAV_DiagnosticView_DialogBullseyeTest : public ZAV_DiagnosticView_DialogTest {
 protected:
  static constexpr platform::COLORREF kColour = platform::RGB(10, 200, 30);
  void SetUp() override {
    ZAV_DiagnosticView_DialogTest::SetUp();
    // A window whose procedure answers every message with 0, serving only as a target on the
    // virtual desktop.
    window_ = platform::CreateWindow([](platform::HWND, UINT, WPARAM, LPARAM) { return platform::LRESULT{0}; },
                                     "Ornavel Simulator");
    // Its client area is 64 by 48 pixels, starting at screen point (100, 200).
    platform::Desktop().PlaceWindowWithClient(window_, 100, 200, 64, 48);
    platform::Desktop().SetPainter(window_, [](platform::Bitmap& client) { client.Fill(kColour); });
    ZAV_APIValues api;
    api.RenderWindow = window_;
    // Sent as the render window in the API values before any test posts a bullseye message.
    Post(ZAV_MSG_APIVALUES, api);
  }
  void TearDown() override {
    // Taken off the desktop before it is destroyed.
    platform::Desktop().RemoveWindow(window_);
    platform::DestroyWindow(window_);
  }
  platform::HWND window_ = 0;
};

TEST_F(ZAV_DiagnosticView_DialogBullseyeTest, ThePixelReportGivesColourClientAndScreenPoints) {
  // Screen point (110, 205) lies 10 right of and 5 below the client origin; RGB(10, 200, 30) reads
  // as 0x001EC80A, with red in the lowest byte.
  platform::PostMessage(view_.m_hWnd, ZAV_MSG_BULLSEYE_MOVE, 110, 205);
  DispatchWaiting();
  EXPECT_EQ(view_.ZAV_GetInfo(), "0x001EC80A\r\nClient (10,5)\r\nScreen (110,205)\r\n");

  // Under no known window: the desktop, whose client area is the screen.
  platform::PostMessage(view_.m_hWnd, ZAV_MSG_BULLSEYE_MOVE, 5, 6);
  DispatchWaiting();
  // The expected text is built by the same formatter from the desktop's own pixel.
  EXPECT_EQ(view_.ZAV_GetInfo(), ZAV_FormatPixelReport(platform::Desktop().GetScreenPixel(5, 6), {5, 6}, {5, 6}));
}

TEST_F(ZAV_DiagnosticView_DialogBullseyeTest, ReleasingOverAWindowPicksItForTheRecord) {
  // Screen point (120, 210) lies inside the client area, so that window becomes the record's
  // window.
  platform::PostMessage(view_.m_hWnd, ZAV_MSG_BULLSEYE_RELEASE, 120, 210);
  DispatchWaiting();
  EXPECT_EQ(Sent().ZAV_GoogleEarthWindow().ZAV_GetTheValue(), window_);
  // The view's own copy of the command holds the same window as the record sent.
  EXPECT_EQ(view_.ZAV_GetCommand().ZAV_GoogleEarthWindow().ZAV_GetTheValue(), window_);
}

}  // namespace

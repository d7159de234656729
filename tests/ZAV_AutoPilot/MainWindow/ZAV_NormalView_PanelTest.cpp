// The normal-view panel's logic, reporting to a stand-in main window.

#include "ZAV_AutoPilot/MainWindow/ZAV_NormalView_Panel.h"

#include <gtest/gtest.h>

#include "RecordingView.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "tests/Support/DispatchWaiting.h"

namespace {

using test_support::DispatchWaiting;
using Panel = ZAV_NormalView_Panel;

// Fixture: mainWindow_ records every command and message the panel sends to it, so each test
// drives panel_ and then inspects what reached the window.
class ZAV_NormalView_PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mainWindow_.Create("Ornavel");
    // The panel takes the window's handle, so the window has to be created first.
    panel_.ZAV_Create(mainWindow_.m_hWnd);
  }

  RecordingView mainWindow_;
  Panel panel_;
};

// Each entry method returns the value it accepted. Out-of-range input is clamped for speed,
// altitude and vertical speed (100000 becomes 99999, -5 becomes 0), while heading wraps past its
// ends (361 becomes 0, -1 becomes 360).
TEST_F(ZAV_NormalView_PanelTest, EntriesKeepTheirRangesAndTheHeadingWraps) {
  using Entry = int (Panel::*)(int);
  using Commanded = const ZAV_StampedValue<double>& (ZAV_AutopilotCommand::*)() const;
  // Member pointers let one loop call every entry method and read back the matching field of the
  // command the window received.
  const struct {
    const char* name;
    Entry enter;
    Commanded commanded;
    int typed;
    int taken;
  } cases[] = {
      {"speed", &Panel::ZAV_EnterSpeed, &ZAV_AutopilotCommand::ZAV_SpeedCommanded, 250, 250},
      {"speed", &Panel::ZAV_EnterSpeed, &ZAV_AutopilotCommand::ZAV_SpeedCommanded, 100000, 99999},
      {"speed", &Panel::ZAV_EnterSpeed, &ZAV_AutopilotCommand::ZAV_SpeedCommanded, -5, 0},
      {"heading", &Panel::ZAV_EnterHeading, &ZAV_AutopilotCommand::ZAV_HeadingCommanded, 360, 360},
      {"heading", &Panel::ZAV_EnterHeading, &ZAV_AutopilotCommand::ZAV_HeadingCommanded, 361, 0},
      {"heading", &Panel::ZAV_EnterHeading, &ZAV_AutopilotCommand::ZAV_HeadingCommanded, -1, 360},
      {"altitude", &Panel::ZAV_EnterAltitude, &ZAV_AutopilotCommand::ZAV_AltitudeCommanded, 10000000, 9999999},
      {"altitude", &Panel::ZAV_EnterAltitude, &ZAV_AutopilotCommand::ZAV_AltitudeCommanded, -100000, -99999},
      {"vertical speed", &Panel::ZAV_EnterVerticalSpeed, &ZAV_AutopilotCommand::ZAV_VerticalSpeedCommanded, -1000000,
       -999999},
      {"vertical speed", &Panel::ZAV_EnterVerticalSpeed, &ZAV_AutopilotCommand::ZAV_VerticalSpeedCommanded, 1200, 1200},
  };
  for (const auto& c : cases) {
    // Stamp taken before the entry, so the command that is sent can be shown to carry a newer one.
    const std::int32_t before = (panel_.ZAV_GetCommand().*c.commanded)().ZAV_GetStamp();
    EXPECT_EQ((panel_.*c.enter)(c.typed), c.taken) << c.name << " " << c.typed;
    // Delivers the messages waiting in the queue, which is how the panel's command reaches
    // mainWindow_.
    DispatchWaiting();
    // ASSERT rather than EXPECT, so back() is never called on an empty list.
    ASSERT_FALSE(mainWindow_.commands.empty());
    const ZAV_StampedValue<double>& sent = (mainWindow_.commands.back().*c.commanded)();
    EXPECT_EQ(sent.ZAV_GetTheValue(), c.taken) << c.name << " " << c.typed;
    // The entry restamps the field, so a merge on the receiving side prefers this value over any
    // it held before.
    EXPECT_GT(sent.ZAV_GetStamp(), before) << c.name;
  }
}

// Engaging changes the mode field of the command sent to the window. Circuit and transparency
// instead arrive as plain messages, one per call and in call order.
TEST_F(ZAV_NormalView_PanelTest, EngageSetsTheModeWordAndCircuitAndTransparencyReportToTheMainWindow) {
  panel_.ZAV_SetEngaged(true);
  DispatchWaiting();
  EXPECT_TRUE(panel_.ZAV_IsEngaged());
  EXPECT_EQ(mainWindow_.commands.back().ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_FLYING);
  panel_.ZAV_SetEngaged(false);
  DispatchWaiting();
  EXPECT_FALSE(panel_.ZAV_IsEngaged());
  EXPECT_EQ(mainWindow_.commands.back().ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_STOPPED);

  // Cleared so indexes 0 and 1 below can only be the two messages from these calls.
  mainWindow_.messages.clear();
  panel_.ZAV_SetCircuit(true);
  panel_.ZAV_SetTransparency(10);
  DispatchWaiting();
  ASSERT_EQ(mainWindow_.messages.size(), 2u);
  EXPECT_EQ(mainWindow_.messages[0].message, ZAV_MSG_TOGGLE);
  EXPECT_EQ(mainWindow_.messages[0].wParam, static_cast<platform::WPARAM>(ZAV_ID_CIRCUIT));
  // A true toggle arrives as lParam 1.
  EXPECT_EQ(mainWindow_.messages[0].lParam, 1);
  EXPECT_EQ(mainWindow_.messages[1].message, ZAV_MSG_SLIDER);
  EXPECT_EQ(mainWindow_.messages[1].wParam, static_cast<platform::WPARAM>(ZAV_ID_TRANSPARENCY));
  // The requested 10 arrives as ZAV_TransparencyMin, so this holds only while 10 is at or below
  // that minimum.
  EXPECT_EQ(mainWindow_.messages[1].lParam, Panel::ZAV_TransparencyMin);
}

}  // namespace

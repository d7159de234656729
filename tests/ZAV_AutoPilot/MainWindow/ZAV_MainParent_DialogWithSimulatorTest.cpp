// The main window with the five real worker threads, flying the built-in
// simulator on the simulated clock: what the program does from start to exit.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ZAV_AutoPilot/MainWindow/ZAV_MainParent_Dialog.h"
#include "ZAV_AutoPilot/MainWindow/ZAV_NormalView_Panel.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "tests/Support/RunFor.h"
#include "tests/Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using test_support::RunFor;

// Counts lines with getline, the header included. A missing file gives 0.
int LinesIn(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  int lines = 0;
  for (std::string line; std::getline(in, line);) {
    ++lines;
  }
  return lines;
}

TEST(ZAV_MainParent_DialogWithSimulatorConcurrency, HoldsWhatThePanelAsksAndEndsTheThreadsWithinTheWait) {
  const test_support::TempFolder folder("ornavel-flight");
  platform::SimulatedClock clock;
  platform::ScopedClock scope(clock);
  simulator::SimulatorHostOptions options;
  // The start values 3000, 270 and 120 match what the panel asks to hold below.
  options.inFlight = simulator::InFlightStart{51.4775, -0.4617, 3000.0, 270.0, 120.0};
  simulator::SimulatorHost host(options);
  ZAV_FlightDataRecorder recorder(folder.Path().string() + "/");

  {
    // The inner scope ends the hub and the panel before the recorder and the host.
    ZAV_MainParent_Dialog hub(ZAV_TheWorkerThreadClasses(), recorder);
    hub.Create("Ornavel");
    ZAV_NormalView_Panel panel;
    panel.ZAV_Create(hub.m_hWnd);
    hub.ZAV_SetNormalViewPanel(panel.m_hWnd);
    hub.ZAV_StartUp();
    // Turns the recorder on so that lines can be counted later.
    hub.ZAV_ToggleOption(ZAV_FlightDataRecorderEnabled);
    panel.ZAV_EnterHeading(270);
    panel.ZAV_SetHeadingHeld(true);
    panel.ZAV_EnterAltitude(3000);
    panel.ZAV_SetAltitudeHeld(true);
    panel.ZAV_EnterSpeed(120);
    panel.ZAV_SetSpeedHeld(true);
    panel.ZAV_SetEngaged(true);
    // Thirty seconds of simulated flight.
    RunFor(30.0);

    EXPECT_TRUE(hub.ZAV_GetHUDStuff().ZAV_HasAltitude);
    // The HUD altitude read through the threads is within 100 of the simulator's own value.
    EXPECT_NEAR(hub.ZAV_GetHUDStuff().ZAV_Measured_HUD_Altitude, host.Observe().altitudeFt, 100.0);
    EXPECT_TRUE(hub.ZAV_GetAPIValues().HasAPIAltitude);
    EXPECT_EQ(hub.ZAV_GetAPIValues().RenderWindow, host.RenderWindow());
    EXPECT_TRUE(hub.ZAV_GetCommand().ZAV_HeadingIsCommanded().ZAV_GetTheValue());
    // The flying thread steps on every HUD record, two a second.
    EXPECT_GT(LinesIn(folder / "Ornavel.csv"), 30);
    // The held heading of 270 has been kept within 10 degrees.
    EXPECT_NEAR(host.Observe().headingDeg, 270.0, 10.0);

    const double start = platform::Now();
    // The real threads quit inside the hub's five-second wait, and the hub clears every pointer.
    EXPECT_TRUE(hub.ZAV_ShutDown());
    EXPECT_LT(platform::Now() - start, 5.0);
    for (platform::CWinThread* thread : hub.ZAV_GetWorkerThreads()) {
      EXPECT_EQ(thread, nullptr);
    }
    // Turns the recorder off again, because the option is a global that later tests would inherit.
    hub.ZAV_ToggleOption(ZAV_FlightDataRecorderEnabled);
  }
}

}  // namespace

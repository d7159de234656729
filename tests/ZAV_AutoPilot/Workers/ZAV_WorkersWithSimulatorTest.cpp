// The COM interface and throttle threads against the built-in simulator:
// the reading finds the simulator's render window and position, and the
// throttle thread presses on the window the reading gave it.

#include <gtest/gtest.h>

#include <memory>

#include "WorkersTestSupport.h"
#include "ZAV_AutoPilot/Workers/ZAV_ThreadForThrottle.h"
#include "ZAV_AutoPilot/Workers/ZAV_Thread_COMAPI.h"
#include "ZAV_AutoPilot/Workers/ZAV_Thread_MarkerTones.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Simulation.h"

namespace {

using workers_test::RunFor;

// A worker can be made from its class record alone: the record must carry the class's own name,
// and the object it creates must report that same record back.
TEST(ZAV_Workers, EachIsMadeFromItsRunTimeClass) {
  struct Case {
    const platform::CRuntimeClass* runTimeClass;
    const char* name;
  };
  const Case cases[] = {
      {&ZAV_Thread_COMAPI::classZAV_Thread_COMAPI, "ZAV_Thread_COMAPI"},
      {&ZAV_ThreadForThrottle::classZAV_ThreadForThrottle, "ZAV_ThreadForThrottle"},
      {&ZAV_Thread_MarkerTones::classZAV_Thread_MarkerTones, "ZAV_Thread_MarkerTones"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.runTimeClass->m_lpszClassName, c.name);
    // The created thread is never started; the unique_ptr deletes it at the end of each pass.
    const std::unique_ptr<platform::CWinThread> thread(c.runTimeClass->CreateObject());
    EXPECT_EQ(thread->GetRuntimeClass(), c.runTimeClass);
  }
}

TEST(ZAV_WorkersWithSimulatorConcurrency, TheReadingFindsTheSimulatorAndTheThrottleThreadPressesOnIt) {
  platform::SimulatedClock clock;
  // Declared before the host and both threads, the scope is destroyed after them, once the threads
  // have been told to quit and waited for.
  platform::ScopedClock scope(clock);
  simulator::SimulatorHostOptions options;
  options.inFlight = simulator::InFlightStart{51.5, -0.9, 4000.0, 270.0, 120.0};
  simulator::SimulatorHost host(options);

  workers_test::RecordingWindow mainWindow;
  mainWindow.Create("main");
  ZAV_ThreadForThrottle throttle;
  throttle.ZAV_SetMainWindow(&mainWindow);
  ZAV_Thread_COMAPI com;
  // The main window and the throttle thread listen to the readings; the other two listeners are
  // left null.
  com.ZAV_SetListeners(&mainWindow, nullptr, &throttle, nullptr);
  // Both threads start only after the main window and the listeners are set.
  throttle.CreateThread();
  com.CreateThread();
  ZAV_InterlockedLong busy;
  // The counter goes by address, so it must stay alive until both threads end, which the wait at
  // the end ensures.
  throttle.PostThreadMessage(ZAV_MSG_THROTTLE_BUSY_COUNTER, reinterpret_cast<platform::WPARAM>(&busy), 0);

  ZAV_AutopilotCommand command;
  ZAV_InterlockedObject<ZAV_AutopilotCommand> published;
  command.ZAV_SetMode(ZAV_MODE_MEASURING);
  command.ZAV_Publish(published);
  // Measuring mode is published through the interlocked object, and the thread receives that
  // object as a WPARAM.
  com.PostThreadMessage(ZAV_MSG_COMMANDS, published.ZAV_AsWParam(), 0);
  RunFor(0.5);
  // In half a simulated second the main window has recorded exactly one reading.
  ASSERT_EQ(mainWindow.records.size(), 1u);
  const ZAV_APIValues& reading = mainWindow.records[0];
  const simulator::TruthSnapshot truth = host.Observe();
  EXPECT_EQ(reading.RenderWindow, host.RenderWindow());
  EXPECT_NEAR(reading.APIAltitude, truth.altitudeFt, 50.0);
  // The reading may differ from the truth by up to 50 ft in altitude and 500 ft along the surface.
  EXPECT_LT(simulator::SurfaceDistanceFt(simulator::UnitVector(reading.APILatitude, reading.APILongitude),
                                         simulator::UnitVector(truth.latitude, truth.longitude)),
            500.0);

  // Page Up for one wait of 50 ms: the simulator works at every step.
  const double throttleBefore = host.Observe().throttle;
  // The counter is raised before the press and expected back at zero after it, so the throttle
  // thread lowers it once the press ends.
  busy.ZAV_Increment();
  throttle.PostThreadMessage(ZAV_MSG_THROTTLE_PRESS, 50, 0);
  RunFor(0.5);
  EXPECT_EQ(busy.ZAV_GetTheValue(), 0);
  EXPECT_TRUE(mainWindow.others.empty()) << "no error";
  // Holding for 0.05 s should move the throttle by 0.05 times the rate per second, within a
  // hundredth of that rate: with a rate of 1.0 per second, between 0.04 and 0.06.
  EXPECT_NEAR(host.Observe().throttle - throttleBefore, 0.05 * simulator::Simulation::kThrottleRatePerSecond,
              0.01 * simulator::Simulation::kThrottleRatePerSecond);

  for (platform::CWinThread* thread :
       {static_cast<platform::CWinThread*>(&com), static_cast<platform::CWinThread*>(&throttle)}) {
    // Each thread is told to quit; then both are waited for, up to 5000 ms.
    thread->PostThreadMessage(ZAV_MSG_QUIT_THREAD, 0, 0);
  }
  EXPECT_EQ(platform::WaitForThreads({&com, &throttle}, 5000), platform::WAIT_OBJECT_0);
}

}  // namespace

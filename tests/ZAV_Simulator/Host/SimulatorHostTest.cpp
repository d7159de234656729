/*
 * Tests a SimulatorHost from the outside: through messages posted to its render window, through
 * the automation object made by CoCreateInstance, and through the process times charged to its
 * process. Each test installs a SimulatedClock with ScopedClock before it builds the host. It then
 * lets the simulation run with platform::Sleep and reads the aircraft's state with Observe. The
 * process-times test expects 20 ms of Sleep to account for exactly two steps, and reads camera and
 * Observe "at the same moment". That means the simulation advances only while the test sleeps.
 */
#include "ZAV_Simulator/Host/SimulatorHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ZAV_AutoPilot/Flying/ZAV_EstimatePosition.h"
#include "ZAV_Platform/Core/Automation.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/ProcessTimes.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "ZAV_Simulator/Host/RenderWindowInput.h"
#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Simulation.h"

namespace simulator {
namespace {

using platform::PostMessage;

// Builds options that start the given aircraft airborne from one fixed InFlightStart position and
// heading; only the speed varies between callers.
SimulatorHostOptions InFlight(AircraftType type, double speedKt) {
  SimulatorHostOptions options;
  options.aircraft = type;
  options.inFlight = InFlightStart{51.5, -0.9, 4000.0, 270.0, speedKt};
  return options;
}

// Posts two down/up pairs to the same client point, so the window sees a double click. MAKELPARAM
// packs x into the low word and y into the high word. The messages are only queued, so their
// effect can be observed only after a Sleep.
void Click(platform::HWND window, platform::POINT point) {
  const platform::LPARAM at = platform::MAKELPARAM(point.x, point.y);
  for (platform::UINT message :
       {platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP, platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP}) {
    PostMessage(window, message, 0, at);
  }
}

// Construction validates its options. A runway name it does not know and a height of 400 each
// throw std::invalid_argument, with every other option left at its default.
TEST(SimulatorHostTest, RefusesAnUnknownRunwayAndATooSmallWindow) {
  SimulatorHostOptions unknown;
  unknown.runway = "XXXX 00";
  EXPECT_THROW(SimulatorHost{unknown}, std::invalid_argument);
  SimulatorHostOptions small;
  small.height = 400;
  EXPECT_THROW(SimulatorHost{small}, std::invalid_argument);
}

TEST(SimulatorHostConcurrency, RenderWindowTakesThePostedStickAndKeys) {
  platform::SimulatedClock clock;
  platform::ScopedClock scope(clock);
  SimulatorHostOptions options = InFlight(AircraftType::F16, 250);
  options.trimmedStick = false;  // the click's own stick, to the last bit
  SimulatorHost host(options);
  const platform::HWND window = host.RenderWindow();
  ASSERT_TRUE(platform::IsWindow(window));
  platform::RECT rect;
  ASSERT_TRUE(platform::Desktop().GetWindowRect(window, &rect));
  // The default window spans 1224 - 200 = 1024 by 888 - 120 = 768, the same size the later tests
  // expect of the client bitmap and pass to PointFromStick.
  EXPECT_EQ(rect, (platform::RECT{200, 120, 1224, 888}));

  // Page Up held for 50 ms.
  const double throttle = host.Observe().throttle;
  PostMessage(window, platform::WM_KEYDOWN, platform::VK_PRIOR, 0);
  platform::Sleep(50);
  // 0xC0000000 sets bits 30 and 31 of the key-up lParam, the previous-state and transition bits
  // that Windows itself sets on a WM_KEYUP.
  PostMessage(window, platform::WM_KEYUP, platform::VK_PRIOR, static_cast<platform::LPARAM>(0xC0000000u));
  platform::Sleep(100);
  // The throttle grows at kThrottleRatePerSecond for the 50 ms the key was held, capped at 1000.
  // Key-down and key-up land on step boundaries, so the tolerance is one step's worth of change.
  const double step = Simulation::kStepSeconds * Simulation::kThrottleRatePerSecond;
  EXPECT_NEAR(host.Observe().throttle, std::min(1000.0, throttle + 0.05 * Simulation::kThrottleRatePerSecond),
              step + 1e-9);

  // A double click below and right of the centre: nose up, roll right.
  Click(window, PointFromStick({0.25, 0.5}, 1024, 768));
  platform::Sleep(50);
  TruthSnapshot s = host.Observe();
  EXPECT_DOUBLE_EQ(s.stickX, 0.25);
  EXPECT_DOUBLE_EQ(s.elevator, 0.5);
  platform::Sleep(1000);
  // A further second with the stick held right must bank the aircraft past 20 degrees.
  EXPECT_GT(host.Observe().bankDeg, 20.0);

  // 'G' lowers the gear.
  EXPECT_FALSE(s.gearCommandedDown);
  PostMessage(window, platform::WM_KEYDOWN, kVirtualKeyG, 0);
  // Down and up are posted back to back: the gear toggles on the press, without the key being held
  // across a step.
  PostMessage(window, platform::WM_KEYUP, kVirtualKeyG, 0);
  platform::Sleep(50);
  EXPECT_TRUE(host.Observe().gearCommandedDown);
}

// Default options start the aircraft on the ground. Eight seconds of Page Up gives a roll above 20
// kt before Page Down is pressed and the steering is tried.
TEST(SimulatorHostConcurrency, BrakesAndSteersOnTheRunway) {
  platform::SimulatedClock clock;
  platform::ScopedClock scope(clock);
  SimulatorHostOptions options;
  options.aircraft = AircraftType::SR22;
  SimulatorHost host(options);
  const platform::HWND window = host.RenderWindow();
  PostMessage(window, platform::WM_KEYDOWN, platform::VK_PRIOR, 0);
  platform::Sleep(8000);
  PostMessage(window, platform::WM_KEYUP, platform::VK_PRIOR, 0);
  PostMessage(window, platform::WM_KEYDOWN, platform::VK_NEXT, 0);
  const TruthSnapshot rolling = host.Observe();
  EXPECT_TRUE(rolling.onGround);
  EXPECT_GT(rolling.groundSpeedKt, 20.0);
  PostMessage(window, platform::WM_KEYDOWN, platform::VK_OEM_PERIOD, 0);
  platform::Sleep(500);
  // 0x40000000 sets only bit 30, the previous-state bit; the release must still be honoured.
  PostMessage(window, platform::WM_KEYUP, platform::VK_OEM_PERIOD, 0x40000000);
  platform::Sleep(10);
  // Held alone, the period key turns the heading clockwise, as a single brake does. WrapDegrees180
  // keeps the difference right across north, for example 2 - 359 becomes +3.
  EXPECT_GT(WrapDegrees180(host.Observe().headingDeg - rolling.headingDeg), 1.0);
  // The comma and period keys held together brake without turning; ten seconds of this must bring
  // ground speed below 0.01 kt.
  PostMessage(window, platform::WM_KEYDOWN, platform::VK_OEM_COMMA, 0);
  PostMessage(window, platform::WM_KEYDOWN, platform::VK_OEM_PERIOD, 0);
  platform::Sleep(10000);
  const TruthSnapshot stopped = host.Observe();
  EXPECT_TRUE(stopped.braking);
  EXPECT_LT(stopped.groundSpeedKt, 0.01);
}

// After 200 ms the client area is copied and must be 1024x768. More than 500 pixels must be
// exactly RGB(0, 255, 0), so any blending of the HUD colour would fail the count.
TEST(SimulatorHostConcurrency, PaintsTheHudInPureGreen) {
  platform::SimulatedClock clock;
  platform::ScopedClock scope(clock);
  SimulatorHost host(InFlight(AircraftType::SR22, 120));
  platform::Sleep(200);
  platform::Bitmap frame;
  ASSERT_TRUE(platform::Desktop().CopyClient(host.RenderWindow(), &frame));
  EXPECT_EQ(frame.Width(), 1024);
  EXPECT_EQ(frame.Height(), 768);
  int green = 0;
  for (platform::COLORREF pixel : frame.Pixels()) {
    green += pixel == platform::RGB(0, 255, 0) ? 1 : 0;
  }
  EXPECT_GT(green, 500);
}

TEST(SimulatorHostConcurrency, AnswersAutomationAndShowsItsWorkInProcessTimes) {
  platform::SimulatedClock clock;
  platform::ScopedClock scope(clock);
  platform::HWND window = 0;
  // Declared outside the host's scope so an application object can outlive the SimulatorHost.
  platform::ComPtr<platform::IApplicationGE> survivor;
  {
    SimulatorHost host(InFlight(AircraftType::SR22, 120));
    window = host.RenderWindow();
    ASSERT_EQ(platform::CoInitialize(nullptr), platform::S_OK);
    void* object = nullptr;
    ASSERT_EQ(
        platform::CoCreateInstance(platform::CLSID_ApplicationGE, nullptr, 7, platform::IID_IApplicationGE, &object),
        platform::S_OK);
    // The ComPtr takes over the reference that CoCreateInstance handed back in object.
    platform::ComPtr<platform::IApplicationGE> application(static_cast<platform::IApplicationGE*>(object));
    platform::HWND render = 0;
    EXPECT_EQ(application->GetRenderHwnd(&render), platform::S_OK);
    EXPECT_EQ(render, window);

    // Two seconds of flight before the camera is read, so the aircraft is away from its start.
    platform::Sleep(2000);
    platform::ComPtr<platform::ICameraInfoGE> camera;
    ASSERT_EQ(application->GetCamera(0, camera.put()), platform::S_OK);
    ZAV_APIValues values;
    double rangeMetres = 0;
    camera->get_FocusPointLatitude(&values.FocusPointLatitude);
    camera->get_FocusPointLongitude(&values.FocusPointLongitude);
    camera->get_Range(&rangeMetres);
    camera->get_Tilt(&values.Tilt);
    camera->get_Azimuth(&values.Azimuth);
    // The camera reports its range in metres, while ZAV_APIValues wants feet; azimuth is folded
    // into 0..360, so -90 becomes 270.
    values.Range = rangeMetres / kMetresPerFoot;
    values.Azimuth += values.Azimuth < 0 ? 360 : 0;
    // ZAV_EstimatePosition works back from the camera's focus point, range, tilt and azimuth to
    // the aircraft. The result must agree with the truth to 1 ft of altitude and 10 ft along the
    // surface.
    ZAV_EstimatePosition(values);
    const TruthSnapshot truth = host.Observe();  // same moment: nothing ran in between
    EXPECT_NEAR(values.APIAltitude, truth.altitudeFt, 1.0);
    EXPECT_LT(SurfaceDistanceFt(UnitVector(values.APILatitude, values.APILongitude),
                                UnitVector(truth.latitude, truth.longitude)),
              10.0);

    platform::DWORD process = 0;
    EXPECT_NE(platform::GetWindowThreadProcessId(window, &process), 0u);
    EXPECT_EQ(process, host.ProcessId());
    platform::HPROCESS handle = platform::OpenProcess(0x43A, 0, process);
    ASSERT_NE(handle, nullptr);
    platform::FILETIME c, e, k1, u1, k2, u2;
    // Two reads with no Sleep between them must give the same kernel plus user time: time is
    // charged only as the simulation steps.
    ASSERT_NE(platform::GetProcessTimes(handle, &c, &e, &k1, &u1), 0);
    ASSERT_NE(platform::GetProcessTimes(handle, &c, &e, &k2, &u2), 0);
    EXPECT_EQ(k2.dwLowDateTime + u2.dwLowDateTime, k1.dwLowDateTime + u1.dwLowDateTime);  // no work, no time
    platform::Sleep(20);
    ASSERT_NE(platform::GetProcessTimes(handle, &c, &e, &k2, &u2), 0);
    // 20 ms of Sleep is two steps, each adding kUserTimePerStep and kKernelTimePerStep to the low
    // words.
    EXPECT_EQ(u2.dwLowDateTime - u1.dwLowDateTime, 2 * SimulatorHost::kUserTimePerStep);
    EXPECT_EQ(k2.dwLowDateTime - k1.dwLowDateTime, 2 * SimulatorHost::kKernelTimePerStep);
    platform::CloseHandle(handle);
    // The camera is released inside the scope, so only survivor still holds a reference when the
    // host is destroyed.
    camera.Reset();
    survivor = std::move(application);
  }
  // An application object kept past the simulator's end answers that it is gone.
  platform::ComPtr<platform::ICameraInfoGE> camera;
  // Once the host is gone, calls on the surviving object fail with RPC_E_DISCONNECTED, and
  // releasing it must not bring the window back.
  EXPECT_EQ(survivor->GetCamera(0, camera.put()), platform::RPC_E_DISCONNECTED);
  survivor.Reset();
  EXPECT_FALSE(platform::IsWindow(window));
  void* none = nullptr;
  // With the host gone, no new application object can be made, and the out pointer stays null.
  EXPECT_NE(platform::CoCreateInstance(platform::CLSID_ApplicationGE, nullptr, 7, platform::IID_IApplicationGE, &none),
            platform::S_OK);
  EXPECT_EQ(none, nullptr);
  platform::DWORD process = 0;
  EXPECT_EQ(platform::GetWindowThreadProcessId(window, &process), 0u);
  // Pairs with the CoInitialize made inside the host's scope.
  platform::CoUninitialize();
}

// The mouse flies trimmed: a click on the neutral point keeps the flight path
// level at any speed, where the raw elevator would pitch the aircraft away.
TEST(SimulatorHostConcurrency, TheNeutralPointHoldsTheFlightPathLevelOnlyWhenTrimmed) {
  struct Case {
    AircraftType type;
    double speedKt;
  };
  for (const Case c : {Case{AircraftType::SR22, 100}, Case{AircraftType::F16, 200}}) {
    for (const bool trimmed : {true, false}) {
      // Each of the four runs gets its own clock and host, so no run inherits time or state from
      // the one before.
      platform::SimulatedClock clock;
      platform::ScopedClock scope(clock);
      SimulatorHostOptions options = InFlight(c.type, c.speedKt);
      options.trimmedStick = trimmed;
      SimulatorHost host(options);
      const double start = host.Observe().altitudeFt;
      Click(host.RenderWindow(), PointFromStick({0.0, 0.0}, 1024, 768));
      platform::Sleep(20000);
      const double climbed = host.Observe().altitudeFt - start;
      if (trimmed) {
        // A click at stick (0, 0) held 20 seconds. Trimmed, the climb stays within 100 ft either
        // way; raw, it exceeds 300 ft.
        EXPECT_LT(std::abs(climbed), 100.0) << AircraftTypeName(c.type);
      } else {
        EXPECT_GT(std::abs(climbed), 300.0) << AircraftTypeName(c.type);
      }
    }
  }
}

}  // namespace
}  // namespace simulator

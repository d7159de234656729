// One control step of the flying thread: every hold engaged, its orders
// sent (the stick's double click posted to a render window), on the real
// clock.

#include <benchmark/benchmark.h>

#include <optional>

#include "ZAV_AutoPilot/ControlLaws/ZAV_GainPresets.h"
#include "ZAV_AutoPilot/Flying/ZAV_FlightControl.h"
#include "ZAV_AutoPilot/Flying/ZAV_FlightOrderSender.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

namespace {

// Everything before the loop runs once and is not timed. A window with the render window's title
// is placed on the virtual desktop. The command is merged, and one API record is taken and its
// orders sent. The timed loop then takes only HUD records.
void BM_FlyingControlStep(benchmark::State& state) {
  const platform::HWND render = platform::CreateWindow(nullptr, "Google Earth");
  // The rectangle is 1478 - 200 = 1278 wide and 1053 - 120 = 933 high.
  const platform::RECT rect{200, 120, 1478, 1053};
  platform::Desktop().PlaceWindow(render, rect, rect);

  ZAV_FlightControl control;
  ZAV_FlightOrderSender sender;
  ZAV_AutopilotCommand command;
  // All three holds get a target away from the readings below. Altitude is 4000 against 3000,
  // heading 90 against 60 and speed 130 against 120, so each hold has an error to act on.
  ZAV_SetGainsHigh(command);
  command.ZAV_SetMode(ZAV_MODE_FLYING);
  command.ZAV_SetAltitudeIsCommanded(true);
  command.ZAV_SetAltitudeCommanded(4000.0);
  command.ZAV_SetHeadingIsCommanded(true);
  command.ZAV_SetHeadingCommanded(90.0);
  command.ZAV_SetSpeedIsCommanded(true);
  command.ZAV_SetSpeedCommanded(130.0);
  control.ZAV_MergeCommand(command);

  ZAV_APIValues fix;
  fix.HasAPIAltitude = fix.HasAPILatitude = fix.HasAPILongitude = fix.HasAPIGroundAltitude = true;
  fix.APIAltitude = 3000.0;
  fix.APILatitude = 51.5;
  fix.APILongitude = -0.5;
  fix.TimeOfReading = platform::Now();
  fix.RenderWindow = render;
  // Orders are sent only when the optional holds a value.
  if (const std::optional<ZAV_FlightOrders> orders = control.ZAV_TakeAPIRecord(fix)) {
    sender.ZAV_Send(*orders);
  }

  ZAV_Thread_HUD_Stuff hud;
  hud.ZAV_HasAltitude = hud.ZAV_HasBank = hud.ZAV_HasHeading = hud.ZAV_HasSpeed = true;
  hud.ZAV_HasVerticalSpeed = hud.ZAV_HasInnerGauge = hud.ZAV_HasThrottle = true;
  hud.ZAV_Measured_HUD_Altitude = 3000.0;
  hud.ZAV_Measured_HUD_Speed = 120.0;
  hud.ZAV_Measured_HUD_Heading = 60.0;
  // The centre is the rectangle's middle in screen coordinates: 200 + 1278 / 2 = 839 and 120 + 933
  // / 2 = 586 (rounded down).
  hud.ZAV_HUDCentre = {839, 586};
  long n = 0;
  for (auto _ : state) {
    // The readings wander so that every loop keeps working.
    hud.ZAV_Measured_HUD_Bank = static_cast<double>(++n % 40) - 20.0;
    hud.ZAV_Measured_HUD_VerticalSpeed = static_cast<double>(n % 600) - 300.0;
    hud.ZAV_MeasurementTimer = platform::Now();
    if (const std::optional<ZAV_FlightOrders> orders = control.ZAV_TakeHUDRecord(hud)) {
      sender.ZAV_Send(*orders);
    } else {
      // A step that gives no orders ends the run with an error, so an idle loop is never timed.
      state.SkipWithError("no step ran");
      break;
    }
    platform::MSG msg;
    // Each step's posted messages are removed from the render window's queue, so they do not pile
    // up from one iteration to the next.
    while (platform::PeekMessage(&msg, render, 0, 0, platform::PM_REMOVE)) {
    }
  }
  platform::Desktop().RemoveWindow(render);
  platform::DestroyWindow(render);
}
BENCHMARK(BM_FlyingControlStep);

}  // namespace

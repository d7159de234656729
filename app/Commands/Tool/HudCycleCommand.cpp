// ornavel_tool hud-cycle: what one HUD cycle (every reader's capture and
// reading) costs on this machine, against the built-in simulator's render
// window in this process or, with --google-earth, against the Google Earth
// found through its automation interface (a capture of another program's
// window through the system). Real clock; prints figures, judges nothing.

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "ZAVLIB/ZAV_FormatText.h"
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_HUDReaders.h"
#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"
#include "ZAV_Platform/Core/Automation.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/RealClock.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "app/CommandLine/Command.h"

namespace {

// `cycles` defaults to 50 here and in the option below, and the option's lower bound of 1 keeps
// the timing list non-empty.
struct HudCycleArguments {
  bool googleEarth = false;
  int cycles = 50;
};

// Sets up one window, either Google Earth's render window or a built-in simulator started in
// flight, and times the one-off HUD search. It then times each later read cycle, prints mean,
// median, fastest and slowest, and counts the cycles that read all four main values. The real
// clock is put in scope, so `platform::Now()` in the read callback gives wall time.
ornavel::ExitCode MeasureHudCycles(const HudCycleArguments& arguments, ornavel::Console& console) {
  platform::RealClock clock;
  platform::ScopedClock scope(clock);
  std::optional<simulator::SimulatorHost> host;
  platform::ComPtr<platform::IApplicationGE> application;
  platform::HWND window = 0;
  // COM is initialised before both branches. Every return after this point calls `CoUninitialize`.
  platform::CoInitialize(nullptr);
  if (arguments.googleEarth) {
    const platform::HRESULT created =
        platform::CoCreateInstance(platform::CLSID_ApplicationGE, nullptr, platform::CLSCTX_LOCAL_SERVER,
                                   platform::IID_IApplicationGE, reinterpret_cast<void**>(application.put()));
    // `GetRenderHwnd` is called only when creation succeeded, because of the short-circuit. The
    // code printed is the creation result.
    if (created != platform::S_OK || application->GetRenderHwnd(&window) != platform::S_OK) {
      console.Err() << ZAV_FormatText("hud-cycle: no Google Earth found (0x%08X)\n", static_cast<unsigned>(created));
      platform::CoUninitialize();
      return ornavel::ExitCode::Failed;
    }
  } else {
    simulator::SimulatorHostOptions options;
    // A default `InFlightStart` makes the host begin airborne, so the HUD shows flight values.
    options.inFlight = simulator::InFlightStart{};
    host.emplace(options);
    window = host->RenderWindow();
  }
  ZAV_MatchCharacters matcher;
  // The character templates must be loaded before the readers use the matcher.
  matcher.ZAV_LoadBitmaps();
  ZAV_HUDReaders readers(&matcher);
  ZAV_Thread_HUD_Stuff record;
  int code = 0;
  // The HUD search is timed on its own and reported as set-up, apart from the cycles.
  const auto findStart = std::chrono::steady_clock::now();
  const bool found = readers.ZAV_FindHUD(window, record, code);
  const double findMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - findStart).count();
  if (!found) {
    console.Err() << "hud-cycle: no HUD found in the render window (" << code << ")\n";
    platform::CoUninitialize();
    return ornavel::ExitCode::Failed;
  }
  std::vector<double> milliseconds;
  int whole = 0;
  for (int n = 0; n < arguments.cycles; ++n) {
    // Flags are cleared every cycle, so the `Has` flags below reflect only that cycle's read.
    record.ZAV_ClearFlags();
    const auto start = std::chrono::steady_clock::now();
    readers.ZAV_ReadHUD(window, record, [] { return platform::Now(); });
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    whole += record.ZAV_HasAltitude && record.ZAV_HasBank && record.ZAV_HasHeading && record.ZAV_HasSpeed ? 1 : 0;
  }
  // Sorting puts fastest first and slowest last, and the median at `size / 2`. With 50 cycles that
  // is index 25, the upper of the two middle values.
  std::sort(milliseconds.begin(), milliseconds.end());
  double sum = 0.0;
  for (double ms : milliseconds) sum += ms;
  console.Out() << ZAV_FormatText(
      "HUD set-up %.1f ms; %d cycles against %s: mean %.2f ms, median %.2f, fastest %.2f, slowest %.2f; %d read "
      "altitude, bank, heading and speed\n",
      findMs, arguments.cycles, arguments.googleEarth ? "Google Earth's window" : "the built-in simulator's window",
      sum / arguments.cycles, milliseconds[milliseconds.size() / 2], milliseconds.front(), milliseconds.back(), whole);
  // The automation object and the host are released before COM is uninitialised.
  application.Reset();
  host.reset();
  platform::CoUninitialize();
  return ornavel::ExitCode::Done;
}

const ornavel::RegisteredCommand registration(
    "hud-cycle", "Measure one HUD cycle's cost against the built-in simulator or Google Earth",
    [](ornavel::Command& command) {
      auto arguments = std::make_shared<HudCycleArguments>();
      command.Add(
          ornavel::FlagOption{"--google-earth", "Read the Google Earth found instead of the built-in simulator"},
          arguments->googleEarth);
      // Bounds 1 to 100000, default 50.
      command.Add(ornavel::NumberOption<int>{"--cycles", "HUD cycles to time", 1, 100000, 50}, arguments->cycles);
      command.Runs([arguments](ornavel::Console& console) { return MeasureHudCycles(*arguments, console); });
    });

}  // namespace

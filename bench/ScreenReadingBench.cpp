// One HUD cycle's readings and one HUD setup, on the simulator's HUD in a
// 1278 x 933 render window.

#include <benchmark/benchmark.h>

#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_HUDReaders.h"
#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "ZAV_Simulator/Render/HudRenderer.h"
#include "ZAV_Simulator/Render/HudValues.h"

namespace {

// A render window showing a HUD in mid flight, for the life of one benchmark.
class HudWindow {
 public:
  // The desktop is reset, and the window is placed at (100, 80) with a 1278 x 933 client area. The
  // HUD is painted once from fixed values, so every reading in a benchmark sees the same picture.
  // The character templates are loaded before any reader uses them.
  HudWindow() : handle_(platform::CreateWindow(nullptr, "Google Earth")) {
    platform::Desktop().Reset();
    platform::Desktop().PlaceWindowWithClient(handle_, 100, 80, 1278, 933);
    simulator::HudValues values;
    values.altitudeFt = 8450.0;
    values.speedKt = 182.0;
    values.headingDeg = 247.0;
    values.bankDeg = 12.0;
    values.pitchDeg = 3.0;
    values.verticalSpeedFpm = 700.0;
    values.throttle = 620.0;
    platform::Desktop().Paint(handle_,
                              [&values](platform::Bitmap& client) { simulator::HudRenderer().Render(values, client); });
    matcher_.ZAV_LoadBitmaps();
  }
  ~HudWindow() {
    platform::Desktop().RemoveWindow(handle_);
    platform::DestroyWindow(handle_);
  }
  // A copy would make two destructors remove and destroy the same handle.
  HudWindow(const HudWindow&) = delete;
  HudWindow& operator=(const HudWindow&) = delete;

  platform::HWND Handle() const { return handle_; }
  ZAV_MatchCharacters& Matcher() { return matcher_; }

 private:
  platform::HWND handle_;
  ZAV_MatchCharacters matcher_;
};

// The HUD must be found once, untimed, before any reading. If it is not found, the benchmark ends
// with an error.
void BM_ScanHUD(benchmark::State& state) {
  HudWindow window;
  ZAV_HUDReaders readers(&window.Matcher());
  ZAV_Thread_HUD_Stuff record;
  int code = 0;
  if (!readers.ZAV_FindHUD(window.Handle(), record, code)) {
    state.SkipWithError("HUD not found");
    return;
  }
  double clock = 0.0;
  // This stands in for the clock. Each call adds 0.5, so the readings see the times 0.5, 1.0, 1.5
  // and so on.
  const std::function<double()> now = [&clock] { return clock += 0.5; };
  for (auto _ : state) {
    // Flags are cleared on every pass, so the check after the loop judges only the last reading.
    record.ZAV_ClearFlags();
    readers.ZAV_ReadHUD(window.Handle(), record, now);
    benchmark::DoNotOptimize(record);
  }
  // If any one of the seven readings is missing from the last pass, the run is marked failed.
  if (!record.ZAV_HasAltitude || !record.ZAV_HasBank || !record.ZAV_HasHeading || !record.ZAV_HasSpeed ||
      !record.ZAV_HasVerticalSpeed || !record.ZAV_HasInnerGauge || !record.ZAV_HasThrottle) {
    state.SkipWithError("a reading failed");
  }
}
BENCHMARK(BM_ScanHUD)->Unit(benchmark::kMicrosecond);

// The search is timed on every iteration, against the same unchanged window.
void BM_FindHUD(benchmark::State& state) {
  HudWindow window;
  ZAV_HUDReaders readers(&window.Matcher());
  ZAV_Thread_HUD_Stuff record;
  int code = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(readers.ZAV_FindHUD(window.Handle(), record, code));
  }
  // Only the code left by the last call is checked; a nonzero code marks the run failed.
  if (code != 0) state.SkipWithError("HUD not found");
}
BENCHMARK(BM_FindHUD)->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Simulator/Render/HudRenderer.h"
#include "ZAV_Simulator/Render/SceneRenderer.h"

namespace {

simulator::HudValues CruiseState() {
  simulator::HudValues v;
  v.altitudeFt = 3450;
  v.speedKt = 142;
  v.headingDeg = 47;
  v.bankDeg = 12;
  v.pitchDeg = 4;
  v.verticalSpeedFpm = 650;
  v.throttle = 720;
  v.elevator = 0.2;
  v.heightAboveGroundFt = 3000;
  v.runway = simulator::RunwayInView{-9000, 300, 50, 8000, 150};
  return v;
}

// One full picture of the render window at the reference size: scene and HUD.
void BM_RenderWindowPicture(benchmark::State& state) {
  platform::Bitmap picture(1278, 933);
  const simulator::HudRenderer renderer;
  simulator::HudValues v = CruiseState();
  for (auto _ : state) {
    v.headingDeg += 0.1;
    renderer.Render(v, picture);
    benchmark::DoNotOptimize(picture.Pixels().data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderWindowPicture)->Unit(benchmark::kMillisecond);

// The two parts of it.
void BM_RenderScene(benchmark::State& state) {
  platform::Bitmap picture(1278, 933);
  const simulator::HudValues v = CruiseState();
  for (auto _ : state) {
    simulator::SceneRenderer().Render(v, 933, picture);
    benchmark::DoNotOptimize(picture.Pixels().data());
  }
}
BENCHMARK(BM_RenderScene)->Unit(benchmark::kMillisecond);

void BM_RenderHud(benchmark::State& state) {
  platform::Bitmap picture(1278, 933);
  const simulator::HudRenderer renderer;
  const simulator::HudValues v = CruiseState();
  for (auto _ : state) {
    renderer.DrawHud(v, picture);
    benchmark::DoNotOptimize(picture.Pixels().data());
  }
}
BENCHMARK(BM_RenderHud)->Unit(benchmark::kMillisecond);

}  // namespace

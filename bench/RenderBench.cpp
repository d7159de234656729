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

// A part of that picture alone (width x height about the HUD's centre), as
// a reader's capture of the render window paints it.
void BM_RenderWindowPart(benchmark::State& state) {
  platform::Bitmap picture(1278, 933);
  const simulator::HudRenderer renderer;
  simulator::HudValues v = CruiseState();
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  const platform::RECT area{639 - width / 2, 466 - height / 2, 639 - width / 2 + width, 466 - height / 2 + height};
  for (auto _ : state) {
    v.headingDeg += 0.1;
    renderer.Render(v, picture, area);
    benchmark::DoNotOptimize(picture.Pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}
// 108 x 339 and 339 x 108 are the bank readers' capture bands.
BENCHMARK(BM_RenderWindowPart)
    ->Args({32, 32})
    ->Args({400, 24})
    ->Args({128, 128})
    ->Args({512, 256})
    ->Args({108, 339})
    ->Args({339, 108})
    ->Unit(benchmark::kMicrosecond);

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

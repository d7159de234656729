// Character recognition as the HUD thread does it, with the shipped templates.

#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "ZAV_MatchCharacters/ZAV_AreaForOCR.h"
#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"
#include "ZAV_Platform/Graphics/CBitmap.h"
#include "ZAV_Platform/Graphics/CDC.h"
#include "ZAV_Simulator/Render/PixelFont.h"

namespace {

// A memory context showing the text in HUD green over sky, centred.
struct Picture {
  Picture(int width, int height, std::string_view text) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    dc.SelectObject(&bitmap);
    platform::Bitmap& pixels = *bitmap.GetBitmap();
    pixels.Fill(platform::RGB(96, 150, 216));
    const simulator::PixelFont font;
    font.Draw(pixels, (width - font.TextWidth(text)) / 2, (height - font.Height()) / 2, text, platform::RGB(0, 255, 0));
  }
  platform::CDC dc;
  platform::CBitmap bitmap;
};

ZAV_MatchCharacters& Templates() {
  static ZAV_MatchCharacters templates;
  if (!templates.ZAV_IsLoaded()) {
    templates.ZAV_LoadBitmaps();
  }
  return templates;
}

void BM_RecogniseCharacter(benchmark::State& state) {
  Picture picture(17, 19, "8");
  ZAV_AreaForOCR area(&Templates());
  area.ZAV_SetSize(17, 19);
  area.ZAV_ReadFromCDC(&picture.dc, 0, 16, 0, 18);
  std::vector<ZAV_AreaForOCR::ZAV_CharacterBox> boxes;
  area.ZAV_FindCharacters(boxes);
  const auto box = boxes.at(0);
  for (auto _ : state) {
    int digit = 0;
    int kind = 0;
    benchmark::DoNotOptimize(area.ZAV_RecogniseCharacter(box.lx, box.rx, box.ty, box.by, digit, kind));
    benchmark::DoNotOptimize(digit);
  }
}
BENCHMARK(BM_RecogniseCharacter);

// The vertical speed reader's whole 69 x 21 area showing a three-digit number.
void BM_ReadNumberThreeDigits(benchmark::State& state) {
  Picture picture(69, 21, "250");
  ZAV_AreaForOCR area(&Templates());
  area.ZAV_SetSize(69, 21);
  area.ZAV_ReadFromCDC(&picture.dc, 0, 68, 0, 20);
  for (auto _ : state) {
    int value = 0;
    benchmark::DoNotOptimize(area.ZAV_ReadNumber(value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_ReadNumberThreeDigits);

// The same with the pixels fetched from the memory context first, one
// GetPixel per pixel, as every reading does.
void BM_ReadFromCDCAndReadNumber(benchmark::State& state) {
  Picture picture(69, 21, "250");
  ZAV_AreaForOCR area(&Templates());
  for (auto _ : state) {
    area.ZAV_SetSize(69, 21);
    area.ZAV_ReadFromCDC(&picture.dc, 0, 68, 0, 20);
    int value = 0;
    benchmark::DoNotOptimize(area.ZAV_ReadNumber(value));
  }
}
BENCHMARK(BM_ReadFromCDCAndReadNumber);

}  // namespace

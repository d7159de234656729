/*
 * Times one platform::Now() read; DoNotOptimize keeps the call from being optimised away.
 */
#include <benchmark/benchmark.h>

#include "ZAV_Platform/Core/Clock.h"

namespace {

void BM_ClockNow(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::Now());
  }
}
BENCHMARK(BM_ClockNow);

}  // namespace

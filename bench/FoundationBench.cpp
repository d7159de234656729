/*
 * Times the two ways records cross between threads. One is an 832-byte record written into an
 * interlocked object and read back. The other is a command published into such an object by one
 * copy and merged into another copy.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"

namespace {

// The size of the largest records handed between threads.
struct Record832 {
  std::array<double, 104> values{};
};
// 104 doubles of 8 bytes each make 832 bytes; changing the count breaks this assertion.
static_assert(sizeof(Record832) == 832);

void BM_InterlockedObjectWriteAndRead832(benchmark::State& state) {
  ZAV_InterlockedObject<Record832> object;
  Record832 in;
  Record832 out;
  double x = 0.0;
  for (auto _ : state) {
    // The first value changes on every iteration, so no write repeats the one before it.
    in.values[0] = x;
    x += 1.0;
    object.ZAV_Write(in);
    benchmark::DoNotOptimize(object.ZAV_Read(out));
    benchmark::DoNotOptimize(out);
  }
  // Each iteration counts twice: one write and one read of 832 bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 * 832);
}
BENCHMARK(BM_InterlockedObjectWriteAndRead832);

void BM_AutopilotCommandPublishAndMerge(benchmark::State& state) {
  ZAV_AutopilotCommand mainWindow;
  mainWindow.ZAV_SetDefaults();
  ZAV_AutopilotCommand flying;
  ZAV_InterlockedObject<ZAV_AutopilotCommand> object;
  double heading = 0.0;
  for (auto _ : state) {
    mainWindow.ZAV_SetHeadingCommanded(heading);
    heading += 1.0;
    mainWindow.ZAV_Publish(object);
    benchmark::DoNotOptimize(flying.ZAV_MergeFrom(object));
  }
}
BENCHMARK(BM_AutopilotCommandPublishAndMerge);

}  // namespace

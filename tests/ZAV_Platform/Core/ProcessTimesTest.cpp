/*
 * Tests the emulated process table. RegisterProcess takes a function that reports time counters,
 * and AttachWindowToProcess links a window to the process. GetWindowThreadProcessId, OpenProcess
 * and GetProcessTimes read through those links until UnregisterProcess removes them.
 */
#include "ZAV_Platform/Core/ProcessTimes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>

namespace platform {
namespace {

TEST(ProcessTimesTest, WindowOfNoKnownProcessHasNone) {
  // Starts non-zero to show that an unknown window writes 0 here.
  DWORD process = 99;
  EXPECT_EQ(GetWindowThreadProcessId(0x7777, &process), 0u);
  EXPECT_EQ(process, 0u);
  EXPECT_EQ(OpenProcess(PROCESS_QUERY_INFORMATION, 0, 0), nullptr);
  EXPECT_EQ(GetProcessTimes(nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST(ProcessTimesTest, ReadsTheTimesOfTheWindowsProcessAsTheyGrow) {
  std::atomic<std::uint64_t> work{0xFFFFFFF0ull};  // about to carry into the high word
  // The counters are read at each GetProcessTimes call, so changes to work show up in the next
  // read.
  const DWORD id = RegisterProcess([&work] { return ProcessTimeCounters{work.load() / 4, work.load()}; });
  AttachWindowToProcess(0x1234, id);
  DWORD process = 0;
  EXPECT_NE(GetWindowThreadProcessId(0x1234, &process), 0u);
  EXPECT_EQ(process, id);

  HPROCESS handle = OpenProcess(0x43A, 0, process);
  ASSERT_NE(handle, nullptr);
  FILETIME creation, exit, kernel, user;
  ASSERT_NE(GetProcessTimes(handle, &creation, &exit, &kernel, &user), 0);
  EXPECT_EQ(user.dwLowDateTime, 0xFFFFFFF0u);
  EXPECT_EQ(user.dwHighDateTime, 0u);
  work += 0x20;
  ASSERT_NE(GetProcessTimes(handle, &creation, &exit, &kernel, &user), 0);
  EXPECT_EQ(user.dwLowDateTime, 0x10u);
  // 0xFFFFFFF0 + 0x20 = 0x1'0000'0010, so the 64-bit count splits into a low word of 0x10 and a
  // high word of 1.
  EXPECT_EQ(user.dwHighDateTime, 1u);

  // Without query access the times are refused.
  HPROCESS blind = OpenProcess(0x0001, 0, process);
  EXPECT_EQ(GetProcessTimes(blind, &creation, &exit, &kernel, &user), 0);
  EXPECT_NE(CloseHandle(blind), 0);

  UnregisterProcess(id);
  // Unregistering makes the already open handle fail, though it can still be closed.
  EXPECT_EQ(GetProcessTimes(handle, &creation, &exit, &kernel, &user), 0);
  EXPECT_EQ(GetWindowThreadProcessId(0x1234, &process), 0u);
  EXPECT_EQ(OpenProcess(0x43A, 0, id), nullptr);
  EXPECT_NE(CloseHandle(handle), 0);
}

}  // namespace
}  // namespace platform

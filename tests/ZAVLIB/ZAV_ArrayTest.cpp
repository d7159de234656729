/*
 * Covers ZAV_Array, a block allocated once and then indexed with checks. It starts empty with a
 * null pointer and takes its size from one ZAV_Allocate; a move leaves the source empty. A second
 * allocation, a negative size or an index outside 0 to size minus 1 fails a check. That failure
 * ends the program with a message naming the check and its file and line.
 */
#include "ZAVLIB/ZAV_Array.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/Support/FailedCheckMessage.h"

namespace {

using test_support::FailedCheck;

constexpr const char* kArrayFile = "ZAVLIB/ZAV_Array.h";
constexpr const char* kIndexCheck = "ElementN >= 0 && ElementN < ZAV_NElements";

// The failed index check, keeping the line it names in `line`.
testing::Matcher<const std::string&> IndexCheckFailedKeepingTheLine(std::string& line) {
  // Requires both the failed index check and a run of digits after the file name and colon, which
  // it copies into line.
  return testing::AllOf(testing::ContainsRegex(FailedCheck(kIndexCheck, kArrayFile)),
                        testing::Truly([&line](const std::string& message) {
                          const std::string at = std::string(kArrayFile) + ":";
                          const std::size_t start = message.find(at);
                          // With no file name there is no line to keep, so the match fails.
                          if (start == std::string::npos) return false;
                          const std::size_t digits = start + at.size();
                          // If the digits run to the end of the message, find_first_not_of gives
                          // npos and substr simply stops at the end.
                          line = message.substr(digits, message.find_first_not_of("0123456789", digits) - digits);
                          return !line.empty();
                        }));
}

TEST(ZAV_Array, AllocatedOnceThenEveryElementIsReachable) {
  ZAV_Array<double> samples;
  EXPECT_EQ(samples.ZAV_GetNElements(), 0);
  EXPECT_EQ(samples.ZAV_GetThePointer(), nullptr);
  samples.ZAV_Allocate(4);
  EXPECT_EQ(samples.ZAV_GetNElements(), 4);
  for (int i = 0; i < 4; ++i) {
    samples[i] = i * 1.5;
  }
  const ZAV_Array<double>& readOnly = samples;
  EXPECT_EQ(readOnly[3], 4.5);
  // Elements are contiguous from ZAV_GetThePointer.
  EXPECT_EQ(readOnly.ZAV_GetThePointer() + 3, &readOnly[3]);

  ZAV_Array<double> moved = std::move(samples);
  EXPECT_EQ(moved.ZAV_GetNElements(), 4);
  EXPECT_EQ(moved[3], 4.5);
  // The moved-from array reports no elements.
  EXPECT_EQ(samples.ZAV_GetNElements(), 0);
}

TEST(ZAV_ArrayDeathTest, AllocatingTwiceIsAFailedCheck) {
  ZAV_Array<unsigned char> pixels;
  pixels.ZAV_Allocate(3);
  EXPECT_DEATH(pixels.ZAV_Allocate(3), FailedCheck("ZAV_NElements == 0", kArrayFile));
}

TEST(ZAV_ArrayDeathTest, AllocatingAfterAnEmptyAllocationStillNeedsAnEmptyBlock) {
  ZAV_Array<unsigned char> pixels;
  // A size of 0 leaves the count at 0, so the next allocation still passes the empty-block check.
  pixels.ZAV_Allocate(0);
  pixels.ZAV_Allocate(2);  // still empty: allowed
  // With two elements allocated, the empty-block check fails before the size is looked at; on a
  // fresh array, -1 reaches the size check.
  EXPECT_DEATH(pixels.ZAV_Allocate(-1), FailedCheck("ZAV_NElements == 0", kArrayFile));
  ZAV_Array<unsigned char> fresh;
  EXPECT_DEATH(fresh.ZAV_Allocate(-1), FailedCheck("NElements >= 0", kArrayFile));
}

TEST(ZAV_ArrayDeathTest, IndexOutsideTheArrayIsAFailedCheckOnItsOwnLine) {
  ZAV_Array<int> table;
  table.ZAV_Allocate(3);
  const ZAV_Array<int>& readOnly = table;
  std::string writeLine;
  std::string readLine;
  // Index 3 is one past the end of three elements; -1 is before the start.
  EXPECT_DEATH(table[3] = 0, IndexCheckFailedKeepingTheLine(writeLine));
  EXPECT_DEATH((void)readOnly[-1], IndexCheckFailedKeepingTheLine(readLine));
  // Each overload names its own check.
  EXPECT_NE(writeLine, readLine);
}

}  // namespace

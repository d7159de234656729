/*
 * Tests ZAV_VArrayWithConstructor: its growth rule, default construction of added elements,
 * elements that survive moves to larger storage, RemoveAll keeping its slots, index checks, and
 * the check that a slot about to be used is all zero bytes.
 */
#include "ZAVLIB/ZAV_VArrayWithConstructor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/Support/FailedCheckMessage.h"

namespace {

using test_support::FailedCheck;

constexpr const char* kVArrayFile = "ZAVLIB/ZAV_VArrayWithConstructor.h";

struct Waypoint {
  double latitude = 47.5;
  int altitude = 3000;
};

TEST(ZAV_VArrayWithConstructor, GrowsByATenthPlusTenSlots) {
  ZAV_VArrayWithConstructor<Waypoint> list;
  EXPECT_EQ(list.ZAV_GetNAllocated(), 0);
  struct Step {
    int adding;
    int used;
    int allocated;
  };
  // 1 * 11 / 10 + 10 = 11, 12 * 11 / 10 + 10 = 23, 30 * 11 / 10 + 10 = 43.
  const Step steps[] = {{1, 1, 11}, {10, 11, 11}, {1, 12, 23}, {11, 23, 23}, {7, 30, 43}, {0, 30, 43}};
  for (const Step& step : steps) {
    list.ZAV_Add(step.adding);
    EXPECT_EQ(list.ZAV_GetNUsed(), step.used);
    EXPECT_EQ(list.ZAV_GetNAllocated(), step.allocated);
  }
}

TEST(ZAV_VArrayWithConstructor, NewElementsAreConstructedAndOldOnesSurviveAMove) {
  ZAV_VArrayWithConstructor<Waypoint> list;
  Waypoint* first = list.ZAV_Add(1);
  EXPECT_EQ(first, &list[0]);
  EXPECT_EQ(first->altitude, 3000);
  first->altitude = 1;
  // Thirty elements force growth past 11 and 23 slots, so earlier values must survive each move.
  for (int i = 1; i < 30; ++i) {
    list.ZAV_Add(1)->altitude = i + 1;
  }
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(list[i].altitude, i + 1);
    EXPECT_EQ(list[i].latitude, 47.5);
  }
}

TEST(ZAV_VArrayWithConstructor, ElementsThatOwnMemoryMoveSafely) {
  ZAV_VArrayWithConstructor<std::string> names;
  // Odd entries are 100 characters, longer than the in-place buffer of common string
  // implementations. 40 elements make the array grow to 11, 23, 36 and then 50. Entry 39 uses 'a'
  // + 13, which is 'n'.
  for (int i = 0; i < 40; ++i) {
    *names.ZAV_Add(1) = (i % 2 == 0) ? "short" : std::string(100, static_cast<char>('a' + i % 26));
  }
  EXPECT_EQ(names[38], "short");
  EXPECT_EQ(names[39], std::string(100, 'n'));
}

TEST(ZAV_VArrayWithConstructor, RemoveAllLeavesZeroedSlotsForNewElements) {
  ZAV_VArrayWithConstructor<std::string> names;
  *names.ZAV_Add(2) = "one";
  names.ZAV_RemoveAll();
  EXPECT_EQ(names.ZAV_GetNUsed(), 0);
  // Adding 2 allocated 2 * 11 / 10 + 10 = 12 slots, and RemoveAll keeps all of them.
  EXPECT_EQ(names.ZAV_GetNAllocated(), 12);
  // The new element is a freshly constructed empty string, not the "one" left from before.
  EXPECT_EQ(*names.ZAV_Add(1), "");
}

TEST(ZAV_VArrayWithConstructorDeathTest, OnlyElementsInUseAreReachable) {
  ZAV_VArrayWithConstructor<Waypoint> list;
  const std::string indexCheckFailed = FailedCheck("ElementN >= 0 && ElementN < ZAV_NElementsUsed", kVArrayFile);
  EXPECT_DEATH((void)list[0], indexCheckFailed);
  list.ZAV_Add(2);
  // Index 2 is refused even though 12 slots are allocated, because only 2 are in use.
  EXPECT_DEATH((void)list[2], indexCheckFailed);
  EXPECT_DEATH((void)list[-1], indexCheckFailed);
}

// An element whose constructor leaves bytes behind in its slot; the next
// addition must find its slot zero and so cannot hide stale state.
struct Scribbler {
  unsigned char bytes[4];
  Scribbler() : bytes{1, 2, 3, 4} {}
};

TEST(ZAV_VArrayWithConstructorDeathTest, ASlotThatIsNotZeroIsAFailedCheck) {
  ZAV_VArrayWithConstructor<Scribbler> list;
  list.ZAV_Add(1);
  // Write past the one in use into the spare (zero) slot, as a stray pointer would.
  list[0].bytes[0] = 9;
  // Scribbler is 4 bytes, so this writes 7 into the first byte of the next slot. The following
  // ZAV_Add finds that slot not zero.
  std::memset(reinterpret_cast<unsigned char*>(&list[0]) + sizeof(Scribbler), 7, 1);
  EXPECT_DEATH(list.ZAV_Add(1), FailedCheck("reinterpret_cast<const char*>(pElement)[i] == 0", kVArrayFile));
}

}  // namespace

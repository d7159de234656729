/*
 * Tests stamps: a value never set has stamp 0, and each ZAV_Set gives a larger stamp than earlier
 * Sets, also on other instances and other threads. ZAV_TakeIfNewer copies the value and the stamp
 * only from a strictly newer stamp. Stamps set concurrently on four threads are checked for
 * duplicates.
 */
#include "ZAVLIB/ZAV_StampedValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

static_assert(std::is_trivially_copyable_v<ZAV_StampedValue<double>>, "must travel in a two-counter object");

TEST(ZAV_StampedValue, NeverSetHasStampZeroAndEachSetIsNewer) {
  // The constructor sets the value but not the stamp.
  ZAV_StampedValue<int> first(7);
  ZAV_StampedValue<int> second;
  EXPECT_EQ(first.ZAV_GetStamp(), 0);
  EXPECT_EQ(first.ZAV_GetTheValue(), 7);
  first.ZAV_Set(1);
  second.ZAV_Set(2);
  EXPECT_GT(first.ZAV_GetStamp(), 0);
  EXPECT_GT(second.ZAV_GetStamp(), first.ZAV_GetStamp());
  first.ZAV_Set(3);
  EXPECT_GT(first.ZAV_GetStamp(), second.ZAV_GetStamp());
}

TEST(ZAV_StampedValue, TakeIfNewerKeepsTheLaterSetting) {
  ZAV_StampedValue<double> mine;
  ZAV_StampedValue<double> theirs;
  theirs.ZAV_Set(90.0);
  mine.ZAV_Set(180.0);
  // theirs was set before mine, so its stamp is older and nothing is taken.
  EXPECT_FALSE(mine.ZAV_TakeIfNewer(theirs));
  EXPECT_EQ(mine.ZAV_GetTheValue(), 180.0);
  // An equal stamp does not count as newer.
  EXPECT_FALSE(mine.ZAV_TakeIfNewer(mine));
  theirs.ZAV_Set(270.0);
  EXPECT_TRUE(mine.ZAV_TakeIfNewer(theirs));
  EXPECT_EQ(mine.ZAV_GetTheValue(), 270.0);
  EXPECT_EQ(mine.ZAV_GetStamp(), theirs.ZAV_GetStamp());
}

TEST(ZAV_StampedValueConcurrency, SettingsInTurnAreOrderedWhicheverThreadSetsThem) {
  ZAV_StampedValue<bool> setHere;
  ZAV_StampedValue<bool> setThere;
  ZAV_StampedValue<bool> setHereAgain;
  setHere.ZAV_Set(true);
  // Joining the thread orders its Set between the two made here.
  std::thread([&setThere] { setThere.ZAV_Set(true); }).join();
  setHereAgain.ZAV_Set(true);
  EXPECT_LT(setHere.ZAV_GetStamp(), setThere.ZAV_GetStamp());
  EXPECT_LT(setThere.ZAV_GetStamp(), setHereAgain.ZAV_GetStamp());
}

TEST(ZAV_StampedValueConcurrency, StampsFromManyThreadsAreUnique) {
  constexpr int kThreads = 4;
  constexpr int kSets = 2000;
  // Each thread appends only to its own inner vector, and the outer one is sized beforehand, so no
  // locking is needed.
  std::vector<std::vector<std::int32_t>> stamps(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&stamps, t] {
      ZAV_StampedValue<int> value;
      for (int i = 0; i < kSets; ++i) {
        value.ZAV_Set(i);
        stamps[t].push_back(value.ZAV_GetStamp());
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  std::vector<std::int32_t> all;
  for (const auto& mine : stamps) {
    EXPECT_TRUE(std::is_sorted(mine.begin(), mine.end()));
    all.insert(all.end(), mine.begin(), mine.end());
  }
  std::sort(all.begin(), all.end());
  // After sorting, any duplicate stamp would be adjacent, so finding no adjacent pair means all
  // 8000 stamps are unique.
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

}  // namespace

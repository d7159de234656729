/*
 * Tests ZAV_InterlockedObject, whose writes are counted by a begun and a finished counter and
 * whose ZAV_Read either fills a copy or returns false. Single-thread tests check the constructed
 * value, that both counters advance once per write, the WParam round trip, and the state checks.
 * The concurrency test races one writer against two readers on an 832-byte value. It counts every
 * accepted copy that mixes two writes or goes backwards.
 */
#include "ZAVLIB/ZAV_InterlockedObject.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "tests/Support/FailedCheckMessage.h"

namespace {

struct Reading {
  double altitude = 1000.0;
  std::int32_t heading = 90;
  bool valid = true;  // leaves padding and an odd size
};

// Every word carries the number of the write that stored it, so a copy
// mixing two writes shows at once.
struct Stripes {
  std::array<std::uint64_t, 104> words{};  // 832 bytes, the size of the big records
};

TEST(ZAV_InterlockedObject, FreshObjectIsIdleAndReadsAsConstructed) {
  const ZAV_InterlockedObject<Reading> object;
  EXPECT_EQ(object.ZAV_GetNWritesFinished(), 0);
  EXPECT_EQ(object.ZAV_GetNWritesBegun(), 0);
  // out starts with values unlike the defaults, so a read that copied nothing would fail below.
  Reading out{0.0, 0, false};
  ASSERT_TRUE(object.ZAV_Read(out));
  EXPECT_EQ(out.altitude, 1000.0);
  EXPECT_EQ(out.heading, 90);
  EXPECT_TRUE(out.valid);
}

TEST(ZAV_InterlockedObject, AfterKWritesBothCountersAreKAndTheLastWriteIsRead) {
  // The constructed value is replaced five times, and after each write both counters equal k.
  ZAV_InterlockedObject<Reading> object(Reading{1.0, 1, false});
  for (int k = 1; k <= 5; ++k) {
    object.ZAV_Write(Reading{100.0 * k, k, true});
    EXPECT_EQ(object.ZAV_GetNWritesFinished(), k);
    EXPECT_EQ(object.ZAV_GetNWritesBegun(), k);
  }
  Reading out;
  ASSERT_TRUE(object.ZAV_Read(out));
  EXPECT_EQ(out.altitude, 500.0);
  EXPECT_EQ(out.heading, 5);
}

TEST(ZAV_InterlockedObject, TravelsAsTheAddressInWParam) {
  ZAV_InterlockedObject<Reading> object;
  // The pointer turned into a WParam and back must be the same address.
  EXPECT_EQ(ZAV_InterlockedObject<Reading>::ZAV_FromWParam(object.ZAV_AsWParam()), &object);
}

TEST(ZAV_InterlockedObjectDeathTest, TheStateChecksNameTheirCounters) {
  const ZAV_InterlockedObject<Reading> object;
  // A fresh object passes the idle check but fails the writing check, which requires ZAV_a + 1 ==
  // ZAV_b.
  object.ZAV_CheckIdle();
  EXPECT_DEATH(object.ZAV_CheckWriting(),
               test_support::FailedCheck("static_cast<std::uint32_t>(ZAV_a.ZAV_GetTheValue()) + 1u == "
                                         "static_cast<std::uint32_t>(ZAV_b.ZAV_GetTheValue())",
                                         "ZAVLIB/ZAV_InterlockedObject.h"));
}

TEST(ZAV_InterlockedObjectConcurrency, EveryAcceptedCopyIsOneWholeWrite) {
  ZAV_InterlockedObject<Stripes> object;
  // Keep writing until the readers have really raced the writer a while.
  constexpr std::uint64_t kMinWrites = 20000;
  constexpr std::uint64_t kMinAccepted = 2000;
  std::atomic<std::uint64_t> nWrites{0};
  std::atomic<bool> done{false};
  std::atomic<std::uint64_t> accepted{0};
  std::atomic<std::uint64_t> dropped{0};
  std::atomic<std::uint64_t> torn{0};

  auto reader = [&] {
    Stripes copy;
    std::uint64_t last = 0;
    while (!done.load()) {
      // A false read means the copy may mix writes, so it is counted as dropped and not examined.
      if (!object.ZAV_Read(copy)) {
        dropped.fetch_add(1);
        continue;
      }
      accepted.fetch_add(1);
      // A whole write fills every word with the same number, so any word that differs from word 0
      // marks a torn copy.
      const std::uint64_t n = copy.words[0];
      for (std::uint64_t w : copy.words) {
        if (w != n) {
          torn.fetch_add(1);
          break;
        }
      }
      // A reader never goes back in time.
      if (n < last) {
        torn.fetch_add(1);
      }
      last = n;
    }
  };
  std::vector<std::thread> readers;
  for (int i = 0; i < 2; ++i) {
    readers.emplace_back(reader);
  }
  std::thread writer([&] {
    Stripes value;
    std::uint64_t k = 0;
    // ++k comes before fill, so the first write stores 1 and never repeats the initial zeros.
    while (k < kMinWrites || accepted.load() < kMinAccepted) {
      ++k;
      value.words.fill(k);
      object.ZAV_Write(value);
    }
    nWrites.store(k);
    // nWrites is stored before done, so it is already set when the readers stop and the threads
    // are joined.
    done.store(true);
  });
  writer.join();
  for (auto& thread : readers) {
    thread.join();
  }

  EXPECT_EQ(torn.load(), 0u);
  EXPECT_GT(accepted.load(), 0u);
  const std::uint64_t kWrites = nWrites.load();
  // The counters are 32-bit, so the write count is cast before it is compared.
  EXPECT_EQ(object.ZAV_GetNWritesFinished(), static_cast<std::int32_t>(kWrites));
  EXPECT_EQ(object.ZAV_GetNWritesBegun(), static_cast<std::int32_t>(kWrites));
  Stripes last;
  ASSERT_TRUE(object.ZAV_Read(last));
  // After all threads have joined, a read must give the last write, k, in its first and last
  // words.
  EXPECT_EQ(last.words.front(), kWrites);
  EXPECT_EQ(last.words.back(), kWrites);
  RecordProperty("writes", static_cast<int>(kWrites));
  RecordProperty("accepted", static_cast<int>(accepted.load()));
  RecordProperty("dropped", static_cast<int>(dropped.load()));
}

}  // namespace

#pragma once
// A block of plain data written by one thread and read by any, without locks.
// The writer raises ZAV_b (writes begun) before touching the payload and
// ZAV_a (writes finished) after; a reader reads ZAV_a, copies the payload,
// then reads ZAV_b, and keeps the copy only when the two are equal. A copy
// that overlapped a write in any way is dropped, never used half-new.
//
// The payload lives as machine words copied with relaxed atomic accesses, so
// a racing copy is no data race; the counters' full-barrier operations order
// those accesses against the counters.
//
// To hand the block on, the writer posts a message whose WPARAM is
// ZAV_AsWParam(); the receiver gets the object back with ZAV_FromWParam.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAVLIB/ZAV_InterlockedLong.h"
#include "ZAV_Platform/Core/Types.h"

template <class T>
class ZAV_InterlockedObject {
  static_assert(std::is_trivially_copyable_v<T>, "the payload is copied word by word: plain data only");

 public:
  ZAV_InterlockedObject() : ZAV_InterlockedObject(T{}) {}
  explicit ZAV_InterlockedObject(const T& initial) {
    std::memcpy(ZAV_Words, &initial, sizeof(T));
    ZAV_a.ZAV_Set(0);
    ZAV_b.ZAV_Set(0);
    ZAV_CHECK(ZAV_a.ZAV_GetTheValue() == 0);
    ZAV_CHECK(ZAV_b.ZAV_GetTheValue() == 0);
    ZAV_CheckIdle();
  }
  ZAV_InterlockedObject(const ZAV_InterlockedObject&) = delete;
  ZAV_InterlockedObject& operator=(const ZAV_InterlockedObject&) = delete;

  // The one writing thread only; a second concurrent writer fails the
  // writing check and ends the program.
  void ZAV_Write(const T& value) {
    Words source{};
    std::memcpy(source, &value, sizeof(T));
    ZAV_CheckIdle();
    ZAV_b.ZAV_Increment();
    ZAV_CheckWriting();
    for (std::size_t i = 0; i < ZAV_NWords; ++i) {
      std::atomic_ref<Word>(ZAV_Words[i]).store(source[i], std::memory_order_relaxed);
    }
    ZAV_CheckWriting();
    ZAV_a.ZAV_Increment();
    ZAV_CheckIdle();
  }

  // Any thread. True when the copy is whole: `out` then holds it. False when
  // the copy overlapped a write: `out` is left as it was.
  bool ZAV_Read(T& out) const {
    Words copy;
    const std::int32_t finished = ZAV_a.ZAV_GetTheValue();
    for (std::size_t i = 0; i < ZAV_NWords; ++i) {
      copy[i] = std::atomic_ref<Word>(ZAV_Words[i]).load(std::memory_order_relaxed);
    }
    const std::int32_t begun = ZAV_b.ZAV_GetTheValue();
    if (finished != begun) {
      return false;
    }
    std::memcpy(&out, copy, sizeof(T));
    return true;
  }

  // No write under way.
  void ZAV_CheckIdle() const { ZAV_CHECK(ZAV_a.ZAV_GetTheValue() == ZAV_b.ZAV_GetTheValue()); }
  // Exactly one write under way. The counters wrap together, so compare as
  // unsigned words.
  void ZAV_CheckWriting() const {
    ZAV_CHECK(static_cast<std::uint32_t>(ZAV_a.ZAV_GetTheValue()) + 1u ==
              static_cast<std::uint32_t>(ZAV_b.ZAV_GetTheValue()));
  }

  // Writes finished and writes begun.
  std::int32_t ZAV_GetNWritesFinished() const { return ZAV_a.ZAV_GetTheValue(); }
  std::int32_t ZAV_GetNWritesBegun() const { return ZAV_b.ZAV_GetTheValue(); }

  platform::WPARAM ZAV_AsWParam() const { return reinterpret_cast<platform::WPARAM>(this); }
  static const ZAV_InterlockedObject* ZAV_FromWParam(platform::WPARAM wParam) {
    return reinterpret_cast<const ZAV_InterlockedObject*>(wParam);
  }

 private:
  using Word = std::uintptr_t;
  static constexpr std::size_t ZAV_NWords = (sizeof(T) + sizeof(Word) - 1) / sizeof(Word);
  using Words = Word[ZAV_NWords];

  alignas(std::atomic_ref<Word>::required_alignment) mutable Words ZAV_Words{};
  ZAV_InterlockedLong ZAV_a;
  ZAV_InterlockedLong ZAV_b;
};

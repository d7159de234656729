#pragma once
// A 32-bit integer touched only with full-barrier atomic operations. The word
// is plain data, so records holding one stay trivially copyable and can travel
// inside a ZAV_InterlockedObject; a plain copy is only made by the one thread
// that owns the record, or word by word by the two-counter protocol.

#include <atomic>
#include <cstdint>

class ZAV_InterlockedLong {
 public:
  // Nobody else can see the word while it is being constructed, so a plain
  // store is as good as an exchange; it also lets a process-wide counter be
  // constant-initialised before anything runs.
  constexpr ZAV_InterlockedLong() = default;
  constexpr explicit ZAV_InterlockedLong(std::int32_t initial) : ZAV_Value(initial) {}

  // An atomic read with a full barrier (an exchange-add of 0).
  std::int32_t ZAV_GetTheValue() const { return ZAV_Ref().fetch_add(0); }
  // Gives the new value.
  std::int32_t ZAV_Increment() { return ZAV_Add(1); }
  // Gives the new value (old + n); wraps like the hardware word.
  std::int32_t ZAV_Add(std::int32_t n) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ZAV_Ref().fetch_add(n)) +
                                     static_cast<std::uint32_t>(n));
  }
  // Gives the old value.
  std::int32_t ZAV_Set(std::int32_t n) { return ZAV_Ref().exchange(n); }
  // Gives the old value.
  std::int32_t ZAV_ExchangeAdd(std::int32_t n) { return ZAV_Ref().fetch_add(n); }

 private:
  std::atomic_ref<std::int32_t> ZAV_Ref() const { return std::atomic_ref<std::int32_t>(ZAV_Value); }

  alignas(std::atomic_ref<std::int32_t>::required_alignment) mutable std::int32_t ZAV_Value = 0;
};

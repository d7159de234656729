#pragma once
// What wrecked the aircraft when it met the ground, checked in this order:
// the gear not down and locked, too fast a descent, a wing too low.

#include <cstdint>

namespace simulator {

enum class CrashCause : std::uint8_t { None, WheelsUp, SinkRate, Bank };

// "wheels up", "sink rate", "bank"; empty for None.
const char* CrashCauseName(CrashCause cause);

}  // namespace simulator

#pragma once
// The sound device the speaker's tones play on, through PortAudio. The device
// is looked for once, on a thread of its own, so that a machine without sound
// (or a slow sound server) never holds up a beep: until a device is open,
// tones are simply not heard.

#include <cstdint>

namespace platform {

class ToneOutput {
 public:
  static ToneOutput& Get();
  // Queues a square-wave tone of `frequency` Hz for `seconds`; returns at once.
  void Play(std::uint32_t frequency, double seconds);
  bool HasDevice() const;

 private:
  ToneOutput();
  struct State;
  State* state_;
};

}  // namespace platform

#pragma once
// The PC speaker: Beep blocks for the tone's length on the program's clock,
// plays it on the sound device when there is one (and the clock runs in wall
// time), and fails for a frequency outside 37 ... 32767 Hz, as Windows does.

#include <vector>

#include "ZAV_Platform/Core/Types.h"

namespace platform {

struct Tone {
  DWORD frequency = 0;
  DWORD milliseconds = 0;
  friend bool operator==(const Tone&, const Tone&) = default;
};

bool Beep(DWORD frequency, DWORD milliseconds);

// While one exists, every tone played is also appended to it (for tests).
class ToneRecording {
 public:
  ToneRecording();
  ~ToneRecording();
  ToneRecording(const ToneRecording&) = delete;
  ToneRecording& operator=(const ToneRecording&) = delete;
  std::vector<Tone> Tones() const;
};

}  // namespace platform

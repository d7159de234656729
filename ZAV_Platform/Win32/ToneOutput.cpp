#include "ZAV_Platform/Core/ToneOutput.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "ZAV_Platform/Win32/WindowsApi.h"

namespace platform {

// Windows' Beep blocks for the tone; a thread of its own plays the queue so
// that Play returns at once, as on Linux.
struct ToneOutput::State {
  struct Pending {
    DWORD frequency;
    DWORD milliseconds;
  };
  std::mutex mutex;
  std::condition_variable queued;
  std::deque<Pending> tones;

  void PlayForever() {
    for (;;) {
      Pending tone{};
      {
        std::unique_lock lock(mutex);
        queued.wait(lock, [&] { return !tones.empty(); });
        tone = tones.front();
        tones.pop_front();
      }
      ::Beep(tone.frequency, tone.milliseconds);
    }
  }
};

ToneOutput::ToneOutput() : state_(new State) {
  std::thread([state = state_] { state->PlayForever(); }).detach();
}

ToneOutput& ToneOutput::Get() {
  // Never destroyed: its thread plays until the process ends.
  static ToneOutput* output = new ToneOutput;
  return *output;
}

bool ToneOutput::HasDevice() const { return true; }

void ToneOutput::Play(std::uint32_t frequency, double seconds) {
  const auto milliseconds = static_cast<DWORD>(seconds * 1000.0 + 0.5);
  if (milliseconds == 0) {
    return;
  }
  {
    std::lock_guard lock(state_->mutex);
    state_->tones.push_back({frequency, milliseconds});
  }
  state_->queued.notify_one();
}

}  // namespace platform

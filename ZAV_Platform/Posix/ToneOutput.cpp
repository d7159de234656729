#include "ZAV_Platform/Core/ToneOutput.h"

#include <portaudio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

namespace {

constexpr double kSampleRate = 44100.0;
constexpr float kAmplitude = 0.15f;

struct PendingTone {
  double frequency;
  long samplesLeft;
};

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sound libraries are not built for the sanitizers; their reports would
// be about them, not us.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Without a sound card or a sound server there is nothing to open; asking
// PortAudio anyway only fills standard error with probing noise.
bool MightHaveSound() {
  if (kSanitized) {
    return false;
  }
  const std::string runtime = "/run/user/" + std::to_string(::getuid());
  return Exists("/dev/snd") || Exists(runtime + "/pulse/native") || Exists(runtime + "/pipewire-0");
}

}  // namespace

struct ToneOutput::State {
  std::atomic<bool> open{false};
  std::mutex mutex;  // the audio callback only tries it, never waits
  std::deque<PendingTone> tones;
  double phase = 0.0;
  PaStream* stream = nullptr;

  static int Callback(const void* /*input*/, void* output, unsigned long frames,
                      const PaStreamCallbackTimeInfo* /*time*/, PaStreamCallbackFlags /*flags*/, void* user) {
    auto* state = static_cast<State*>(user);
    auto* samples = static_cast<float*>(output);
    std::unique_lock lock(state->mutex, std::try_to_lock);
    for (unsigned long i = 0; i < frames; ++i) {
      float value = 0.0f;
      if (lock.owns_lock()) {
        while (!state->tones.empty() && state->tones.front().samplesLeft <= 0) {
          state->tones.pop_front();
        }
        if (!state->tones.empty()) {
          PendingTone& tone = state->tones.front();
          state->phase += tone.frequency / kSampleRate;
          state->phase -= static_cast<double>(static_cast<long>(state->phase));
          value = state->phase < 0.5 ? kAmplitude : -kAmplitude;
          --tone.samplesLeft;
        }
      }
      samples[i] = value;
    }
    return paContinue;
  }

  void Open() {
    if (!MightHaveSound() || Pa_Initialize() != paNoError) {
      return;
    }
    if (Pa_GetDefaultOutputDevice() == paNoDevice ||
        Pa_OpenDefaultStream(&stream, 0, 1, paFloat32, kSampleRate, paFramesPerBufferUnspecified, &Callback, this) !=
            paNoError) {
      return;
    }
    if (Pa_StartStream(stream) == paNoError) {
      open.store(true);
    }
  }
};

ToneOutput::ToneOutput() : state_(new State) {
  // Never joined, never closed: the device stays open for the process's life.
  std::thread([state = state_] { state->Open(); }).detach();
}

ToneOutput& ToneOutput::Get() {
  static ToneOutput* output = new ToneOutput;
  return *output;
}

bool ToneOutput::HasDevice() const { return state_->open.load(); }

void ToneOutput::Play(std::uint32_t frequency, double seconds) {
  if (!state_->open.load()) {
    return;
  }
  std::lock_guard lock(state_->mutex);
  state_->tones.push_back({static_cast<double>(frequency), static_cast<long>(seconds * kSampleRate)});
}

}  // namespace platform

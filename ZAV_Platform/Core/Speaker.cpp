/*
 * Beep rejects frequencies outside the speaker's range, appends each accepted tone to the test
 * recording if one exists, plays it only when the clock has a positive rate, and then sleeps on
 * the clock for the tone's whole length, so virtual time moves by it too. ToneRecording creates
 * and frees the single shared recording under one mutex.
 */
#include "ZAV_Platform/Core/Speaker.h"

#include <mutex>

#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/ToneOutput.h"

namespace platform {

namespace {
std::mutex recordingMutex;
std::vector<Tone>* recording = nullptr;

// The range the PC speaker takes.
constexpr DWORD kLowestFrequency = 37;
constexpr DWORD kHighestFrequency = 32767;
}  // namespace

bool Beep(DWORD frequency, DWORD milliseconds) {
  if (frequency < kLowestFrequency || frequency > kHighestFrequency) {
    return false;
  }
  {
    std::lock_guard lock(recordingMutex);
    if (recording != nullptr) {
      recording->push_back({frequency, milliseconds});
    }
  }
  Clock& clock = CurrentClock();
  // Virtual time has no pace a listener could follow: simulated runs stay silent.
  if (clock.Rate() > 0.0 && milliseconds > 0) {
    // The tone's length is divided by the rate: 500 ms at rate 2.0 plays for 0.25 s.
    ToneOutput::Get().Play(frequency, milliseconds / 1000.0 / clock.Rate());
  }
  clock.Sleep(milliseconds);
  return true;
}

ToneRecording::ToneRecording() {
  std::lock_guard lock(recordingMutex);
  recording = new std::vector<Tone>();
}

ToneRecording::~ToneRecording() {
  std::lock_guard lock(recordingMutex);
  delete recording;
  recording = nullptr;
}

std::vector<Tone> ToneRecording::Tones() const {
  std::lock_guard lock(recordingMutex);
  return recording != nullptr ? *recording : std::vector<Tone>{};
}

}  // namespace platform

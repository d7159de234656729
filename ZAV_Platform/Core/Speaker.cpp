#include "ZAV_Platform/Core/Speaker.h"

#include <mutex>

#include "ZAV_Platform/Core/Clock.h"

namespace platform {

namespace {
std::mutex recordingMutex;
std::vector<Tone>* recording = nullptr;
}  // namespace

bool Beep(DWORD frequency, DWORD milliseconds) {
  {
    std::lock_guard lock(recordingMutex);
    if (recording != nullptr) {
      recording->push_back({frequency, milliseconds});
    }
  }
  Sleep(milliseconds);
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

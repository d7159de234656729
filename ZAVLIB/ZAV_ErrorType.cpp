#include "ZAVLIB/ZAV_ErrorType.h"

// Maps a ZAV_ErrorType value to its text by table index; the bounds check turns negative or
// too-large values into the fallback.
const char* ZAV_GetErrorText(int error) {
  static constexpr const char* kTexts[] = {"Bad GE window", "Bad GE render window", "Bad GE process",
                                           "Bad GE process times", "Can't find HUD"};
  if (error < 0 || error >= static_cast<int>(sizeof(kTexts) / sizeof(kTexts[0]))) {
    return "Unknown error";
  }
  return kTexts[error];
}

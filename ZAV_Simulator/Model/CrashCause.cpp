/*
 * Turns a crash cause into the text shown for it; None falls through to the empty string.
 */
#include "ZAV_Simulator/Model/CrashCause.h"

namespace simulator {

const char* CrashCauseName(CrashCause cause) {
  switch (cause) {
    case CrashCause::WheelsUp:
      return "wheels up";
    case CrashCause::SinkRate:
      return "sink rate";
    case CrashCause::Bank:
      return "bank";
    case CrashCause::None:
      break;
  }
  return "";
}

}  // namespace simulator

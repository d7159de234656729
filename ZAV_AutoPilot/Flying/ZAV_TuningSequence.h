#pragma once
// PID tuning: searches for an integral gain of the vertical-speed controller
// that holds a climb of 50 feet per minute for 10 seconds without the stick
// running to its stop. At each test altitude (1000 feet first) it levels
// off, climbs gently with the trial gain -0.01, -0.02, ... until a trial
// fails, then moves 1000 feet higher and starts again from -0.01. It runs
// until "Tune PID Controllers" is released, leaving the last trial's gains.
//
// States, one per step: 1 start, 2 command the test altitude, 3 wait until
// level, 4 set the trial gains, 5 start the stopwatch (then at once 6),
// 6 watch the trial, 7 the trial failed.

#include "ZAVLIB/ZAV_Diagnostic_Type.h"
#include "ZAVLIB/ZAV_TimeStamp.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceStep.h"

class ZAV_TuningSequence {
 public:
  static constexpr int ZAV_TUNING_START = 1;
  static constexpr int ZAV_TUNING_LEVEL_OFF = 2;
  static constexpr int ZAV_TUNING_WAIT_LEVEL = 3;
  static constexpr int ZAV_TUNING_SET_GAINS = 4;
  static constexpr int ZAV_TUNING_START_TRIAL = 5;
  static constexpr int ZAV_TUNING_WATCH = 6;
  static constexpr int ZAV_TUNING_FAILED = 7;

  void ZAV_Start();
  void ZAV_Stop() { ZAV_Active = false; }
  bool ZAV_IsActive() const { return ZAV_Active; }

  // One state. Changes the process-wide "Auto-Sensitivity" option and the
  // per-row auto-sensitivity-off flags, and says so to the main window.
  void ZAV_Step(ZAV_SequenceStep& step);

 private:
  ZAV_Diagnostic_Type<int> ZAV_State;
  bool ZAV_Active = false;
  int ZAV_TestAltitude = 0;  // feet
  int ZAV_Places = 0;        // of the trial's integral gain
  int ZAV_TrialN = 0;
  ZAV_TimeStamp ZAV_Stopwatch;
};

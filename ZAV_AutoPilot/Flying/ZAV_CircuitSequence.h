#pragma once
// The circuit: take off, climb out, fly away on a fresh heading until 10 km
// from the start, come back and land on the runway taken off from, stop,
// and go again, until "Circuit" is released. The departure headings follow
// the golden-ratio fractions, so no two circuits in a row go the same way.
//
// States, one per step: 1 start (a random fraction, nothing held), 2 wait for
// a fresh position, then the take-off, 3 until the take-off has ended (gear
// up), 4 until 500 feet above the start (the departure heading), 5 until
// 10 km away (gear down, the landing), 6 until stopped, 7 two seconds, then 2.

#include <random>

#include "ZAVLIB/ZAV_Diagnostic_Type.h"
#include "ZAVLIB/ZAV_TimeStamp.h"
#include "ZAV_AutoPilot/Flying/ZAV_FreshPositionWait.h"
#include "ZAV_AutoPilot/Flying/ZAV_LandingSequence.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceStep.h"
#include "ZAV_AutoPilot/Flying/ZAV_TakeOffPoint.h"
#include "ZAV_AutoPilot/Flying/ZAV_TakeOffSequence.h"

class ZAV_CircuitSequence {
 public:
  static constexpr int ZAV_CIRCUIT_START = 1;
  static constexpr int ZAV_CIRCUIT_TAKE_OFF = 2;
  static constexpr int ZAV_CIRCUIT_CLIMB_OUT = 3;
  static constexpr int ZAV_CIRCUIT_DEPART = 4;
  static constexpr int ZAV_CIRCUIT_FLY_AWAY = 5;
  static constexpr int ZAV_CIRCUIT_LAND = 6;
  static constexpr int ZAV_CIRCUIT_STOPPED = 7;

  void ZAV_Start();
  void ZAV_Stop() { ZAV_Active = false; }
  bool ZAV_IsActive() const { return ZAV_Active; }

  // One state; the take-off and the landing are started here and run as
  // sequences of their own.
  void ZAV_Step(ZAV_SequenceStep& step, ZAV_TakeOffPoint& point, ZAV_FreshPositionWait& wait,
                ZAV_TakeOffSequence& takeOff, ZAV_LandingSequence& landing);

 private:
  void ZAV_TakeOff(ZAV_SequenceStep& step, ZAV_TakeOffPoint& point, ZAV_FreshPositionWait& wait,
                   ZAV_TakeOffSequence& takeOff);

  ZAV_Diagnostic_Type<int> ZAV_State;
  bool ZAV_Active = false;
  ZAV_TimeStamp ZAV_Stopwatch;
  double ZAV_Fraction = 0.0;  // 0 <= f < 1
  // Seeded from the program's clock at each start: reproducible on the simulated clock.
  std::minstd_rand ZAV_Random;
  // Where the first circuit took off from: every landing of the circuit aims
  // there. A later take-off starts where the last landing stopped, far down
  // the runway, and landing there would move each touch-down further on.
  ZAV_TakeOffPoint ZAV_CircuitRunway;
  bool ZAV_HasCircuitRunway = false;
};

#pragma once
// Turns a target that jumps into one that moves toward it with bounded rate
// and bounded acceleration, and comes to rest exactly on it: accelerate up to
// the rate limit, cruise, brake, land with zero rate. Recomputed every step,
// so a target that moves on the way is followed. On a wrapping scale
// (headings) it moves the shorter way round.
//
// Belongs to one thread. Time comes from the platform clock, read once per
// step.

#include "ZAVLIB/ZAV_Diagnostic_Type.h"

class ZAV_SmoothingFunction {
 public:
  ZAV_SmoothingFunction();
  virtual ~ZAV_SmoothingFunction() = default;

  // Makes the value wrap from min to max; the flying code uses (-180, 180)
  // and (0, 360).
  void ZAV_SetRange(int min, int max);
  // Puts the value at `value`, at rest; the clock is left alone.
  void ZAV_Reset(double value);
  // Starts the clock now, so that the next step measures its time from here.
  double ZAV_Restart();

  // One step toward NewTarget; gives the new value. The limits must satisfy
  // MinRate < 0 < MaxRate and NegativeAcceleration < 0 < PositiveAcceleration
  // (units per second, units per second squared).
  double ZAV_GetSmoothedValue(double NewTarget, double MaxRate, double PositiveAcceleration, double MinRate,
                              double NegativeAcceleration);

  double ZAV_GetValue() const { return ZAV_Value; }
  double ZAV_GetRate() const { return ZAV_dValuebydt; }
  double ZAV_GetLastTime() const { return ZAV_LastTime; }

 private:
  // Brakes toward rate zero, never beyond it.
  void ZAV_Decelerate(double Deceleration, double dt);
  // direction +1 or -1; acceleration pushes that way, deceleration against.
  void ZAV_AccelerateTowards(double target, double maxRate, double minRate, double acceleration, double deceleration,
                             double dt, double direction);

  double ZAV_Value = 0;
  double ZAV_dValuebydt = 0;  // units per second
  double ZAV_LastTime = 0;    // seconds
  ZAV_Diagnostic_Type<double> ZAV_min;
  ZAV_Diagnostic_Type<double> ZAV_max;
  ZAV_Diagnostic_Type<double> ZAV_modulo;  // 0: the value does not wrap
};

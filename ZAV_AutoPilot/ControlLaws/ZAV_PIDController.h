#pragma once
// One control output per step from a measured value and a target, by one of
// twelve numbered algorithms chosen per call:
//   1-3   measured value, derivative on the measurement, integral per step;
//   4-8   predicted value, integral of error x seconds, a constant term;
//   9-12  predicted value, integral kept in output units (12 is the default).
// In 4-12 the third gain is the prediction horizon in samples, and on a
// wrapping input scale the error is taken the short way round.
//
// The error is measured minus target, and every gain multiplies it as it is:
// a caller that wants a restoring output passes negative gains.
//
// Belongs to one thread; no lock. Time comes from the platform clock, read
// once per step of algorithms 4-12.

#include <string>
#include <string_view>

#include "ZAVLIB/ZAV_Diagnostic_Type.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_TrendPredictor.h"
#include "ZAV_AutoPilot/Records/ZAV_PIDControllerTrace.h"

class ZAV_PIDController {
 public:
  ZAV_PIDController();
  virtual ~ZAV_PIDController() = default;

  // Gain changes keep the output continuous: what the old gain contributed
  // through the last error moves into the integral (or the constant term).
  // `algorithm` is the one the next step will use.
  void ZAV_SetP(double newP, int algorithm);
  void ZAV_SetI(double newI, int algorithm);
  void ZAV_SetD(double newD);

  void ZAV_SetTarget(double newTarget);
  // A wrapping input scale, e.g. 0..360 for heading, -180..180 for bank.
  void ZAV_SetInputRange(double min, double max);
  // Until set the output range is +-1e100, i.e. no limit at all.
  void ZAV_SetOutputRange(double min, double max);
  bool ZAV_IsInOutputRange(double value) const;
  // The limit a value beyond the output range is cut to; only for values
  // outside the range.
  double ZAV_GetEndOfRange(double value) const;

  // Clears the integral and the constant term; gains, target, ranges, the
  // clock and the history stay.
  void ZAV_ResetIntegral();

  // One step. ForcedDeltaTinSeconds -1 measures the step time; any other value
  // is taken as the step time in whole seconds (algorithms 9-12 only). An
  // algorithm outside 1..12 gives 0.0 and changes nothing.
  double ZAV_GetResult(double latestValue, int algorithm, ZAV_PIDControllerTrace& trace,
                       int ForcedDeltaTinSeconds = -1);

  // The flying code sets this when it primes the loop, so that the first
  // step measures its time from there.
  void ZAV_SetLastTime(double seconds) { ZAV_LastTime = seconds; }

  static void ZAV_WrapIntoRange(double& value, double lo, double hi);
  static bool ZAV_IsOrdered(double w, double x, double y, double z);

  // Recorder columns: ",name,P,I,...,Error" (sixteen) and ", %G" per value
  // (fifteen).
  static std::string ZAV_WriteTraceHeader(std::string_view name);
  static void ZAV_WriteTraceValues(const ZAV_PIDControllerTrace& trace, std::string& line);

  double ZAV_GetP() const { return ZAV_P; }
  double ZAV_GetI() const { return ZAV_I; }
  double ZAV_GetD() const { return ZAV_D; }
  double ZAV_GetCTerm() const { return ZAV_CTerm; }
  double ZAV_GetITerm2() const { return ZAV_ITerm2; }
  double ZAV_GetTarget() const { return ZAV_Target.ZAV_GetTheValue(); }
  double ZAV_GetAccumulatedError() const { return ZAV_AccumulatedError; }
  double ZAV_GetPreviousValue() const { return ZAV_PreviousValue; }
  double ZAV_GetLastTime() const { return ZAV_LastTime; }
  double ZAV_GetLastError() const { return ZAV_LastError; }

 private:
  void ZAV_SetIntegralAndConstant(double k, double gain);
  void ZAV_SetAccumulatedError(double value);
  // Takes the step's integration back when it drove the integral further
  // into saturation, or clears it when the integral changed side.
  void ZAV_BackOff(double iTerm, double iPrevious, double accumulatedBefore);
  double ZAV_StepTime();
  double ZAV_WrappedError(double predicted) const;

  double ZAV_StepPlain(double latest);
  double ZAV_StepConditional(double latest);
  double ZAV_StepBackOff(double latest, ZAV_PIDControllerTrace& trace);
  double ZAV_StepConstantTerm(double latest, int algorithm, ZAV_PIDControllerTrace& trace);
  double ZAV_StepOutputUnits(double latest, int algorithm, ZAV_PIDControllerTrace& trace, int forcedDeltaT);

  double ZAV_P = 0;
  double ZAV_I = 0;
  double ZAV_D = 0;       // 1-3: derivative gain; 4-12: prediction horizon
  double ZAV_CTerm = 0;   // constant term, output units
  double ZAV_ITerm2 = 0;  // integral in output units (9-12)
  ZAV_Diagnostic_Type<double> ZAV_Target;
  ZAV_Diagnostic_Type<double> ZAV_OutputRange_min;
  ZAV_Diagnostic_Type<double> ZAV_OutputRange_max;
  ZAV_Diagnostic_Type<double> ZAV_InputRange_min;
  ZAV_Diagnostic_Type<double> ZAV_InputRange_max;
  ZAV_Diagnostic_Type<double> ZAV_InputRange_modulo;  // 0: the input does not wrap
  double ZAV_AccumulatedError = 0;                    // always finite
  double ZAV_PreviousValue = 0;
  double ZAV_LastTime = 0;  // seconds; 0 = never stepped
  double ZAV_LastError = 0;
  ZAV_TrendPredictor ZAV_Predictor{10};
};

#include "ZAV_AutoPilot/ControlLaws/ZAV_PIDController.h"

#include <cmath>
#include <cstdio>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAVLIB/ZAV_FatalError.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_ControlLawMath.h"
#include "ZAV_Platform/Core/Clock.h"

namespace {

// Variants 9 to 12 keep the integral in output units in ZAV_ITerm2.
bool ZAV_IsOutputUnitsAlgorithm(int algorithm) { return algorithm >= 9 && algorithm <= 12; }

// Same side of zero; zero counts as not positive.
bool ZAV_OnSameSide(double a, double b) { return (a > 0) == (b > 0); }

}  // namespace

// Setting each stamped value gives it a nonzero stamp. The output range starts effectively
// unbounded, and a zero-width input range means no wrapping.
ZAV_PIDController::ZAV_PIDController() {
  ZAV_Target.ZAV_Set(0.0);
  ZAV_OutputRange_min.ZAV_Set(-1e100);
  ZAV_OutputRange_max.ZAV_Set(1e100);
  ZAV_InputRange_min.ZAV_Set(0.0);
  ZAV_InputRange_max.ZAV_Set(0.0);
  ZAV_InputRange_modulo.ZAV_Set(0.0);
}

// Every write of the accumulated error goes through here, so a NaN or infinite value is caught as
// soon as it appears.
void ZAV_PIDController::ZAV_SetAccumulatedError(double value) {
  ZAV_AccumulatedError = value;
  ZAV_CHECK(!std::isnan(ZAV_AccumulatedError));
  ZAV_CHECK(std::isfinite(ZAV_AccumulatedError));
}

void ZAV_PIDController::ZAV_SetIntegralAndConstant(double k, double gain) {
  if (gain != 0) {
    // k is the integral contribution in output units, stored so that gain * accumulated = k. For
    // example, k = 2 with gain -0.5 stores -4.
    ZAV_SetAccumulatedError(k / gain);
    ZAV_CTerm = 0;
  } else {
    // A zero integral gain freezes the integral's contribution as a constant.
    ZAV_CTerm = k;
    ZAV_SetAccumulatedError(0);
  }
}

void ZAV_PIDController::ZAV_SetP(double newP, int algorithm) {
  if (ZAV_IsOutputUnitsAlgorithm(algorithm)) {
    // Keeps P * lastError plus the integral unchanged across the change. For example, going from P
    // = -2 to -1 with a last error of 3 moves -3 into the integral, so the total stays -6.
    ZAV_ITerm2 += (ZAV_P - newP) * ZAV_LastError;
  } else {
    const double k = ZAV_I * ZAV_AccumulatedError + ZAV_CTerm + (ZAV_P - newP) * ZAV_LastError;
    ZAV_SetIntegralAndConstant(k, ZAV_I);
  }
  ZAV_P = newP;
}

void ZAV_PIDController::ZAV_SetI(double newI, int algorithm) {
  if (!ZAV_IsOutputUnitsAlgorithm(algorithm)) {
    // The contribution I * accumulated + C is carried over to the new gain, and a new gain of 0
    // turns it into the constant term. ZAV_ITerm2 is already in output units, so variants 9 to 12
    // need no rescaling.
    const double k = ZAV_I * ZAV_AccumulatedError + ZAV_CTerm;
    ZAV_SetIntegralAndConstant(k, newI);
  }
  ZAV_I = newI;
}

void ZAV_PIDController::ZAV_SetD(double newD) { ZAV_D = newD; }

void ZAV_PIDController::ZAV_SetTarget(double NewTarget) {
  if (ZAV_InputRange_modulo.ZAV_GetTheValue() != 0) {
    // The target is only checked when an input range is set.
    ZAV_CHECK(NewTarget >= ZAV_InputRange_min.ZAV_GetTheValue());
    ZAV_CHECK(NewTarget <= ZAV_InputRange_max.ZAV_GetTheValue());
  }
  ZAV_Target.ZAV_Set(NewTarget);
}

void ZAV_PIDController::ZAV_SetInputRange(double min, double max) {
  ZAV_InputRange_min.ZAV_Set(min);
  ZAV_InputRange_max.ZAV_Set(max);
  // The range width is the wrap modulo, for example 360 for -180..180. The predictor receives the
  // bounds truncated to int.
  ZAV_InputRange_modulo.ZAV_Set(max - min);
  ZAV_CHECK(ZAV_InputRange_modulo.ZAV_GetTheValue() > 0);
  ZAV_Predictor.ZAV_SetRange(static_cast<int>(min), static_cast<int>(max));
}

void ZAV_PIDController::ZAV_SetOutputRange(double min, double max) {
  ZAV_OutputRange_min.ZAV_Set(min);
  ZAV_OutputRange_max.ZAV_Set(max);
}

bool ZAV_PIDController::ZAV_IsInOutputRange(double value) const {
  return ZAV_OutputRange_min.ZAV_GetTheValue() <= value && value <= ZAV_OutputRange_max.ZAV_GetTheValue();
}

double ZAV_PIDController::ZAV_GetEndOfRange(double value) const {
  const double max = ZAV_OutputRange_max.ZAV_GetTheValue();
  const double min = ZAV_OutputRange_min.ZAV_GetTheValue();
  if (value > max) {
    return max;
  }
  if (value < min) {
    return min;
  }
  // The callers only pass values outside the range, so reaching this line is fatal.
  ZAV_FatalError("%G:Value in ZAV_PIDController::ZAV_GetEndOfRange", value);
}

void ZAV_PIDController::ZAV_ResetIntegral() {
  ZAV_SetAccumulatedError(0);
  ZAV_CTerm = 0;
  ZAV_ITerm2 = 0;
}

void ZAV_PIDController::ZAV_WrapIntoRange(double& value, double lo, double hi) {
  // Equal bounds mean no range is set. Otherwise the value is wrapped into [-modulo/2, modulo/2]
  // around zero, whatever lo and hi are: with modulo 360, 350 becomes -10, while 180 and -180
  // stay.
  if (lo == hi) {
    return;
  }
  const double modulo = hi - lo;
  ZAV_CHECK(modulo > 0);
  // Exactly half a turn stays where it is: +180 is not moved to -180.
  if (value >= 0) {
    ZAV_SubtractTurnsWhileAbove(value, modulo / 2, modulo);
  } else {
    ZAV_AddTurnsWhileBelow(value, -modulo / 2, modulo);
  }
}

// Ties count as ordered.
bool ZAV_PIDController::ZAV_IsOrdered(double w, double x, double y, double z) { return w <= x && x <= y && y <= z; }

double ZAV_PIDController::ZAV_StepTime() {
  const double now = platform::Now();
  // While ZAV_LastTime is 0 it is set to now, so that call returns dt = 0.
  if (ZAV_LastTime == 0) {
    ZAV_LastTime = now;
  }
  const double dt = now - ZAV_LastTime;
  ZAV_LastTime = now;
  return dt;
}

double ZAV_PIDController::ZAV_WrappedError(double predicted) const {
  // For example, predicted 350 with target 10 on 0..360 gives 340, which wraps to -20.
  double e = predicted - ZAV_Target.ZAV_GetTheValue();
  const double modulo = ZAV_InputRange_modulo.ZAV_GetTheValue();
  if (modulo != 0) {
    ZAV_WrapIntoRange(e, -modulo / 2, modulo / 2);
  }
  return e;
}

// If the integral term kept its side but grew, the accumulation from before this step is restored.
// If it changed side, the accumulation is reset to 0.
void ZAV_PIDController::ZAV_BackOff(double iTerm, double iPrevious, double accumulatedBefore) {
  if (ZAV_OnSameSide(iTerm, iPrevious)) {
    if (std::fabs(iPrevious) < std::fabs(iTerm)) {
      ZAV_SetAccumulatedError(accumulatedBefore);
    }
  } else {
    ZAV_SetAccumulatedError(0);
  }
}

double ZAV_PIDController::ZAV_GetResult(double LatestValue, int algorithm, ZAV_PIDControllerTrace& trace,
                                        int ForcedDeltaTinSeconds) {
  // The measurement is only checked when an input range is set.
  if (ZAV_InputRange_modulo.ZAV_GetTheValue() != 0) {
    ZAV_CHECK(LatestValue >= ZAV_InputRange_min.ZAV_GetTheValue());
    ZAV_CHECK(LatestValue <= ZAV_InputRange_max.ZAV_GetTheValue());
  }
  switch (algorithm) {
    case 1:
      return ZAV_StepPlain(LatestValue);
    case 2:
      return ZAV_StepConditional(LatestValue);
    case 3:
      return ZAV_StepBackOff(LatestValue, trace);
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
      return ZAV_StepConstantTerm(LatestValue, algorithm, trace);
    case 9:
    case 10:
    case 11:
    case 12:
      return ZAV_StepOutputUnits(LatestValue, algorithm, trace, ForcedDeltaTinSeconds);
    default:
      // An unknown variant returns 0 and changes no state.
      return 0.0;
  }
}

double ZAV_PIDController::ZAV_StepPlain(double latest) {
  const double e = latest - ZAV_Target.ZAV_GetTheValue();
  ZAV_SetAccumulatedError(ZAV_AccumulatedError + e);
  const double dv = latest - ZAV_PreviousValue;
  ZAV_PreviousValue = latest;
  ZAV_LastError = e;
  // The integral sums raw errors, once per call with no time scaling, and the output is not
  // clamped.
  return ZAV_P * e + ZAV_I * ZAV_AccumulatedError + ZAV_D * dv;
}

double ZAV_PIDController::ZAV_StepConditional(double latest) {
  const double e = latest - ZAV_Target.ZAV_GetTheValue();
  const double dv = latest - ZAV_PreviousValue;
  ZAV_PreviousValue = latest;
  ZAV_LastError = e;
  const double min = ZAV_OutputRange_min.ZAV_GetTheValue();
  const double max = ZAV_OutputRange_max.ZAV_GetTheValue();
  // out0 is the output without integrating this step's error.
  const double out0 = ZAV_D * dv + ZAV_I * ZAV_AccumulatedError + ZAV_P * e;
  if (out0 <= min || out0 >= max) {
    return out0;  // saturated already: no integration
  }
  const double out1 = ZAV_D * dv + ZAV_I * (ZAV_AccumulatedError + e) + ZAV_P * e;
  if (min <= out1 && out1 <= max) {
    ZAV_SetAccumulatedError(ZAV_AccumulatedError + e);
    return out1;
  }
  // Integrate only the part of the step that brings the output onto the
  // limit, so that the state agrees with the limit returned.
  const double limit = out1 < min ? min : max;
  // The fraction of this step that reaches the limit. For example, out0 = 0.5, out1 = 1.5 and max
  // = 1 give p = 0.5, so half the error is integrated.
  const double p = (limit - out0) / (out1 - out0);
  ZAV_CHECK(p >= 0.0 && p <= 1.0);
  ZAV_SetAccumulatedError(ZAV_AccumulatedError + p * e);
  return limit;
}

double ZAV_PIDController::ZAV_StepBackOff(double latest, ZAV_PIDControllerTrace& trace) {
  const double target = ZAV_Target.ZAV_GetTheValue();
  const double e = latest - target;
  ZAV_SetAccumulatedError(ZAV_AccumulatedError + e);
  const double dv = latest - ZAV_PreviousValue;
  ZAV_PreviousValue = latest;
  ZAV_LastError = e;
  const double pTerm = ZAV_P * e;
  const double iTerm = ZAV_I * ZAV_AccumulatedError;
  const double dTerm = ZAV_D * dv;
  const double output = pTerm + iTerm + dTerm;

  trace = {.PTerm = pTerm,
           .ITerm = iTerm,
           .DTerm = dTerm,
           .Output = output,
           .ITerm2 = iTerm,
           .Error = e,
           .AccumulatedError1 = ZAV_AccumulatedError,
           .AccumulatedError2 = ZAV_AccumulatedError,
           .P = ZAV_P,
           .I = ZAV_I,
           .D = ZAV_D,
           .Target = target};

  if (!ZAV_IsInOutputRange(output)) {
    // The integral term as it was before this step's error was added.
    const double iPrevious = (ZAV_AccumulatedError - e) * ZAV_I;
    trace.ITerm2 = iPrevious;
    ZAV_BackOff(iTerm, iPrevious, ZAV_AccumulatedError - e);
    trace.AccumulatedError2 = ZAV_AccumulatedError;
  }
  return output;  // not clamped
}

double ZAV_PIDController::ZAV_StepConstantTerm(double latest, int algorithm, ZAV_PIDControllerTrace& trace) {
  const double dt = ZAV_StepTime();
  // The D gain is used as the predictor's horizon. This variant's derivative term is always 0.
  const double predicted = ZAV_Predictor.ZAV_AddAndPredict(latest, ZAV_D);
  const double e = ZAV_WrappedError(predicted);
  const double saved = ZAV_AccumulatedError;
  // The error is integrated weighted by the seconds elapsed since the last step.
  ZAV_SetAccumulatedError(ZAV_AccumulatedError + e * dt);
  ZAV_PreviousValue = latest;
  ZAV_LastError = e;

  const double P = ZAV_P * e;
  const double I = ZAV_I * ZAV_AccumulatedError;
  const double D = 0;
  const double Ct = ZAV_CTerm;
  const double out = P + I + D + Ct;

  trace = {.PTerm = P,
           .ITerm = I,
           .DTerm = D,
           .CTerm = Ct,
           .Output = out,
           .ITerm2 = I,
           .Error = e,
           .AccumulatedError1 = ZAV_AccumulatedError,
           .AccumulatedError2 = ZAV_AccumulatedError,
           .PredictedValue = predicted,
           .DeltaTinSeconds = dt,
           .P = ZAV_P,
           .I = ZAV_I,
           .D = ZAV_D,
           .Target = ZAV_Target.ZAV_GetTheValue()};

  if (ZAV_IsInOutputRange(out)) {
    if (algorithm == 4) {
      // Look one more step ahead; stop the integral where that step would
      // leave the range.
      const double ahead = P + (e + ZAV_AccumulatedError) * ZAV_I + D + Ct;
      if (!ZAV_IsInOutputRange(ahead)) {
        const double limit = ZAV_GetEndOfRange(ahead);
        // Chooses the accumulation so that the look-ahead lands exactly on the limit. With I = 0
        // the look-ahead equals out, which is in range, so this division only happens with a
        // nonzero I.
        ZAV_SetAccumulatedError((limit - P - D - Ct) / ZAV_I - e);
        return limit;
      }
    }
    return out;
  }

  switch (algorithm) {
    case 4:
    case 5: {
      const double iPrevious = saved * ZAV_I;
      trace.ITerm2 = iPrevious;
      // Variants 4 and 5 back the integral off and return the clamped output.
      ZAV_BackOff(I, iPrevious, saved);
      trace.AccumulatedError2 = ZAV_AccumulatedError;
      return ZAV_GetEndOfRange(out);
    }
    case 6: {
      // Back-calculation: integral and constant together put the output on
      // the limit.
      const double limit = ZAV_GetEndOfRange(out);
      ZAV_SetIntegralAndConstant(limit - P - D, ZAV_I);
      return limit;
    }
    case 7:
      // Variant 7 undoes this step's integration and returns the unclamped output.
      ZAV_SetAccumulatedError(saved);
      return out;
    default: {  // 8
      if (ZAV_I == 0) {
        return out;
      }
      ZAV_CHECK(ZAV_CTerm == 0.0);
      const double limit = ZAV_GetEndOfRange(out);
      const double need = limit - P - D - Ct;
      // The integral is only enlarged, never shrunk, and only when it already points toward the
      // limit. For example, min 0, P + D = -1 and an integral term of 0.4 give need = 1, so the
      // integral term becomes 1 and the output becomes exactly 0.
      if (ZAV_SIGN(need) == ZAV_SIGN(I) && std::fabs(need) > std::fabs(I)) {
        ZAV_SetAccumulatedError(need / ZAV_I);
      }
      return limit;
    }
  }
}

double ZAV_PIDController::ZAV_StepOutputUnits(double latest, int algorithm, ZAV_PIDControllerTrace& trace,
                                              int forcedDeltaT) {
  double dt = ZAV_StepTime();
  if (forcedDeltaT != -1) {
    // Any value other than -1 replaces the measured time with that whole number of seconds.
    dt = forcedDeltaT;
  }
  const double PredictedValue = ZAV_Predictor.ZAV_AddAndPredict(latest, ZAV_D);
  if (ZAV_InputRange_modulo.ZAV_GetTheValue() != 0) {
    ZAV_CHECK(PredictedValue >= ZAV_InputRange_min.ZAV_GetTheValue());
    ZAV_CHECK(PredictedValue <= ZAV_InputRange_max.ZAV_GetTheValue());
  }
  const double e = ZAV_WrappedError(PredictedValue);
  ZAV_LastError = e;

  const double old = ZAV_ITerm2;
  const double P = ZAV_P * e;
  // The integral grows by I * e * dt in output units.
  ZAV_ITerm2 += e * ZAV_I * dt;
  double out = P + ZAV_ITerm2;

  switch (algorithm) {
    case 9:
      break;
    case 10:
    case 11:
      // Variants 10 and 11 clamp the integral itself to the output range, and variant 11 also
      // clamps the output.
      if (!ZAV_IsInOutputRange(ZAV_ITerm2)) {
        ZAV_ITerm2 = ZAV_GetEndOfRange(ZAV_ITerm2);
        out = P + ZAV_ITerm2;
      }
      if (algorithm == 11 && !ZAV_IsInOutputRange(out)) {
        out = ZAV_GetEndOfRange(out);
      }
      break;
    default:  // 12
      if (!ZAV_IsInOutputRange(out)) {
        out = ZAV_GetEndOfRange(out);
        const double iLimit = out - P;  // the integral that puts the output on the limit
        // The new integral is the median of the fresh one, the one on the
        // limit and the old one: it may shrink toward the limit but never
        // grow past it, nor past where it already was.
        const bool negative = old < 0;
        // Mirroring makes the old integral Z non-negative, so one table serves both signs.
        const double A = negative ? -ZAV_ITerm2 : ZAV_ITerm2;
        const double B = negative ? -iLimit : iLimit;
        const double Z = negative ? -old : old;
        // The orderings the old integral can stand in, and which value each picks;
        // positions index {0, A, B, Z}.
        struct Ordering {
          int w, x, y, z;
          int chosen;
        };
        // Each row lists the positions of 0, A, B and Z in ascending order and picks the middle
        // one of A, B and Z. The twelve rows are every ordering with 0 not after Z, so any finite
        // values match one of them.
        static constexpr Ordering kOrderings[] = {
            {0, 1, 2, 3, 2}, {0, 1, 3, 2, 3}, {0, 2, 1, 3, 1}, {0, 2, 3, 1, 3}, {0, 3, 1, 2, 1}, {0, 3, 2, 1, 2},
            {1, 0, 2, 3, 2}, {1, 0, 3, 2, 3}, {1, 2, 0, 3, 2}, {2, 0, 1, 3, 1}, {2, 0, 3, 1, 3}, {2, 1, 0, 3, 1},
        };
        const double values[] = {0.0, A, B, Z};
        const Ordering* match = nullptr;
        for (const Ordering& o : kOrderings) {
          if (ZAV_IsOrdered(values[o.w], values[o.x], values[o.y], values[o.z])) {
            match = &o;
            break;
          }
        }
        // Only a NaN among A, B and Z leaves every row unmatched.
        if (match == nullptr) {
          ZAV_FatalError("ZAV_PIDController::ZAV_GetResult() %7.1f %7.1f %7.1f", A, B, Z);
        }
        const double chosen = values[match->chosen];
        ZAV_ITerm2 = negative ? -chosen : chosen;
      }
      break;
  }

  // Fields not named here take their default member initialisers.
  trace = {.PTerm = P,
           .ITerm = ZAV_ITerm2,
           .Output = out,
           .Error = e,
           .PredictedValue = PredictedValue,
           .DeltaTinSeconds = dt,
           .P = ZAV_P,
           .I = ZAV_I,
           .D = ZAV_D,
           .Target = ZAV_Target.ZAV_GetTheValue()};
  return out;
}

std::string ZAV_PIDController::ZAV_WriteTraceHeader(std::string_view name) {
  std::string header = ",";
  header += name;
  // The columns are in the same order as the values written by ZAV_WriteTraceValues.
  for (const char* column :
       {",P", ",I", ",D", ",Target", ",AccumulatedError1", ",AccumulatedError2", ",PTerm", ",ITerm", ",DTerm", ",CTerm",
        ",Output", ",ITerm2", ",PredictedValue", ",DeltaTinSeconds", ",Error"}) {
    header += column;
  }
  return header;
}

void ZAV_PIDController::ZAV_WriteTraceValues(const ZAV_PIDControllerTrace& trace, std::string& line) {
  for (const double value : {trace.P, trace.I, trace.D, trace.Target, trace.AccumulatedError1, trace.AccumulatedError2,
                             trace.PTerm, trace.ITerm, trace.DTerm, trace.CTerm, trace.Output, trace.ITerm2,
                             trace.PredictedValue, trace.DeltaTinSeconds, trace.Error}) {
    char text[48];
    // Each value is written as ", " followed by its %G form; 48 bytes are enough for any double in
    // that format.
    std::snprintf(text, sizeof text, ", %G", value);
    line += text;
  }
}

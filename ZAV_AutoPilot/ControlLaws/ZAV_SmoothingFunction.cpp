/*
 * Moves a value toward a target under rate and acceleration limits, one clock-timed step per call.
 * ZAV_GetSmoothedValue measures dt since the previous call and replaces the target by its nearest
 * equivalent on a wrapping scale. It then chooses a motion from the signs of the rate and of the
 * remaining distance: ZAV_AccelerateTowards when at rest or heading toward the target,
 * ZAV_Decelerate when heading away. Afterwards the value is wrapped back into min..max. Without a
 * ZAV_Restart first, the first dt is measured from time zero.
 */
#include "ZAV_AutoPilot/ControlLaws/ZAV_SmoothingFunction.h"

#include <algorithm>
#include <cmath>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAVLIB/ZAV_FatalError.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_ControlLawMath.h"
#include "ZAV_Platform/Core/Clock.h"

namespace {

// Clamps into minRate..maxRate; maxRate is tested first, so it wins if the limits are crossed.
double ZAV_LimitRate(double rate, double maxRate, double minRate) {
  if (rate > maxRate) {
    return maxRate;
  }
  if (rate < minRate) {
    return minRate;
  }
  return rate;
}

}  // namespace

ZAV_SmoothingFunction::ZAV_SmoothingFunction() {
  ZAV_min.ZAV_Set(0.0);
  ZAV_max.ZAV_Set(0.0);
  ZAV_modulo.ZAV_Set(0.0);
}

void ZAV_SmoothingFunction::ZAV_SetRange(int min, int max) {
  ZAV_min.ZAV_Set(min);
  ZAV_max.ZAV_Set(max);
  // Computed in double so max - min cannot overflow int; (-180, 180) gives 360.
  ZAV_modulo.ZAV_Set(static_cast<double>(max) - static_cast<double>(min));
  ZAV_CHECK(ZAV_modulo.ZAV_GetTheValue() > 0);
}

void ZAV_SmoothingFunction::ZAV_Reset(double value) {
  ZAV_Value = value;
  ZAV_dValuebydt = 0;
}

double ZAV_SmoothingFunction::ZAV_Restart() {
  ZAV_LastTime = platform::Now();
  return ZAV_Value;
}

double ZAV_SmoothingFunction::ZAV_GetSmoothedValue(double NewTarget, double MaxRate, double PositiveAcceleration,
                                                   double MinRate, double NegativeAcceleration) {
  const double now = platform::Now();
  const double dt = now - ZAV_LastTime;
  ZAV_LastTime = now;

  const double modulo = ZAV_modulo.ZAV_GetTheValue();
  if (modulo != 0) {
    // The target's nearest equivalent, at most half a turn away; exactly half
    // a turn keeps its own direction.
    double d = NewTarget - ZAV_Value;
    if (d > 0) {
      ZAV_SubtractTurnsWhileAbove(d, modulo / 2, modulo);
    } else if (d < 0) {
      ZAV_AddTurnsWhileBelow(d, -modulo / 2, modulo);
    }
    NewTarget = ZAV_Value + d;
  }

  const double r = ZAV_dValuebydt;
  const double v = ZAV_Value;
  const double T = NewTarget;
  // Every sign combination of rate and distance falls in one of these five cases, so only a NaN
  // reaches the fatal error.
  if (r >= 0 && T > v) {
    ZAV_AccelerateTowards(T, MaxRate, MinRate, PositiveAcceleration, NegativeAcceleration, dt, +1);
  } else if (r <= 0 && T < v) {
    // Mirror of the upward case: with direction -1, NegativeAcceleration speeds the value up and
    // PositiveAcceleration brakes it.
    ZAV_AccelerateTowards(T, MaxRate, MinRate, NegativeAcceleration, PositiveAcceleration, dt, -1);
  } else if (r == 0 && T == v) {
    // at rest on the target
  } else if (r > 0 && T <= v) {
    // Moving away from the target: only braking this step; a reversal happens on a later step.
    ZAV_Decelerate(NegativeAcceleration, dt);
  } else if (r < 0 && T >= v) {
    ZAV_Decelerate(PositiveAcceleration, dt);
  } else {
    ZAV_FatalError("ZAV_SmoothingFunction::ZAV_GetSmoothedValue() %G %G %G", r, v, T);
  }

  if (modulo != 0) {
    ZAV_CHECK(modulo > 0);
    const double min = ZAV_min.ZAV_GetTheValue();
    const double max = ZAV_max.ZAV_GetTheValue();
    // On 0..360, 361 is above max and loses a turn to become 1, and -5 gains one to become 355.
    if (ZAV_Value <= max) {
      ZAV_AddTurnsWhileBelow(ZAV_Value, min, modulo);
    } else {
      ZAV_SubtractTurnsWhileAbove(ZAV_Value, max, modulo);
    }
  }
  return ZAV_Value;
}

void ZAV_SmoothingFunction::ZAV_Decelerate(double Deceleration, double dt) {
  ZAV_CHECK(ZAV_SIGN(Deceleration) == -ZAV_SIGN(ZAV_dValuebydt));
  const double r = ZAV_dValuebydt;
  const double TimeToZerodValuebydt = r / -Deceleration;
  ZAV_CHECK(TimeToZerodValuebydt >= 0);
  // Braking stops at rate zero rather than reversing. With r 10, deceleration -5 and dt 3, t is 2,
  // rNew is 0 and the value gains 10.
  const double t = std::min(dt, TimeToZerodValuebydt);
  const double rNew = Deceleration * t + r;
  ZAV_Value += (rNew + r) / 2 * t;
  ZAV_dValuebydt = rNew;
}

void ZAV_SmoothingFunction::ZAV_AccelerateTowards(double T, double maxRate, double minRate, double a, double b,
                                                  double dt, double s) {
  const double v = ZAV_Value;
  const double r = ZAV_dValuebydt;
  const double t0 = r / -b;  // time to stop when braking now
  double acc = 0;
  double t = 0;
  // v + r·t0/2 is where the value would come to rest if braking began now; only if that does not
  // pass T may it accelerate.
  if (s * (v + r * t0 / 2) <= s * T) {
    const double rEnd = ZAV_LimitRate(a * dt + r, maxRate, minRate);
    // The resting point after a full step of acceleration to rEnd, followed by braking from rEnd
    // to zero.
    if (s * T < s * (v + (r + rEnd) / 2 * dt + rEnd * (rEnd / -b) / 2)) {
      // Accelerating for the whole step would carry the stopping point past
      // the target: switch to braking inside the step, at the moment that
      // stops the value exactly on the target.
      const double Dn = -b;
      // Coefficients of v + r·tau + a·tau²/2 + (r + a·tau)²/(2·Dn) = T, that is, accelerate for
      // tau and then brake with Dn to rest exactly on T.
      const double Aq = (a / Dn + 1) * a / 2;
      const double Bq = (a / Dn + 1) * r;
      const double Cq = r * r / (2 * Dn) + v - T;
      const double disc = Bq * Bq - 4 * Aq * Cq;
      if (!(disc >= 0)) {
        ZAV_FatalError("ZAV_SmoothingFunction::ZAV_AccelerateTowards() discriminant %G", disc);
      }
      double tau1 = (-Bq + std::sqrt(disc)) / (2 * Aq);
      double tau2 = (-Bq - std::sqrt(disc)) / (2 * Aq);
      // Roots within 1e-6 of zero count as zero, so a switch due right now passes the sign test
      // below.
      if (std::fabs(tau1) < 1e-6) {
        tau1 = 0;
      }
      if (std::fabs(tau2) < 1e-6) {
        tau2 = 0;
      }
      // Roots of the same sign are fatal, unless both are zero.
      if (ZAV_SIGN(tau1) == ZAV_SIGN(tau2) && !(tau1 == 0 && tau2 == 0)) {
        ZAV_FatalError("ZAV_SmoothingFunction::ZAV_AccelerateTowards() roots %G %G", tau1, tau2);
      }
      const double tau = std::max(tau1, tau2);  // time spent accelerating
      const double rs = a * tau + r;            // rate at the switch
      // Braking lasts for the rest of the step or until the rate reaches zero, whichever comes
      // first.
      const double t2 = std::min(dt - tau, rs / Dn);
      ZAV_Value = v + (a * tau / 2 + r) * tau + (rs - Dn * t2 / 2) * t2;
      ZAV_dValuebydt = rs - Dn * t2;
      return;
    }
    acc = a;
    t = dt;
  } else {
    // Already too fast to stop before the target: brake.
    acc = b;
    // t0 bounds the braking, so the rate stops at zero within the step.
    t = std::min(dt, t0);
  }
  const double rOld = r;
  ZAV_dValuebydt = ZAV_LimitRate(acc * t + r, maxRate, minRate);
  // The trapezoid of the old and new rate gives the distance covered under constant acceleration.
  ZAV_Value += (rOld + ZAV_dValuebydt) / 2 * t;
}

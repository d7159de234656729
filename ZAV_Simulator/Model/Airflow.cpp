/*
 * Derives one step's airflow: dynamic pressure as half the density times the speed squared,
 * indicated knots scaled by the square root of the density ratio, and Mach.
 */
#include "ZAV_Simulator/Model/Airflow.h"

#include <cmath>

#include "ZAV_Simulator/Model/Earth.h"

namespace simulator {

Airflow Airflow::At(const AtmosphereSample& air, double airspeedFtS) {
  Airflow flow;
  flow.speedFtS = airspeedFtS;
  flow.densityRatio = air.densityRatio;
  flow.dynamicPressure = 0.5 * air.densitySlugPerFt3 * airspeedFtS * airspeedFtS;
  flow.indicatedKt = airspeedFtS * std::sqrt(air.densityRatio) / kFeetPerSecondPerKnot;
  flow.mach = airspeedFtS / air.speedOfSoundFtPerS;
  return flow;
}

}  // namespace simulator

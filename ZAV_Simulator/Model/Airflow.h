#pragma once
// The air as the aircraft meets it in one step: everything the engine and the
// aerodynamics need from the airspeed and the atmosphere.

#include "ZAV_Simulator/Model/Atmosphere.h"

namespace simulator {

struct Airflow {
  double speedFtS = 0.0;         // true airspeed
  double densityRatio = 0.0;     // to sea level
  double dynamicPressure = 0.0;  // lb/ft^2
  double indicatedKt = 0.0;
  double mach = 0.0;

  static Airflow At(const AtmosphereSample& air, double airspeedFtS);
};

}  // namespace simulator

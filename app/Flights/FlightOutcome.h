#pragma once
// What every headless flight records, whatever it flew (FlightLoop fills it).

#include <cstdint>
#include <string>

#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "app/Flights/FaultOutcome.h"
#include "app/Flights/FlightSamples.h"

namespace ornavel {

struct FlightOutcome {
  bool crashed = false;
  std::string crashCause;   // what wrecked it (Landing::crashCause), when it crashed
  bool disengaged = false;  // an error reached the main window, which switches the autopilot off
  int statusRecords = 0;    // status records the main window received
  double virtualSeconds = 0.0;
  double wallSeconds = 0.0;
  std::uint64_t handoffs = 0;  // between threads on the simulated clock
  simulator::TruthSnapshot last;
  // For the charts: the track, the targets held, each landing's approach.
  FlightSamples samples;
  FaultOutcome faults;
};

}  // namespace ornavel

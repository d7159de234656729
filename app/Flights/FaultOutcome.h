#pragma once
// What the faults injected into a flight did: which were injected and when,
// the errors that reached the main window (each one switches the autopilot
// off), and whether the autopilot stepped on after the faults. Reported by
// app/Reports/FaultReport.h.

#include <string>
#include <vector>

#include "ZAV_Simulator/Host/Fault.h"
#include "app/Flights/HeadlessProgram.h"

namespace ornavel {

struct FaultOutcome {
  std::vector<simulator::Fault> injected;  // each at the second it was injected
  std::vector<HeadlessProgram::HubError> errors;
  int statusRecords = 0;
  double lastStepS = -1.0;  // the last control step's second of the flight; -1: none
  double lastFixS = -1.0;   // the last reading of the automation interface's, likewise

  static FaultOutcome Of(const HeadlessProgram& program);

  bool Disengaged() const { return !errors.empty(); }
  // Not disengaged, and a control step after the last fault injected.
  bool FlewOn() const;
};

}  // namespace ornavel

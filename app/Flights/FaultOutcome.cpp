/*
 * Gathers a finished flight's injected faults, the errors and status the program watched, and
 * judges whether the autopilot flew on.
 */
#include "app/Flights/FaultOutcome.h"

namespace ornavel {

FaultOutcome FaultOutcome::Of(const HeadlessProgram& program) {
  FaultOutcome outcome;
  outcome.injected = program.InjectedFaults();
  outcome.errors = program.Watched().errorsSeen;
  outcome.statusRecords = program.Watched().statusRecords;
  outcome.lastStepS = program.Watched().lastStatusS;
  outcome.lastFixS = program.Watched().lastFixS;
  return outcome;
}

// False with no faults; otherwise needs a step after the last-listed fault's second.
bool FaultOutcome::FlewOn() const { return !injected.empty() && !Disengaged() && lastStepS > injected.back().atS; }

}  // namespace ornavel

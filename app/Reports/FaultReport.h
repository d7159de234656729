#pragma once
// What the faults injected into a flight did, printed after the flight's
// summary and added to its --summary-json.

#include <string>

#include "app/Flights/FaultOutcome.h"
#include "app/Reports/JsonObject.h"

namespace ornavel {

// Nothing when no fault was injected.
std::string FormatFaultOutcome(const FaultOutcome& outcome);
void AddFaultSummary(JsonObject& summary, const FaultOutcome& outcome);

}  // namespace ornavel

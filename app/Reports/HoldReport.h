#pragma once
// What `ornavel hold` prints: a heading, a row every 10 virtual seconds
// (targets, the simulator's truth, what the HUD read, the stick) and a
// summary judging each hold against its tolerances; and the same as JSON
// for --summary-json.

#include <cmath>
#include <string>
#include <vector>

#include "app/Flights/HoldFlight.h"
#include "app/Reports/JsonObject.h"

namespace ornavel {

// One hold's figures against its tolerances: settled error always, the
// overshoot only when the hold had a change to make.
struct HoldCheck {
  const char* quantity;  // "altitude"
  const char* unit;      // "ft"
  HoldJudgement judgement;
  double settledTolerance;
  double overshootTolerance;
  bool change;  // the truth started further from the target than the tolerance

  bool SettledMet() const { return !judgement.settled() || judgement.settledError <= settledTolerance; }
  bool OvershootMet() const { return !change || judgement.overshoot <= overshootTolerance; }
  // A target not reached yet is still being flown to, unless the flight
  // ended further from it than it started (beyond the tolerance).
  bool ReachMet() const {
    return judgement.reachedS.has_value() ||
           std::abs(judgement.endError) <= std::abs(judgement.startError) + settledTolerance;
  }
};

std::vector<HoldCheck> HoldChecks(const HoldResult& result);
// It flew, did not crash, stayed engaged, and every check that could be made was met.
bool HoldPassed(const HoldResult& result);

std::string FormatHoldHeading(const HoldOptions& options);
std::string FormatHoldRow(const HoldRow& row, const HoldOptions& options);
std::string FormatHoldSummary(const HoldResult& result);

// Adds the flight's figures to a command's summary.
void AddHoldSummary(JsonObject& summary, const HoldOptions& options, const HoldResult& result);

}  // namespace ornavel

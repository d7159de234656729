#pragma once
// --fault WHAT@SECONDS[+DURATION][,...]: faults injected into the simulator
// at seconds of the flight; with +DURATION, the fault's end that many seconds
// later. The names are the simulator's (kFaultNames): closed, moved,
// resized, covered, minimised, hud-off, automation-gone, times-frozen,
// input-dropped, and the ends moved-back, resized-back, uncovered,
// restored, hud-on, automation-back, times-running, input-taken.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZAV_Simulator/Host/Fault.h"

namespace ornavel {

struct FaultOption {
  std::string name = "--fault";
  std::optional<std::vector<simulator::Fault>> defaultValue;
  // Flights are capped at 10 virtual hours.
  static constexpr double kLatestS = 36000.0;

  std::string HelpText() const;
  std::string TypeName() const { return "WHAT@SECONDS[+DURATION][,...]"; }
  std::string DefaultText(const std::vector<simulator::Fault>&) const { return {}; }
  std::string Parse(std::string_view text, std::vector<simulator::Fault>& value) const;
};

}  // namespace ornavel

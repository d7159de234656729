#pragma once
// The simulator's truth as a line of text: what a simulator in another
// process writes a row of every second, so the autopilot's flight can be
// judged against it there too. Comma-separated, a header line first.

#include <optional>
#include <string>
#include <string_view>

#include "ZAV_Simulator/Model/TruthSnapshot.h"

namespace simulator {

class TruthRow {
 public:
  static std::string Header();
  static std::string Format(const TruthSnapshot& truth);
  // Null for a line that is not a whole row (the header, one cut short
  // while being written, anything else).
  static std::optional<TruthSnapshot> Parse(std::string_view line);
};

}  // namespace simulator

#pragma once
// The simulator's truth as CSV, for judging from outside a flight the
// autopilot flies in another process: a header, then a row a second, each
// flushed as it is written so that a reader sees it at once and a program
// ended by force loses no more than the row it was writing.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "ZAV_Simulator/Model/TruthSnapshot.h"

namespace ornavel {

class TruthRecorder {
 public:
  // Writes the header.
  explicit TruthRecorder(std::ostream& out);

  static std::string Header();
  // elapsedS: seconds since the simulator started; unixTimeS: the wall
  // clock's, which another process can line its own records up with.
  static std::string Row(const simulator::TruthSnapshot& truth, double elapsedS, double unixTimeS);
  // A row read back (time the simulator's elapsed seconds); null for the
  // header, a row cut short while being written, or anything else.
  static std::optional<simulator::TruthSnapshot> Parse(std::string_view line);

  // Asked at every look: a row at the first look, then at the first look a
  // whole second or more after the last row's second.
  bool Due(double elapsedS);
  void Write(const simulator::TruthSnapshot& truth, double elapsedS, double unixTimeS);

 private:
  std::ostream& out_;
  double nextS_ = -1.0;
};

}  // namespace ornavel

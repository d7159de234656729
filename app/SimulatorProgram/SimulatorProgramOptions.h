#pragma once
// What `ornavel-sim` is asked to do: serve the simulator (the default),
// or write or remove its registration as the user's automation server.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ZAV_Simulator/Host/SimulatorHost.h"

namespace ornavel {

struct SimulatorProgramOptions {
  enum class Action { Serve, Register, Unregister };
  Action action = Action::Serve;
  // Started by COM for a client (-Embedding or /Embedding): served the same.
  bool embedding = false;
  // Flying over EGLL unless given a runway to stand on; the render window at
  // the virtual screen's corner.
  simulator::SimulatorHostOptions host;
  std::string truthFile;  // none when empty
  double minutes = 0.0;   // 0: until the window is closed
};

// Parses the program's arguments (without the program's name) into options.
// The exit status when parsing ends the program: --help (said on out), or
// bad usage (said on err as "ornavel-sim: ..."); else nothing.
std::optional<int> ParseSimulatorProgramOptions(const std::vector<std::string>& arguments,
                                                SimulatorProgramOptions& options, std::ostream& out, std::ostream& err);

}  // namespace ornavel

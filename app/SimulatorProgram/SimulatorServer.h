#pragma once
// The simulator served as Google Earth is, on the real clock: the simulator
// running in this process, the window that shows its render window, and
// Google Earth's application class offered to other processes over COM,
// all on the calling thread (a single-threaded apartment whose message loop
// is the window's, so every call arrives on it). Runs until the window is
// closed or the minutes asked for have passed, writing the truth if asked;
// returns the exit status.

#include <ostream>

#include "app/SimulatorProgram/SimulatorProgramOptions.h"

namespace ornavel {

int ServeSimulator(const SimulatorProgramOptions& options, std::ostream& out, std::ostream& err);

}  // namespace ornavel

#pragma once
// What `ornavel` returns to the shell. The same for every command.

namespace ornavel {

enum class ExitCode : int {
  Done = 0,    // it ran, and what it measured met its figures
  Failed = 1,  // the flight or check failed: a tolerance missed, a file that can't be written, no display
  Usage = 2,   // bad usage: an unknown option, a value that is not a number or out of range
};

}  // namespace ornavel

#pragma once
// The program run as from a shell, for the command tests: the exit status
// and what it wrote to each stream. Without parts, as a build without the
// Qt layer runs it.

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine/Program.h"

namespace ornavel {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

inline Outcome RunWith(const std::vector<std::string>& arguments, const ProgramParts& parts = {}) {
  std::ostringstream out;
  std::ostringstream err;
  Outcome run;
  run.status = RunProgram(arguments, parts, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace ornavel

/*
 * Hands the arguments after the program's name to RunProgram with default parts, or with the Qt
 * ones when built with ORNAVEL_WITH_QT.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine/Program.h"
#ifdef ORNAVEL_WITH_QT
#include "app/Qt/QtProgramParts.h"
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  ornavel::ProgramParts parts;
#ifdef ORNAVEL_WITH_QT
  parts = ornavel::QtProgramParts();
#endif
  return ornavel::RunProgram(arguments, parts, std::cout, std::cerr);
}

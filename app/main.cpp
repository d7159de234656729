#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine/Program.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return ornavel::RunProgram(arguments, std::cout, std::cerr);
}

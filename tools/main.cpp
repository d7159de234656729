#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine/CommandParser.h"
#include "app/CommandLine/Console.h"

// Developer tasks that are not part of flying: generating data the program
// ships. Its commands are in app/Commands/Tool, on the program's command line.
int main(int argc, char** argv) {
  ornavel::ProgramText text;
  text.name = "ornavel_tool";
  text.description = "Ornavel developer tools";
  text.commandRequired = true;
  ornavel::CommandParser parser(text);
  if (const std::optional<int> status =
          parser.Parse(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr)) {
    return *status;
  }
  ornavel::Console console(*parser.Chosen(), std::cout, std::cerr);
  return parser.Run(*parser.Chosen(), console);
}

#include <CLI/CLI.hpp>

#include <vector>

#include "app/CommandRegistry.h"
#include "app/Display.h"

int main(int argc, char** argv) {
  CLI::App app{"Ornavel: an autopilot that flies its built-in simulator by reading the HUD"};
  app.require_subcommand(0, 1);
  ornavel::InstallCommands(app);
  // Without a command the program flies: in a window when there is a display,
  // otherwise headless on the simulated clock.
  std::vector<char*> arguments(argv, argv + argc);
  char fly[] = "fly";
  char demo[] = "demo";
  if (argc == 1) {
    arguments.push_back(ornavel::HasDisplay() ? fly : demo);
  }
  CLI11_PARSE(app, static_cast<int>(arguments.size()), arguments.data());
  return 0;
}

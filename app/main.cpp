#include <CLI/CLI.hpp>

#include <iostream>

#include "app/CommandRegistry.h"

int main(int argc, char** argv) {
  CLI::App app{"Ornavel: an autopilot that flies its built-in simulator by reading the HUD"};
  app.require_subcommand(0, 1);
  ornavel::InstallCommands(app);
  CLI11_PARSE(app, argc, argv);
  if (app.get_subcommands().empty()) {
    std::cout << "Ornavel is being built up. Flying is not wired together yet; the commands so far:\n"
              << app.help();
  }
  return 0;
}

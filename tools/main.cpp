#include <CLI/CLI.hpp>

#include "app/CommandRegistry.h"

// Developer tasks that are not part of flying: generating data the program ships.
int main(int argc, char** argv) {
  CLI::App app{"Ornavel developer tools"};
  app.require_subcommand(1);
  ornavel::InstallCommands(app);
  CLI11_PARSE(app, argc, argv);
  return 0;
}

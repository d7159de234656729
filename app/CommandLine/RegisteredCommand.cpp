/*
 * A function-local static registry, created on first use, so each registration from another file's
 * static object appends to a constructed list.
 */
#include "app/CommandLine/RegisteredCommand.h"

#include <utility>

namespace ornavel {

std::vector<CommandDefinition>& CommandDefinitions() {
  static std::vector<CommandDefinition> definitions;
  return definitions;
}

RegisteredCommand::RegisteredCommand(std::string name, std::string description, CommandSetup install) {
  CommandDefinitions().push_back({std::move(name), std::move(description), std::move(install)});
}

}  // namespace ornavel

#pragma once
// Commands register themselves from their own files, so that adding one
// touches no shared list (see Command.h for what a command file holds). The
// one registry of the program's commands (app/Commands, app/Qt) and of the
// developer tool's (app/Commands/Tool): each executable has those it links.

#include <functional>
#include <string>
#include <vector>

namespace ornavel {

class Command;

using CommandSetup = std::function<void(Command&)>;

struct CommandDefinition {
  std::string name;         // "demo"
  std::string description;  // one line for the program's help
  CommandSetup install;
};

// In the order the files registered them.
std::vector<CommandDefinition>& CommandDefinitions();

struct RegisteredCommand {
  RegisteredCommand(std::string name, std::string description, CommandSetup install);
};

}  // namespace ornavel

#pragma once
// Subcommands of the developer tool (tools/) register themselves from their
// own files, so that adding one touches no shared list. The program's own
// commands are built on app/CommandLine/Command.h.

#include <CLI/CLI.hpp>

#include <functional>
#include <vector>

namespace ornavel {

using CommandInstaller = std::function<void(CLI::App&)>;

inline std::vector<CommandInstaller>& CommandInstallers() {
  static std::vector<CommandInstaller> installers;
  return installers;
}

struct CommandRegistration {
  explicit CommandRegistration(CommandInstaller installer) { CommandInstallers().push_back(std::move(installer)); }
};

inline void InstallCommands(CLI::App& app) {
  for (const auto& install : CommandInstallers()) {
    install(app);
  }
}

}  // namespace ornavel

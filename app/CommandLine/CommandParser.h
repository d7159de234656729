#pragma once
// Every command registered in the executable (RegisteredCommand), with its
// options, on one parser: the program's (RunProgram) or the developer
// tool's (tools/main.cpp), whichever commands each links.

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine/Command.h"
#include "app/CommandLine/Console.h"

namespace CLI {
class App;
}

namespace ornavel {

// What an executable says of itself.
struct ProgramText {
  std::string name;           // "ornavel": its messages start with it
  std::string description;    // the help's first line
  std::string commandFooter;  // ends each command's help
  std::string footer;         // ends the program's help
  std::string version;        // "ornavel 0.1" for --version; empty: no --version
  bool commandRequired = false;
};

class CommandParser {
 public:
  explicit CommandParser(const ProgramText& text);
  ~CommandParser();
  CommandParser(const CommandParser&) = delete;
  CommandParser& operator=(const CommandParser&) = delete;

  // The exit status when parsing ends the program (bad usage, --help,
  // --version), else nothing. Bad usage is said on err as
  // "<name> <command>: ..." with where to look for the options.
  std::optional<int> Parse(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
  // The command parsed, if one was named.
  std::optional<std::string> Chosen() const;
  // Runs a registered command; what it throws is its failure, said on the console.
  int Run(const std::string& name, Console& console) const;

 private:
  std::string name_;
  std::unique_ptr<CLI::App> app_;
  std::map<std::string, std::unique_ptr<Command>> commands_;
};

}  // namespace ornavel

// ornavel-sim: the built-in simulator as a Windows program that another
// process flies as it flies Google Earth.

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine/ExitCode.h"
#include "app/SimulatorProgram/ParentConsole.h"
#include "app/SimulatorProgram/ServerRegistration.h"
#include "app/SimulatorProgram/SimulatorProgramOptions.h"
#include "app/SimulatorProgram/SimulatorServer.h"
#include "app/SimulatorProgram/TypeLibrary.h"

int main(int argc, char** argv) {
  // Called before anything is written on cout or cerr.
  ornavel::WriteToParentConsole();
  // Drops argv[0], as the parser expects the arguments without the program's name.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  ornavel::SimulatorProgramOptions options;
  // A status here means --help or bad usage, and nothing more runs.
  if (const std::optional<int> status =
          ornavel::ParseSimulatorProgramOptions(arguments, options, std::cout, std::cerr)) {
    return *status;
  }
  // Maps a registration's success to Done and its failure to Failed.
  const auto done = [](bool succeeded) {
    return static_cast<int>(succeeded ? ornavel::ExitCode::Done : ornavel::ExitCode::Failed);
  };
  switch (options.action) {
    case ornavel::SimulatorProgramOptions::Action::Register:
      // The running program's full path becomes what COM starts for the class.
      return done(ornavel::ServerRegistration::Register(ornavel::TypeLibrary::ProgramPath(), std::cout, std::cerr));
    case ornavel::SimulatorProgramOptions::Action::Unregister:
      return done(ornavel::ServerRegistration::Unregister(std::cout, std::cerr));
    case ornavel::SimulatorProgramOptions::Action::Serve:
      break;
  }
  // Serve also runs when COM started the program with -Embedding, which parsing only recorded.
  return ornavel::ServeSimulator(options, std::cout, std::cerr);
}

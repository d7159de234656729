// "ornavel vs-exercise": the developer's fixed controller exercise. Shows a
// tuner what PID algorithm 12 does on a saturated bank loop; the steps use a
// forced 1 s time step, so the run finishes at once.

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <string>

#include "ZAV_AutoPilot/ControlLaws/ZAV_PIDExercise.h"
#include "app/CommandRegistry.h"

namespace {

void RunVsExercise() {
  const std::string csv = ZAV_RunPIDExercise();
  std::ofstream file(ZAV_PIDExerciseFileName, std::ios::binary | std::ios::trunc);
  file << csv;
  file.flush();
  if (!file) {
    std::cerr << "Can't write " << ZAV_PIDExerciseFileName << " in the working folder\n";
    throw CLI::RuntimeError(1);
  }
  std::cout << "Wrote " << ZAV_PIDExerciseFileName
            << ": target bank, stick X and error of a bank controller on algorithm 12, one line per 1 s step\n";
}

const ornavel::CommandRegistration registration([](CLI::App& app) {
  CLI::App* command = app.add_subcommand(
      "vs-exercise", "Run the fixed bank-controller exercise (PID algorithm 12) and write OrnavelVS.csv here");
  command->callback(RunVsExercise);
});

}  // namespace
